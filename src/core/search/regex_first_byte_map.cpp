// BuildFirstByteMap: the bytes a match may begin with, and the search hints beside them.
#include "core/search/compiled_regex.h"
#include "core/search/regex_code.h"
#include "core/search/regex_scan.h"

#include <vector>

namespace tn {
namespace {

using namespace regex;

// A walk longer than this gives up on the map (it would only be reached by patterns made of
// thousands of empty optional elements, whose walk grows exponentially).
constexpr long kWalkBudget = 1L << 20;

class MapWalk {
public:
    explicit MapWalk(CompiledRegex& re)
        : re_(re), code_(re.code.data()),
          fold_(re.foldTable ? re.foldTable : kIdentityTable.data()) {}

    void Run();

private:
    enum class Step { next, pathDone, stop };

    Step Visit();
    Step FollowJump();
    void Mark(std::uint8_t c) { re_.firstByteMap[fold_[c]] = 1; }
    void MarkAllButLineBreaks();
    void MarkSet(bool negated);

    CompiledRegex& re_;
    const std::uint8_t* code_;
    const std::uint8_t* fold_;
    std::vector<int> pending_;
    int ip_ = 0;
};

void MapWalk::Run() {
    re_.firstByteMap.fill(0);
    re_.firstByteMapValid = 1;
    re_.emptyMatch = 0;
    for (long steps = 0;; ++steps) {
        if (steps > kWalkBudget) {
            re_.emptyMatch = 1;
            return;
        }
        Step step = Visit();
        if (step == Step::stop)
            return;
        if (step == Step::pathDone) {
            if (pending_.empty())
                return;
            ip_ = pending_.back();
            pending_.pop_back();
        }
    }
}

MapWalk::Step MapWalk::Visit() {
    if (ip_ < 0 || ip_ >= re_.used) {
        re_.emptyMatch = 1;
        return Step::stop;
    }
    switch (code_[ip_]) {
    case kLiteral:
        Mark(code_[ip_ + 2]);
        return Step::pathDone;
    case kLineEnd:
        Mark(kCR);
        if (re_.emptyMatch != 1)
            re_.emptyMatch = 2;
        return Step::pathDone;
    case kJump:
    case kDropAndJump:
    case kLoopJump:
        re_.emptyMatch = 1;
        return FollowJump();
    case kMarkAndJump:
        // The first run of a one-or-more loop's body is not optional: a match begins as the
        // body does, so the map still holds. (A body that may match empty reaches the loop's
        // own jump back, which gives the map up.)
        return FollowJump();
    case kPushAlternative:
        pending_.push_back(JumpTarget(code_, ip_));
        ip_ += 3;
        return Step::next;
    case kGroupStart:
    case kGroupEnd:
        ip_ += 2;
        return Step::next;
    case kBackRef:
        re_.emptyMatch = 1;
        Mark(kCR);
        [[fallthrough]];
    case kAnyChar:
        MarkAllButLineBreaks();
        // Only an unusable map ends the walk here: with emptyMatch 2 the pending alternatives
        // may still begin with an LF, which "." does not cover.
        return re_.emptyMatch == 1 ? Step::stop : Step::pathDone;
    case kInSet:
        MarkSet(false);
        return Step::pathDone;
    case kNotInSet:
        MarkSet(true);
        return Step::pathDone;
    default: // LineStart, WordStart, WordEnd and the no-op codes
        ip_ += 1;
        return Step::next;
    }
}

// A backward jump onto a PushAlternative closes a loop: continue at the loop's exit instead,
// and drop that exit from the pending addresses when it is the newest.
MapWalk::Step MapWalk::FollowJump() {
    int offset = ReadOffset(code_ + ip_ + 1);
    int target = JumpTarget(code_, ip_);
    if (offset <= 0 && target >= 0 && target < re_.used && code_[target] == kPushAlternative) {
        int exit = JumpTarget(code_, target);
        if (!pending_.empty() && pending_.back() == exit)
            pending_.pop_back();
        ip_ = exit;
    } else {
        ip_ = target;
    }
    return Step::next;
}

void MapWalk::MarkAllButLineBreaks() {
    for (int c = 0; c < 256; ++c)
        if (c != kCR && c != kLF)
            Mark(static_cast<std::uint8_t>(c));
}

void MapWalk::MarkSet(bool negated) {
    const std::uint8_t* instr = code_ + ip_;
    for (int c = 0; c < 256; ++c)
        if (SetHas(instr, static_cast<std::uint8_t>(c)) != negated)
            Mark(static_cast<std::uint8_t>(c));
}

// The rarest byte of the literals on the pattern's one mandatory path: optional and repeated
// parts are stepped over whole (a one-or-more loop too, which keeps the walk simple).
void FindRequiredByte(CompiledRegex& re) {
    RegexSearchHints& hints = re.hints;
    const std::uint8_t* code = re.code.data();
    bool folding = re.foldTable != nullptr;
    int bestScore = 1 << 30;
    for (int ip = 0; ip < re.used;) {
        int next = ip + InstructionLength(code, ip);
        if (code[ip] == kPushAlternative)
            next = JumpTarget(code, ip);
        else if (code[ip] == kMarkAndJump)
            next = JumpTarget(code, JumpTarget(code, ip) - 3);
        if (next <= ip)
            return; // not a layout the compiler makes: no required byte
        if (code[ip] == kLiteral) {
            for (int i = 0; i < code[ip + 1]; ++i) {
                std::uint8_t c = code[ip + 2 + i];
                int score = ByteScore(c, folding);
                if (score < bestScore) {
                    bestScore = score;
                    hints.hasRequired = true;
                    hints.requiredA = c;
                    hints.requiredB =
                        folding && c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c + 32) : c;
                }
            }
        }
        ip = next;
    }
}

// The raw bytes a match may begin with, following every branch from the start of the code to
// the first instruction that consumes (loops too, which the map walk does not). False when a
// match may be empty (the end of the code is reached without consuming) or a back-reference
// may come first.
bool FindStartBytes(const CompiledRegex& re, std::array<std::uint8_t, 256>& accept) {
    const std::uint8_t* code = re.code.data();
    const std::uint8_t* fold = re.foldTable ? re.foldTable : kIdentityTable.data();
    std::vector<char> seen(static_cast<std::size_t>(re.used), 0);
    std::vector<int> todo{0};
    accept.fill(0);
    while (!todo.empty()) {
        int ip = todo.back();
        todo.pop_back();
        while (ip >= 0) {
            if (ip >= re.used)
                return false;
            if (seen[static_cast<std::size_t>(ip)])
                break;
            seen[static_cast<std::size_t>(ip)] = 1;
            std::uint8_t op = code[ip];
            if (op == kBackRef)
                return false;
            if (op == kLiteral || op == kAnyChar || op == kInSet || op == kNotInSet) {
                for (int c = 0; c < 256; ++c) {
                    std::uint8_t folded = fold[c];
                    bool starts = op == kLiteral   ? folded == code[ip + 2]
                                  : op == kAnyChar ? c != kCR && c != kLF
                                                   : SetHas(code + ip, folded) == (op == kInSet);
                    accept[c] = static_cast<std::uint8_t>(accept[c] | starts);
                }
                break;
            }
            if (op == kPushAlternative) {
                todo.push_back(JumpTarget(code, ip));
                ip += 3;
            } else if (op == kJump || op == kDropAndJump || op == kLoopJump || op == kMarkAndJump) {
                ip = JumpTarget(code, ip);
            } else {
                ip += InstructionLength(code, ip);
            }
        }
    }
    return true;
}

// Whether a loop lies inside another's body, in a pattern without back-references.
bool HasNestedLoops(const CompiledRegex& re) {
    const std::uint8_t* code = re.code.data();
    std::vector<std::pair<int, int>> loops; // the body of each loop
    for (int ip = 0; ip < re.used; ip += InstructionLength(code, ip)) {
        if (code[ip] == kBackRef)
            return false;
        if (code[ip] == kLoopJump || code[ip] == kJump || code[ip] == kDropAndJump) {
            int head = JumpTarget(code, ip);
            if (head >= 0 && head < ip)
                loops.emplace_back(head, ip);
        }
    }
    for (const auto& outer : loops)
        for (const auto& inner : loops)
            if (outer.first < inner.first && inner.second < outer.second)
                return true;
    return false;
}

// The instructions before the first one that may consume or branch only test the position,
// so a position failing them fails at once, before anything is pushed.
void ComputeHints(CompiledRegex& re) {
    RegexSearchHints& hints = re.hints;
    hints = RegexSearchHints{};
    const std::uint8_t* code = re.code.data();
    int ip = 0;
    while (ip < re.used) {
        std::uint8_t op = code[ip];
        if (op == kLineStart) {
            hints.lineStart = true;
            ++ip;
        } else if (op == kWordStart || op == kWordEnd || op == 0 || (op >= 15 && op <= 17)) {
            ++ip;
        } else if (op == kGroupStart || op == kGroupEnd) {
            ip += 2;
        } else {
            break;
        }
    }
    if (ip < re.used && code[ip] == kLiteral) {
        hints.prefix.assign(reinterpret_cast<const char*>(code + ip + 2), code[ip + 1]);
        ChoosePrefixScanByte(hints, re.foldTable != nullptr);
    }
    FindRequiredByte(re);
    hints.nestedLoops = HasNestedLoops(re);
    for (int ip = 0; ip < re.used && !hints.branches; ip += InstructionLength(re.code.data(), ip))
        hints.branches = re.code[ip] == kPushAlternative;
    const std::uint8_t* fold = re.foldTable ? re.foldTable : kIdentityTable.data();
    if (re.emptyMatch == 1) {
        if (!FindStartBytes(re, hints.accept))
            return;
    } else {
        for (int c = 0; c < 256; ++c)
            hints.accept[c] = re.firstByteMap[fold[c]];
    }
    hints.acceptUsable = true;
    for (int c = 0; c < 256; ++c) {
        if (hints.accept[c]) {
            hints.acceptByte = static_cast<std::uint8_t>(c);
            ++hints.acceptCount;
        }
    }
}

} // namespace

void BuildFirstByteMap(CompiledRegex& re) {
    MapWalk(re).Run();
    ComputeHints(re);
}

} // namespace tn
