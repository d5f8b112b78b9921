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
    if (re.emptyMatch == 1)
        return;
    const std::uint8_t* fold = re.foldTable ? re.foldTable : kIdentityTable.data();
    for (int c = 0; c < 256; ++c) {
        hints.accept[c] = re.firstByteMap[fold[c]];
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
