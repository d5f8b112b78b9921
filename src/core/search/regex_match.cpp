// MatchRegexAt: the backtracking interpreter of the byte code.
#include "core/search/compiled_regex.h"
#include "core/search/regex_code.h"

#include <climits>
#include <cstring>
#include <memory>
#include <new>

namespace tn {
namespace {

using namespace regex;

constexpr int kLocalEntries = 128;
constexpr int kMaxEntries = 4096;
constexpr int kGroups = 10;
constexpr std::int32_t kPlainMarker = INT32_MIN;

// A backtrack entry: where to resume in the code and in the text. A marker has a negative
// code position (~exit of the loop it starts, so that loop can find where it began).
struct Entry {
    std::int32_t code;
    std::int64_t pos;
};

class BacktrackStack {
public:
    BacktrackStack() = default;
    BacktrackStack(const BacktrackStack&) = delete;
    BacktrackStack& operator=(const BacktrackStack&) = delete;

    bool Push(std::int32_t code, std::int64_t pos) {
        if (count_ == capacity_ && !Grow())
            return false;
        data_[count_++] = {code, pos};
        return true;
    }
    bool Empty() const { return count_ == 0; }
    Entry Pop() { return data_[--count_]; }
    void Drop() {
        if (count_ > 0)
            --count_;
    }
    // The newest entry that starts an iteration of the loop leaving at `exit`, or nullptr.
    const Entry* FindIteration(int exit) const {
        for (int i = count_ - 1; i >= 0; --i)
            if (data_[i].code == exit || data_[i].code == ~exit)
                return &data_[i];
        return nullptr;
    }

private:
    bool Grow() {
        if (capacity_ >= kMaxEntries)
            return false;
        int grown = capacity_ * 2;
        std::unique_ptr<Entry[]> block(new (std::nothrow) Entry[static_cast<std::size_t>(grown)]);
        if (!block)
            return false;
        std::memcpy(block.get(), data_, sizeof(Entry) * static_cast<std::size_t>(count_));
        heap_ = std::move(block);
        data_ = heap_.get();
        capacity_ = grown;
        return true;
    }

    Entry local_[kLocalEntries];
    std::unique_ptr<Entry[]> heap_;
    Entry* data_ = local_;
    int count_ = 0;
    int capacity_ = kLocalEntries;
};

// Decides a loop's form from what follows it: a loop whose continuation cannot begin with what
// its body begins with keeps one backtrack entry (DropAndJump), any other a Jump.
std::uint8_t ResolveLoopJump(const std::uint8_t* code, int used, int at) {
    int after = at + 3;
    while (after < used && (code[after] == kGroupStart || code[after] == kGroupEnd))
        after += 2;
    if (after >= used)
        return kDropAndJump;
    if (code[after] != kLiteral && code[after] != kLineEnd)
        return kJump;
    std::uint8_t next = code[after] == kLiteral ? code[after + 2] : kCR;
    int body = JumpTarget(code, at) + 3;
    if (body < 0 || body >= used)
        return kJump;
    const std::uint8_t* first = code + body;
    if (first[0] == kLiteral && first[2] != next)
        return kDropAndJump;
    if (first[0] == kInSet && !SetHas(first, next))
        return kDropAndJump;
    if (first[0] == kNotInSet && SetHas(first, next))
        return kDropAndJump;
    return kJump;
}

class Matcher {
public:
    Matcher(CompiledRegex& re, const char* text, std::int64_t size, std::int64_t start)
        : code_(re.code.data()), used_(re.used), text_(reinterpret_cast<const std::uint8_t*>(text)),
          size_(size), start_(start), pos_(start),
          fold_(re.foldTable ? re.foldTable : kIdentityTable.data()), folding_(re.foldTable),
          maxBacktracks_(re.maxBacktracks) {
        for (int i = 0; i < kGroups; ++i)
            groupStart_[i] = groupEnd_[i] = -1;
    }

    std::int64_t Run(MatchSpans* spans);

private:
    enum class Result { ok, fail, exhausted };

    Result Step();
    Result Literal();
    Result LoopBack(bool drop);
    Result BackRef();
    bool Backtrack();
    bool At(std::uint8_t c) const { return pos_ < size_ && text_[pos_] == c; }
    bool IsWordAt(std::int64_t p) const { return kWordTable[text_[p]] != 0; }
    void FillSpans(MatchSpans& spans) const;

    std::uint8_t* code_;
    int used_;
    const std::uint8_t* text_;
    std::int64_t size_;
    std::int64_t start_;
    std::int64_t pos_;
    const std::uint8_t* fold_;
    bool folding_;
    std::int64_t maxBacktracks_;
    int ip_ = 0;
    std::int64_t groupStart_[kGroups];
    std::int64_t groupEnd_[kGroups];
    BacktrackStack stack_;
};

std::int64_t Matcher::Run(MatchSpans* spans) {
    std::int64_t backtracks = 0;
    while (ip_ < used_) {
        Result result = Step();
        if (result == Result::exhausted)
            return -2;
        if (result == Result::fail) {
            if (!Backtrack())
                return -1;
            if (++backtracks > maxBacktracks_)
                return -2;
        }
    }
    if (spans)
        FillSpans(*spans);
    return pos_ - start_;
}

// Resumes at the newest entry that is not a marker; false when there is none.
bool Matcher::Backtrack() {
    while (!stack_.Empty()) {
        Entry entry = stack_.Pop();
        if (entry.code >= 0) {
            ip_ = entry.code;
            pos_ = entry.pos;
            return true;
        }
    }
    return false;
}

Matcher::Result Matcher::Step() {
    const std::uint8_t* instr = code_ + ip_;
    switch (instr[0]) {
    case kLiteral:
        return Literal();
    case kLineStart:
        ++ip_;
        return pos_ == 0 || text_[pos_ - 1] == kLF ? Result::ok : Result::fail;
    case kLineEnd:
        ++ip_;
        return pos_ == size_ || text_[pos_] == kCR ? Result::ok : Result::fail;
    case kJump:
        return LoopBack(false);
    case kDropAndJump:
        return LoopBack(true);
    case kLoopJump:
        code_[ip_] = ResolveLoopJump(code_, used_, ip_);
        return Result::ok;
    case kPushAlternative:
        if (!stack_.Push(JumpTarget(code_, ip_), pos_))
            return Result::exhausted;
        ip_ += 3;
        return Result::ok;
    case kMarkAndJump: {
        int target = JumpTarget(code_, ip_);
        bool loop = target >= 3 && code_[target - 3] == kPushAlternative;
        if (!stack_.Push(loop ? ~JumpTarget(code_, target - 3) : kPlainMarker, pos_))
            return Result::exhausted;
        ip_ = target;
        return Result::ok;
    }
    case kAnyChar:
        ++ip_;
        if (pos_ >= size_ || text_[pos_] == kCR || text_[pos_] == kLF)
            return Result::fail;
        ++pos_;
        return Result::ok;
    case kInSet:
    case kNotInSet: {
        ip_ += 2 + instr[1];
        if (pos_ >= size_ || SetHas(instr, fold_[text_[pos_]]) != (instr[0] == kInSet))
            return Result::fail;
        ++pos_;
        return Result::ok;
    }
    case kGroupStart:
        ip_ += 2;
        groupStart_[instr[1] % kGroups] = pos_;
        return Result::ok;
    case kGroupEnd:
        ip_ += 2;
        groupEnd_[instr[1] % kGroups] = pos_;
        return Result::ok;
    case kBackRef:
        return BackRef();
    case kWordStart:
        ++ip_;
        return pos_ < size_ && IsWordAt(pos_) && (pos_ == 0 || !IsWordAt(pos_ - 1)) ? Result::ok
                                                                                    : Result::fail;
    case kWordEnd:
        ++ip_;
        return pos_ > 0 && IsWordAt(pos_ - 1) && (pos_ == size_ || !IsWordAt(pos_)) ? Result::ok
                                                                                    : Result::fail;
    default: // codes 0, 15, 16 and 17 are no-ops
        ++ip_;
        return Result::ok;
    }
}

Matcher::Result Matcher::Literal() {
    int count = code_[ip_ + 1];
    const std::uint8_t* bytes = code_ + ip_ + 2;
    ip_ += 2 + count;
    if (size_ - pos_ < count)
        return Result::fail;
    const std::uint8_t* text = text_ + pos_;
    if (!folding_) {
        if (std::memcmp(text, bytes, static_cast<std::size_t>(count)) != 0)
            return Result::fail;
    } else {
        for (int i = 0; i < count; ++i)
            if (fold_[text[i]] != bytes[i])
                return Result::fail;
    }
    pos_ += count;
    return Result::ok;
}

// The jump that closes a loop body. An iteration that consumed nothing leaves the loop instead
// of going round again, which would repeat forever.
Matcher::Result Matcher::LoopBack(bool drop) {
    int target = JumpTarget(code_, ip_);
    int exit = -1;
    if (target >= 0 && target < used_ && code_[target] == kPushAlternative)
        exit = JumpTarget(code_, target);
    bool stuck = false;
    if (exit >= 0) {
        const Entry* iteration = stack_.FindIteration(exit);
        stuck = iteration && iteration->pos == pos_;
    }
    if (drop)
        stack_.Drop();
    ip_ = stuck ? exit : target;
    return Result::ok;
}

// A group without a recorded end (or ending before its start) matches the empty string.
Matcher::Result Matcher::BackRef() {
    int group = code_[ip_ + 1] % kGroups;
    ip_ += 2;
    std::int64_t from = groupStart_[group];
    std::int64_t to = groupEnd_[group];
    if (from < 0 || to <= from)
        return Result::ok;
    std::int64_t length = to - from;
    if (size_ - pos_ < length)
        return Result::fail;
    for (std::int64_t i = 0; i < length; ++i)
        if (fold_[text_[from + i]] != fold_[text_[pos_ + i]])
            return Result::fail;
    pos_ += length;
    return Result::ok;
}

void Matcher::FillSpans(MatchSpans& spans) const {
    spans.start[0] = start_;
    spans.end[0] = pos_;
    for (int i = 1; i < kGroups; ++i) {
        bool recorded = groupEnd_[i] >= 0;
        spans.start[i] = recorded ? groupStart_[i] : -1;
        spans.end[i] = recorded ? groupEnd_[i] : -1;
    }
}

} // namespace

std::int64_t MatchRegexAt(CompiledRegex& re, const char* text, std::int64_t size,
                          std::int64_t position, MatchSpans* spans) {
    if (size < 0 || position < 0 || position > size)
        return -1;
    return Matcher(re, text, size, position).Run(spans);
}

} // namespace tn
