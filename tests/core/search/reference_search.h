// The matching and searching rules of the engine written out plainly, against which
// SearchRegex and MatchRegexAt are compared on random patterns and texts. It shares nothing
// with the engine but the compiled code: no first-byte map, search hints, memo or scans, no
// limit on backtracking or on pending alternatives (only a step count after which it says it
// did not finish), and its own way of knowing where a loop's iteration began (kept with each
// path instead of looked up among the pending alternatives).
#pragma once

#include "core/search/compiled_regex.h"
#include "core/search/regex_code.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tn::test {

// Whether the compiled code holds a back-reference: the only patterns the engine may give up
// on before its stack is full. A byte of an operand may look like one too; the tests only
// excuse a give-up with it.
inline bool HasBackReference(const CompiledRegex& re) {
    for (int i = 0; i < re.used; ++i)
        if (re.code[static_cast<std::size_t>(i)] == regex::kBackRef)
            return true;
    return false;
}

struct ReferenceOutcome {
    std::int64_t result = -1; // a position (search) or a length (match), -1 for none
    bool finished = true;     // false: the step budget ran out first
    std::size_t deepest = 0;  // the most alternatives pending at once
};

class ReferenceMatcher {
public:
    ReferenceMatcher(const CompiledRegex& re, std::string_view text, std::int64_t maxSteps)
        : code_(re.code.begin(), re.code.begin() + re.used), fold_(re.caseFold != 0), text_(text),
          maxSteps_(maxSteps) {}

    // The match beginning at `at`: its length, or -1.
    ReferenceOutcome MatchAt(std::int64_t at, MatchSpans* spans);

private:
    // A path: where it stands, and where the current iteration of each loop began (by the
    // address of the loop's PushAlternative). A pending alternative is a whole path to resume,
    // or a marker, which only a DropAndJump removes.
    struct Path {
        int ip = 0;
        std::int64_t pos = 0;
        std::vector<std::int64_t> iterationStart;
        bool marker = false;
    };

    std::uint8_t Fold(std::uint8_t c) const { return fold_ && c >= 'a' && c <= 'z' ? c - 32 : c; }
    static bool IsWord(std::uint8_t c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_' || c >= 0x80;
    }
    std::uint8_t At(std::int64_t p) const { return static_cast<std::uint8_t>(text_[p]); }
    int Target(int at) const {
        return at + 3 + static_cast<std::int16_t>(code_[at + 1] | code_[at + 2] << 8);
    }
    bool InSet(int at, std::uint8_t c) const {
        return c < code_[at + 1] * 8 && ((code_[at + 2 + c / 8] >> (c % 8)) & 1) != 0;
    }
    bool Step(Path& path);
    void ResolveLoop(int at);
    void CloseIteration(Path& path, bool drop);

    std::vector<std::uint8_t> code_;
    bool fold_;
    std::string_view text_;
    std::int64_t maxSteps_;
    std::vector<Path> pending_;
    std::int64_t groupStart_[10];
    std::int64_t groupEnd_[10];
};

// The loop's form decided from what follows it and what its body begins with.
inline void ReferenceMatcher::ResolveLoop(int at) {
    int used = static_cast<int>(code_.size());
    int next = at + 3;
    while (next < used && (code_[next] == 12 || code_[next] == 13))
        next += 2;
    std::uint8_t form = 4; // Jump
    if (next >= used) {
        form = 6; // DropAndJump
    } else if (code_[next] == 1 || code_[next] == 3) {
        std::uint8_t c = code_[next] == 1 ? code_[next + 2] : 13;
        int body = Target(at) + 3;
        if ((code_[body] == 1 && code_[body + 2] != c) || (code_[body] == 10 && !InSet(body, c)) ||
            (code_[body] == 11 && InSet(body, c)))
            form = 6;
    }
    code_[at] = form;
}

// The jump back at the end of a loop body: an iteration that consumed nothing leaves the loop.
inline void ReferenceMatcher::CloseIteration(Path& path, bool drop) {
    int head = Target(path.ip);
    int exit = Target(head);
    bool empty = path.iterationStart[head] == path.pos;
    if (drop && !pending_.empty())
        pending_.pop_back();
    if (empty) {
        path.ip = exit;
    } else {
        path.ip = head;
    }
}

// One instruction; false when its test does not hold.
inline bool ReferenceMatcher::Step(Path& path) {
    int at = path.ip;
    std::uint8_t op = code_[at];
    auto size = static_cast<std::int64_t>(text_.size());
    std::int64_t& pos = path.pos;
    switch (op) {
    case 1: { // Literal
        int n = code_[at + 1];
        path.ip += 2 + n;
        for (int i = 0; i < n; ++i, ++pos)
            if (pos >= size || Fold(At(pos)) != code_[at + 2 + i])
                return false;
        return true;
    }
    case 2:
        path.ip += 1;
        return pos == 0 || At(pos - 1) == 10;
    case 3:
        path.ip += 1;
        return pos == size || At(pos) == 13;
    case 4:
        CloseIteration(path, false);
        return true;
    case 5: { // PushAlternative: a loop's head also begins an iteration
        Path alternative = path;
        alternative.ip = Target(at);
        pending_.push_back(alternative);
        path.iterationStart[at] = pos;
        path.ip += 3;
        return true;
    }
    case 6:
        CloseIteration(path, true);
        return true;
    case 7:
        ResolveLoop(at);
        return true;
    case 8: { // MarkAndJump: the first iteration of a one-or-more loop
        Path marker = path;
        marker.marker = true;
        pending_.push_back(marker);
        path.ip = Target(at);
        path.iterationStart[path.ip - 3] = pos;
        return true;
    }
    case 9:
        path.ip += 1;
        if (pos >= size || At(pos) == 13 || At(pos) == 10)
            return false;
        ++pos;
        return true;
    case 10:
    case 11:
        path.ip += 2 + code_[at + 1];
        if (pos >= size || InSet(at, Fold(At(pos))) != (op == 10))
            return false;
        ++pos;
        return true;
    case 12:
        path.ip += 2;
        groupStart_[code_[at + 1] % 10] = pos;
        return true;
    case 13:
        path.ip += 2;
        groupEnd_[code_[at + 1] % 10] = pos;
        return true;
    case 14: { // BackRef: a group without a recorded end matches the empty string
        int group = code_[at + 1] % 10;
        path.ip += 2;
        std::int64_t from = groupStart_[group];
        std::int64_t to = groupEnd_[group];
        for (std::int64_t i = from; from >= 0 && i < to; ++i, ++pos)
            if (pos >= size || Fold(At(i)) != Fold(At(pos)))
                return false;
        return true;
    }
    case 18:
        path.ip += 1;
        return pos < size && IsWord(At(pos)) && (pos == 0 || !IsWord(At(pos - 1)));
    case 19:
        path.ip += 1;
        return pos > 0 && IsWord(At(pos - 1)) && (pos == size || !IsWord(At(pos)));
    default:
        path.ip += 1;
        return true;
    }
}

inline ReferenceOutcome ReferenceMatcher::MatchAt(std::int64_t at, MatchSpans* spans) {
    ReferenceOutcome outcome;
    for (int i = 0; i < 10; ++i)
        groupStart_[i] = groupEnd_[i] = -1;
    pending_.clear();
    Path path;
    path.pos = at;
    path.iterationStart.assign(code_.size(), -1);
    int used = static_cast<int>(code_.size());
    for (std::int64_t steps = 0; path.ip < used; ++steps) {
        if (steps > maxSteps_) {
            outcome.finished = false;
            return outcome;
        }
        if (Step(path))
            continue;
        while (!pending_.empty() && pending_.back().marker)
            pending_.pop_back();
        if (pending_.empty())
            return outcome;
        path = std::move(pending_.back());
        pending_.pop_back();
        outcome.deepest = std::max(outcome.deepest, pending_.size() + 1);
    }
    outcome.result = path.pos - at;
    if (spans) {
        spans->start[0] = at;
        spans->end[0] = path.pos;
        for (int i = 1; i < 10; ++i) {
            spans->start[i] = groupEnd_[i] >= 0 ? groupStart_[i] : -1;
            spans->end[i] = groupEnd_[i] >= 0 ? groupEnd_[i] : -1;
        }
    }
    return outcome;
}

// Forward, every position from start to start + range - 1, then start + range when the
// pattern may match empty at a line end (emptyMatch 2); backward, start down to
// start + range + 1, and 0 too when range is -start.
inline ReferenceOutcome ReferenceSearch(const CompiledRegex& compiled, std::string_view text,
                                        std::int64_t start, std::int64_t range, MatchSpans* spans,
                                        std::int64_t maxSteps = 1 << 26) {
    CompiledRegex re = compiled;
    if (!re.firstByteMapValid)
        BuildFirstByteMap(re);
    ReferenceOutcome total;
    auto size = static_cast<std::int64_t>(text.size());
    if (range == 0 || start < 0 || start > size)
        return total;
    std::vector<std::int64_t> positions;
    if (range > 0) {
        for (std::int64_t p = start; p < start + range; ++p)
            positions.push_back(p);
        if (re.emptyMatch == 2)
            positions.push_back(start + range);
    } else {
        std::int64_t last = range == -start ? 0 : start + range + 1;
        for (std::int64_t p = start; p >= last; --p)
            positions.push_back(p);
    }
    ReferenceMatcher matcher(re, text, maxSteps);
    for (std::int64_t p : positions) {
        ReferenceOutcome one = matcher.MatchAt(p, spans);
        total.deepest = std::max(total.deepest, one.deepest);
        if (!one.finished) {
            total.finished = false;
            return total;
        }
        if (one.result >= 0) {
            total.result = p;
            return total;
        }
    }
    return total;
}

} // namespace tn::test
