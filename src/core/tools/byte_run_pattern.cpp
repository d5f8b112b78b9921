// Recognising a pattern that is a run of bytes of one class from its compiled code.
#include "core/tools/byte_run_pattern.h"

#include "core/search/regex_code.h"

#include <cstring>

namespace tn {
namespace {

using namespace regex;

bool IsByteClass(std::uint8_t op) {
    return op == kInSet || op == kNotInSet || op == kAnyChar;
}

// A loop's closing jump, as compiled or as its first run rewrote it.
bool IsLoopBack(std::uint8_t op) {
    return op == kLoopJump || op == kJump || op == kDropAndJump;
}

// Whether the element instruction at `at` (of `length` bytes) stands at `ip` again.
bool SameElement(const std::uint8_t* code, int used, int at, int length, int ip) {
    return ip + length <= used &&
           std::memcmp(code + at, code + ip, static_cast<std::size_t>(length)) == 0;
}

// The repetition after the copies at `ip`: PushAlternative (to the end), the element, the
// jump back to the PushAlternative; under "+" a MarkAndJump to the element before it.
std::optional<bool> FindRepetition(const std::uint8_t* code, int used, int at, int length, int ip) {
    bool plus = false;
    if (ip + 3 <= used && code[ip] == kMarkAndJump) {
        if (JumpTarget(code, ip) != ip + 6)
            return std::nullopt;
        plus = true;
        ip += 3;
    }
    int push = ip;
    int element = push + 3;
    int back = element + length;
    if (back + 3 != used || code[push] != kPushAlternative || JumpTarget(code, push) != used ||
        !SameElement(code, used, at, length, element) || !IsLoopBack(code[back]) ||
        JumpTarget(code, back) != push)
        return std::nullopt;
    return plus;
}

} // namespace

std::optional<ByteRunPattern> FindByteRunPattern(const CompiledRegex& re) {
    const std::uint8_t* code = re.code.data();
    const int used = re.used;
    // The element: the first instruction, or under "+" with no copy before it the loop's.
    const int at = used > 6 && code[0] == kMarkAndJump ? 6 : 0;
    if (used <= at || !IsByteClass(code[at]))
        return std::nullopt;
    const int length = InstructionLength(code, at);
    ByteRunPattern run;
    int ip = 0;
    while (SameElement(code, used, at, length, ip)) {
        ++run.count;
        ip += length;
    }
    run.least = run.count;
    if (ip < used) {
        std::optional<bool> plus = FindRepetition(code, used, at, length, ip);
        if (!plus)
            return std::nullopt;
        run.repeated = true;
        run.least += *plus ? 1 : 0;
    }
    const std::uint8_t* fold = re.foldTable ? re.foldTable : kIdentityTable.data();
    for (int c = 0; c < 256; ++c) {
        const std::uint8_t* element = code + at;
        if (element[0] == kAnyChar)
            run.member[c] = c != kCR && c != kLF;
        else
            run.member[c] = SetHas(element, fold[c]) == (element[0] == kInSet);
    }
    return run;
}

} // namespace tn
