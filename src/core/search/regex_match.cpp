// MatchRegexAt: the backtracking interpreter of the byte code, plain or with the memo of failed
// states that a search keeps (regex_memo.h).
#include "core/search/compiled_regex.h"
#include "core/search/regex_code.h"

#include "core/search/regex_backtrack_stack.h"
#include "core/search/regex_match.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace tn {
namespace {

using namespace regex;

constexpr int kGroups = 10;
constexpr std::int32_t kPlainMarker = INT32_MIN;
constexpr std::int64_t kNoLimit = INT64_MAX;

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

// How one attempt runs: its backtrack limit and, when it remembers failed states, the memo.
struct AttemptMode {
    std::int64_t limit;
    MatchMemo* memo;
    bool overBudget; // running out of the limit means the plain budget is spent, not give up
    MatchSession& session;
};

class Matcher {
public:
    Matcher(CompiledRegex& re, const char* text, std::int64_t size, std::int64_t start,
            const AttemptMode& mode)
        : code_(re.code.data()), used_(re.used), text_(reinterpret_cast<const std::uint8_t*>(text)),
          size_(size), start_(start), pos_(start),
          fold_(re.foldTable ? re.foldTable : kIdentityTable.data()), folding_(re.foldTable),
          mode_(mode),
          stack_(re.used + 1, mode.memo != nullptr, re.hints.nestedLoops, mode.session.stack),
          pending_(mode.session.pending) {
        pending_.clear();
        for (int i = 0; i < kGroups; ++i)
            groupStart_[i] = groupEnd_[i] = -1;
    }

    // The match length, -1, -2, or kOverBudget; `backtracks` gets the number taken.
    std::int64_t Run(MatchSpans* spans, std::int64_t& backtracks);

private:
    enum class Result { ok, fail, exhausted };

    using Pending = PendingState;

    Result Step();
    Result Literal();
    Result LoopBack(bool drop);
    Result BackRef();
    Result PushAlternative();
    bool Remembered();
    void Settle(std::int64_t seq, int height);
    bool Backtrack();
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
    AttemptMode mode_;
    int ip_ = 0;
    std::int64_t groupStart_[kGroups];
    std::int64_t groupEnd_[kGroups];
    BacktrackStack stack_;
    std::vector<Pending>& pending_;
};

std::int64_t Matcher::Run(MatchSpans* spans, std::int64_t& backtracks) {
    backtracks = 0;
    // A limited attempt takes its backtracks from the search's budget too.
    std::int64_t& left = mode_.session.budgetLeft;
    const bool counted = mode_.limit != kNoLimit;
    const std::int64_t limit = counted ? std::min(mode_.limit, left) : kNoLimit;
    struct Spend {
        std::int64_t& left;
        const std::int64_t& taken;
        bool counted;
        ~Spend() {
            if (counted)
                left -= std::min(left, taken);
        }
    } spend{left, backtracks, counted};
    while (ip_ < used_) {
        Result result = Step();
        if (result == Result::exhausted)
            return -2;
        if (result == Result::fail) {
            if (!Backtrack())
                return -1;
            if (++backtracks > limit)
                return mode_.overBudget && limit < left ? kOverBudget : -2;
        }
    }
    if (spans)
        FillSpans(*spans);
    return pos_ - start_;
}

// Resumes at the newest entry that is not a marker; false when there is none. Every entry
// popped ends the exploration of the remembered states younger than it: they failed.
bool Matcher::Backtrack() {
    while (!stack_.Empty()) {
        int height = stack_.Count();
        if (mode_.memo)
            Settle(stack_.TopNumber(), height);
        Entry entry = stack_.Pop();
        if (entry.code >= 0) {
            ip_ = entry.code;
            pos_ = entry.pos;
            return true;
        }
    }
    if (mode_.memo)
        Settle(-1, 0);
    return false;
}

// The states begun after the push numbered `seq` have failed; the stack held `height` entries
// just before, so each discarded the difference from the height at its start.
void Matcher::Settle(std::int64_t seq, int height) {
    while (!pending_.empty() && pending_.back().seq > seq) {
        const Pending& state = pending_.back();
        int dropped = state.height - height;
        if (dropped >= 0 && dropped <= 2)
            mode_.memo->Set(state.key, dropped + 1);
        pending_.pop_back();
    }
}

// At a PushAlternative with the memo: a state known to fail does what its exploration did,
// discarding as many older entries, and fails; any other begins to be watched.
bool Matcher::Remembered() {
    const std::vector<int>* exits = mode_.memo->EnclosingExits(ip_);
    if (!exits)
        return false;
    unsigned bits = 0;
    for (std::size_t i = 0; i < exits->size(); ++i) {
        const Entry* iteration = stack_.FindIteration((*exits)[i]);
        if (iteration && iteration->pos == pos_)
            bits |= 1u << i;
    }
    std::int64_t key = mode_.memo->Key(ip_, bits, pos_);
    if (key < 0)
        return false;
    if (int known = mode_.memo->Get(key); known != 0) {
        for (int i = 1; i < known; ++i)
            stack_.Drop();
        return true;
    }
    pending_.push_back({key, stack_.Count(), stack_.Pushes()});
    return false;
}

Matcher::Result Matcher::PushAlternative() {
    if (mode_.memo && Remembered())
        return Result::fail;
    if (!stack_.Push(JumpTarget(code_, ip_), pos_))
        return Result::exhausted;
    ip_ += 3;
    return Result::ok;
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
        return PushAlternative();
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

[[gnu::always_inline]] inline std::int64_t RunAttempt(CompiledRegex& re, const char* text,
                                                      std::int64_t size, std::int64_t position,
                                                      MatchSpans* spans, const AttemptMode& mode,
                                                      std::int64_t& backtracks) {
    return Matcher(re, text, size, position, mode).Run(spans, backtracks);
}

std::int64_t RunPlain(CompiledRegex& re, const char* text, std::int64_t size, std::int64_t position,
                      MatchSpans* spans, MatchSession& session) {
    std::int64_t backtracks = 0;
    return RunAttempt(re, text, size, position, spans, {re.maxBacktracks, nullptr, false, session},
                      backtracks);
}

// With the memo the match is the one plain backtracking finds, but the groups may lack what
// the skipped failures would have recorded (registers are not restored on backtracking): a
// plain attempt at the match's start gives them exactly, unless it gives up there.
std::int64_t RunRemembering(CompiledRegex& re, const char* text, std::int64_t size,
                            std::int64_t position, MatchSpans* spans, MatchSession& session) {
    MatchMemo& memo = *session.memo;
    memo.Follow(position);
    std::int64_t backtracks = 0;
    AttemptMode mode{memo.Complete() ? kNoLimit : re.maxBacktracks, &memo, false, session};
    std::int64_t length = RunAttempt(re, text, size, position, spans, mode, backtracks);
    if (length >= 0 && spans) {
        MatchSpans exact;
        if (RunPlain(re, text, size, position, &exact, session) == length)
            *spans = exact;
    }
    return length;
}

std::int64_t StartRemembering(CompiledRegex& re, const char* text, std::int64_t size,
                              std::int64_t position, MatchSpans* spans, MatchSession& session) {
    if (!session.memo)
        session.memo = std::make_unique<MatchMemo>();
    if (!session.memo->Prepared() && !session.memo->Prepare(re.code.data(), re.used)) {
        session.memoRefused = true;
        return RunPlain(re, text, size, position, spans, session);
    }
    session.memoOn = true;
    session.memo->Reset(position, size);
    return RunRemembering(re, text, size, position, spans, session);
}

} // namespace

// The common case in one function, with the attempt flattened into it: the setup of an attempt
// costs as much as a short attempt itself, and most attempts are short.
[[gnu::flatten]] std::int64_t regex::PlainFirstAttempt(CompiledRegex& re, const char* text,
                                                       std::int64_t size, std::int64_t position,
                                                       MatchSpans* spans, MatchSession& session) {
    std::int64_t backtracks = 0;
    std::int64_t budget = std::max<std::int64_t>(re.memoAfter - session.plainBacktracks, 0);
    std::int64_t limit = std::min(budget, re.maxBacktracks);
    AttemptMode mode{limit, nullptr, true, session};
    std::int64_t length = Matcher(re, text, size, position, mode).Run(spans, backtracks);
    session.plainBacktracks += backtracks;
    session.plainHitLimit = limit == re.maxBacktracks;
    return length;
}

[[gnu::flatten]] std::int64_t
regex::AttemptWithoutBranches(CompiledRegex& re, const char* text, std::int64_t size,
                              std::int64_t position, MatchSpans* spans, MatchSession& session) {
    std::int64_t backtracks = 0;
    AttemptMode mode{re.maxBacktracks, nullptr, false, session};
    return Matcher(re, text, size, position, mode).Run(spans, backtracks);
}

std::int64_t regex::MatchAfterPlain(CompiledRegex& re, const char* text, std::int64_t size,
                                    std::int64_t position, MatchSpans* spans,
                                    MatchSession& session) {
    if (size < 0 || position < 0 || position > size)
        return -1;
    if (session.memoOn)
        return RunRemembering(re, text, size, position, spans, session);
    if (session.memoRefused)
        return RunPlain(re, text, size, position, spans, session);
    // Without groups to work out, nothing is gained by trying plain backtracking first where
    // it may well be exponential.
    if (!spans && re.hints.nestedLoops && re.firstByteMapValid)
        return StartRemembering(re, text, size, position, spans, session);
    // The plain attempt ran out of its share of backtracks.
    if (!session.memo)
        session.memo = std::make_unique<MatchMemo>();
    if (!session.memo->Prepared() && !session.memo->Prepare(re.code.data(), re.used)) {
        session.memoRefused = true;
        return session.plainHitLimit ? -2 : RunPlain(re, text, size, position, spans, session);
    }
    return StartRemembering(re, text, size, position, spans, session);
}

namespace {

// Whether the single-byte tests that the code starts with pass at `position`. Until the first
// other instruction nothing is pushed, so a failing test there ends the attempt with nothing
// to go back to: -1, as the attempt itself would find. Trying them first spares setting up an
// attempt at the many places where one byte already rules a match out.
bool LeadingTestsPass(const CompiledRegex& re, const std::uint8_t* text, std::int64_t size,
                      std::int64_t position) {
    constexpr int kLookedAt = 8;
    const std::uint8_t* code = re.code.data();
    const std::uint8_t* fold = re.foldTable ? re.foldTable : kIdentityTable.data();
    int ip = 0;
    std::int64_t pos = position;
    for (int n = 0; n < kLookedAt && ip < re.used; ++n) {
        const std::uint8_t* instr = code + ip;
        switch (instr[0]) {
        case kInSet:
        case kNotInSet:
            if (pos >= size || SetHas(instr, fold[text[pos]]) != (instr[0] == kInSet))
                return false;
            ++pos;
            ip += 2 + instr[1];
            break;
        case kAnyChar:
            if (pos >= size || text[pos] == kCR || text[pos] == kLF)
                return false;
            ++pos;
            ++ip;
            break;
        case kLiteral: {
            const int count = instr[1];
            if (size - pos < count)
                return false;
            for (int i = 0; i < count; ++i)
                if (fold[text[pos + i]] != instr[2 + i])
                    return false;
            pos += count;
            ip += 2 + count;
            break;
        }
        default:
            return true;
        }
    }
    return true;
}

} // namespace

std::int64_t MatchRegexAt(CompiledRegex& re, const char* text, std::int64_t size,
                          std::int64_t position, MatchSpans* spans, std::int64_t* budget) {
    if (size >= 0 && position >= 0 && position <= size &&
        !LeadingTestsPass(re, reinterpret_cast<const std::uint8_t*>(text), size, position))
        return -1;
    regex::MatchSession& session =
        re.scratch.BeginSearch(budget ? *budget : re.searchBacktracks);
    const std::int64_t length = regex::MatchInSession(re, text, size, position, spans, session);
    if (budget)
        *budget = session.budgetLeft;
    return length;
}

RegexScratch::RegexScratch() = default;
RegexScratch::~RegexScratch() = default;
RegexScratch::RegexScratch(const RegexScratch&) {}
RegexScratch& RegexScratch::operator=(const RegexScratch&) {
    return *this;
}

// The memo's layout and the refusal belong to the code and stay; its states do not.
regex::MatchSession& RegexScratch::BeginSearch(std::int64_t budget) {
    if (!session_)
        session_ = std::make_unique<regex::MatchSession>();
    session_->memoOn = false;
    session_->plainBacktracks = 0;
    session_->budgetLeft = budget;
    return *session_;
}

void RegexScratch::Forget() {
    session_.reset();
}

} // namespace tn
