// CompileRegex: one left-to-right pass from pattern bytes to byte code.
#include "core/search/compiled_regex.h"
#include "core/search/regex_code.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tn {
namespace {

using namespace regex;

constexpr int kMaxOpenGroups = 10;
constexpr int kMaxRecordedGroup = 9;
constexpr int kMaxRun = 127;
constexpr int kRoom = 10;      // the most any element but a bracket set adds
constexpr int kSetRoom = 35;   // a bracket set adds 34
constexpr int kFirstCode = 28; // allocated when the caller gave no block
constexpr int kNone = -1;

bool IsRepeatOperator(std::uint8_t c) {
    return c == '*' || c == '+' || c == '?';
}

class Compiler {
public:
    Compiler(std::string_view pattern, CompiledRegex& re)
        : pattern_(reinterpret_cast<const std::uint8_t*>(pattern.data())), length_(pattern.size()),
          re_(re), fold_(re.caseFold ? kFoldTable.data() : kIdentityTable.data()) {}

    int Run();

private:
    struct Group {
        int bodyStart;
        int number;
    };

    int MakeRoom(int reserve);
    int Element();
    int Escape();
    void Literal(std::uint8_t byte);
    void Emit(std::uint8_t byte) { re_.code[re_.used++] = byte; }
    void EmitSimple(std::uint8_t op) {
        Emit(op);
        run_ = kNone;
    }
    void EmitRepeatable(std::uint8_t op, int operandBytes, std::uint8_t operand);
    int Repeat();
    void Wrap(bool zeroAllowed, bool moreAllowed);
    int BracketSet();
    int SetMember(std::uint8_t& member);
    bool CaretIsAnchor() const;
    bool DollarIsAnchor() const;
    int OpenGroup();
    int CloseGroup();

    bool AtEnd() const { return pos_ >= length_; }
    std::uint8_t Next() const { return pattern_[pos_]; }

    const std::uint8_t* pattern_;
    std::size_t length_;
    std::size_t pos_ = 0;
    CompiledRegex& re_;
    const std::uint8_t* fold_;
    int lastStart_ = kNone; // start of the last repeatable element's code
    int run_ = kNone;       // the open literal run, while it is the last thing emitted
    Group groups_[kMaxOpenGroups] = {};
    int depth_ = 0;
    int nextGroup_ = 1;
    unsigned closedGroups_ = 0;
};

int Compiler::Run() {
    while (!AtEnd()) {
        int error = MakeRoom(Next() == '[' ? kSetRoom : kRoom);
        if (error == kRegexOk)
            error = Element();
        if (error != kRegexOk)
            return error;
    }
    return depth_ > 0 ? kRegexUnmatchedOpen : kRegexOk;
}

int Compiler::MakeRoom(int reserve) {
    while (re_.used > re_.capacity - reserve) {
        if (re_.capacity >= kMaxRegexCode)
            return kRegexTooComplex;
        int grown = std::min(re_.capacity * 2, kMaxRegexCode);
        try {
            re_.code.resize(static_cast<std::size_t>(grown));
        } catch (const std::bad_alloc&) {
            return kRegexNoMemory;
        }
        re_.capacity = grown;
    }
    return kRegexOk;
}

int Compiler::Element() {
    std::uint8_t c = fold_[pattern_[pos_++]];
    switch (c) {
    case '.':
        EmitRepeatable(kAnyChar, 0, 0);
        return kRegexOk;
    case '[':
        return BracketSet();
    case '^':
        if (!CaretIsAnchor())
            break;
        EmitSimple(kLineStart);
        re_.hasLineStart = 1;
        return kRegexOk;
    case '$':
        if (!DollarIsAnchor())
            break;
        EmitSimple(kLineEnd);
        return kRegexOk;
    case '*':
    case '+':
    case '?':
        if (lastStart_ == kNone)
            break;
        return Repeat();
    case '\\':
        return Escape();
    default:
        break;
    }
    Literal(c);
    return kRegexOk;
}

// "^" anchors when nothing repeatable precedes it in the current group, or right after an LF.
bool Compiler::CaretIsAnchor() const {
    return lastStart_ == kNone || (pos_ >= 2 && pattern_[pos_ - 2] == kLF);
}

// "$" anchors at the end of the pattern, before an LF and before "\)".
bool Compiler::DollarIsAnchor() const {
    if (AtEnd() || Next() == kLF)
        return true;
    return Next() == '\\' && pos_ + 1 < length_ && pattern_[pos_ + 1] == ')';
}

int Compiler::Escape() {
    if (AtEnd())
        return kRegexInvalid;
    std::uint8_t c = pattern_[pos_++]; // examined unfolded
    switch (c) {
    case '(':
        return OpenGroup();
    case ')':
        return CloseGroup();
    case '<':
        EmitSimple(kWordStart);
        return kRegexOk;
    case '>':
        EmitSimple(kWordEnd);
        return kRegexOk;
    case 't':
        Literal(kTab);
        return kRegexOk;
    default:
        break;
    }
    if (c >= '1' && c <= '9' && (closedGroups_ & (1u << (c - '0'))) != 0) {
        EmitRepeatable(kBackRef, 1, static_cast<std::uint8_t>(c - '0'));
        return kRegexOk;
    }
    Literal(fold_[c]);
    return kRegexOk;
}

void Compiler::EmitRepeatable(std::uint8_t op, int operandBytes, std::uint8_t operand) {
    lastStart_ = re_.used;
    Emit(op);
    if (operandBytes > 0)
        Emit(operand);
    run_ = kNone;
}

// A byte joins the open run unless the run is full or the next pattern byte may repeat it
// alone; otherwise it starts a run of its own.
void Compiler::Literal(std::uint8_t byte) {
    bool lookAheadAllows = AtEnd() || (!IsRepeatOperator(Next()) && Next() != '^');
    if (run_ == kNone || re_.code[run_ + 1] >= kMaxRun || !lookAheadAllows) {
        run_ = re_.used;
        lastStart_ = re_.used;
        Emit(kLiteral);
        Emit(0);
    }
    Emit(byte);
    ++re_.code[run_ + 1];
}

// A run of repetition operators acts as one: zero repetitions unless all are "+", more than
// one unless all are "?".
int Compiler::Repeat() {
    bool zeroAllowed = pattern_[pos_ - 1] != '+';
    bool moreAllowed = pattern_[pos_ - 1] != '?';
    while (!AtEnd() && IsRepeatOperator(Next())) {
        zeroAllowed = zeroAllowed || Next() != '+';
        moreAllowed = moreAllowed || Next() != '?';
        ++pos_;
    }
    Wrap(zeroAllowed, moreAllowed);
    return kRegexOk;
}

// Layouts for an element X at L: star = PushAlternative(after) X LoopJump(L);
// plus = MarkAndJump(X) PushAlternative(after) X LoopJump(L + 3);
// optional = PushAlternative(after) X.
void Compiler::Wrap(bool zeroAllowed, bool moreAllowed) {
    int start = lastStart_;
    int body = re_.used - start;
    int shift = zeroAllowed ? 3 : 6;
    std::uint8_t* code = re_.code.data();
    std::memmove(code + start + shift, code + start, static_cast<std::size_t>(body));
    int push = start + shift - 3;
    int end = start + shift + body + (moreAllowed ? 3 : 0);
    if (!zeroAllowed) {
        code[start] = kMarkAndJump;
        WriteOffset(code + start + 1, start + shift - (start + 3));
    }
    code[push] = kPushAlternative;
    WriteOffset(code + push + 1, end - (push + 3));
    if (moreAllowed) {
        int loop = start + shift + body;
        code[loop] = kLoopJump;
        WriteOffset(code + loop + 1, push - (loop + 3));
    }
    re_.used = end;
    run_ = kNone;
}

int Compiler::OpenGroup() {
    if (depth_ >= kMaxOpenGroups)
        return kRegexTooComplex;
    int number = nextGroup_++;
    if (number <= kMaxRecordedGroup) {
        Emit(kGroupStart);
        Emit(static_cast<std::uint8_t>(number));
    }
    groups_[depth_++] = {re_.used, number};
    lastStart_ = kNone;
    run_ = kNone;
    return kRegexOk;
}

int Compiler::CloseGroup() {
    if (depth_ == 0)
        return kRegexUnmatchedClose;
    Group group = groups_[--depth_];
    if (group.number <= kMaxRecordedGroup) {
        Emit(kGroupEnd);
        Emit(static_cast<std::uint8_t>(group.number));
        closedGroups_ |= 1u << group.number;
        run_ = kNone;
    }
    lastStart_ = group.bodyStart;
    return kRegexOk;
}

// One member: "\t" is TAB, any other backslash is itself; members are folded.
int Compiler::SetMember(std::uint8_t& member) {
    if (AtEnd())
        return kRegexInvalid;
    std::uint8_t c = pattern_[pos_++];
    if (c == '\\' && !AtEnd() && Next() == 't') {
        ++pos_;
        member = kTab;
    } else {
        member = fold_[c];
    }
    return kRegexOk;
}

int Compiler::BracketSet() {
    int at = re_.used;
    bool negated = !AtEnd() && Next() == '^';
    if (negated)
        ++pos_;
    std::uint8_t* instr = re_.code.data() + at;
    instr[0] = negated ? kNotInSet : kInSet;
    instr[1] = 32;
    std::memset(instr + 2, 0, 32);
    for (bool first = true;; first = false) {
        if (AtEnd())
            return kRegexInvalid;
        if (Next() == ']' && !first) {
            ++pos_;
            break;
        }
        std::uint8_t low = 0;
        std::uint8_t high = 0;
        if (SetMember(low) != kRegexOk)
            return kRegexInvalid;
        high = low;
        if (!AtEnd() && Next() == '-' && pos_ + 1 < length_ && pattern_[pos_ + 1] != ']') {
            ++pos_;
            if (SetMember(high) != kRegexOk)
                return kRegexInvalid;
        }
        for (int c = low; c <= high; ++c)
            instr[2 + c / 8] = static_cast<std::uint8_t>(instr[2 + c / 8] | 1u << (c % 8));
    }
    int length = 32;
    while (length > 0 && instr[1 + length] == 0)
        --length;
    instr[1] = static_cast<std::uint8_t>(length);
    re_.used = at + 2 + length;
    lastStart_ = at;
    run_ = kNone;
    return kRegexOk;
}

} // namespace

int CompileRegex(std::string_view pattern, CompiledRegex& re) {
    re.scratch.Forget();
    re.firstByteMapValid = 0;
    re.hasLineStart = 0;
    re.foldTable = re.caseFold ? regex::kFoldTable.data() : nullptr;
    re.used = 0;
    try {
        if (re.capacity <= 0)
            re.capacity = kFirstCode;
        re.capacity = std::min(re.capacity, kMaxRegexCode); // keeps jump offsets in 16 bits
        re.code.resize(static_cast<std::size_t>(re.capacity));
    } catch (const std::bad_alloc&) {
        return kRegexNoMemory;
    }
    int result = Compiler(pattern, re).Run();
    if (result != kRegexOk)
        re.used = 0;
    return result;
}

} // namespace tn
