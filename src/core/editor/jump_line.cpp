// Reading the file positions of log lines.
#include "core/editor/jump_line.h"

#include "core/files/ascii_text.h"

#include <cstdint>
#include <limits>

namespace tn {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The decimal digits at `at`, moving `at` past them; held at `limit`.
template <typename T> T ReadDecimal(std::string_view text, std::size_t& at, T limit) {
    T value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        const T digit = static_cast<T>(text[at] - '0');
        value = value > (limit - digit) / 10 ? limit : static_cast<T>(value * 10 + digit);
    }
    return value;
}

constexpr long long kLineLimit = std::numeric_limits<long long>::max();
constexpr long kColumnLimit = std::numeric_limits<long>::max();

// "name:line:column:" or "name:line:" at the start of the line.
std::size_t ParseColonForm(std::string_view line, JumpRequest& request) {
    std::size_t start = 0;
    while (start < line.size() && IsAsciiSpace(line[start]))
        ++start;
    // The name runs to the first colon that a digit follows, without a blank.
    std::size_t colon = start;
    while (colon < line.size() && !IsAsciiSpace(line[colon]) &&
           !(line[colon] == ':' && colon + 1 < line.size() && IsDigit(line[colon + 1])))
        ++colon;
    if (colon == start || colon >= line.size() || line[colon] != ':')
        return 0;
    std::size_t at = colon + 1;
    const long long number = ReadDecimal(line, at, kLineLimit);
    if (number == 0 || at >= line.size() || line[at] != ':')
        return 0;
    ++at;
    long column = 0;
    if (at < line.size() && IsDigit(line[at])) {
        column = ReadDecimal(line, at, kColumnLimit);
        if (at >= line.size() || line[at] != ':')
            return 0;
        ++at;
    }
    // The compilers write a blank before the message; anything else is no position of theirs.
    if (at < line.size() && !IsAsciiSpace(line[at]))
        return 0;
    request.fileName.assign(line.substr(start, colon - start));
    request.lineOrAddress = number;
    request.column = column;
    request.hexadecimal = false;
    return at;
}

// "name(line)", "name(line,column)" or "name(0x...)".
std::size_t ParseParenthesisForm(std::string_view line, JumpRequest& request) {
    const std::size_t open = line.find('(');
    if (open == std::string_view::npos || open == 0)
        return 0;
    const std::size_t close = line.find(')', open + 1);
    if (close == std::string_view::npos)
        return 0;
    std::size_t nameEnd = open;
    while (nameEnd > 0 && IsAsciiSpace(line[nameEnd - 1]))
        --nameEnd;
    std::size_t nameStart = nameEnd;
    while (nameStart > 0 && !IsAsciiSpace(line[nameStart - 1]))
        --nameStart;
    if (nameStart == nameEnd)
        return 0;
    std::size_t at = open + 1;
    while (at < close && IsAsciiSpace(line[at]))
        ++at;
    if (at == close)
        return 0;
    const std::string_view inside = line.substr(0, close);
    long long number = 0;
    long column = 0;
    bool hexadecimal = false;
    if (line[at] == '0' && at + 1 < close && (line[at + 1] == 'x' || line[at + 1] == 'X')) {
        hexadecimal = true;
        std::uint64_t address = 0;
        for (at += 2; at < close && HexDigitValue(line[at]) >= 0; ++at)
            address = address >> 60
                          ? std::numeric_limits<std::uint64_t>::max()
                          : (address << 4) | static_cast<std::uint64_t>(HexDigitValue(line[at]));
        number = static_cast<long long>(address);
    } else {
        number = ReadDecimal(inside, at, kLineLimit);
        if (number == 0)
            return 0;
        while (at < close && !IsDigit(line[at]))
            ++at;
        column = ReadDecimal(inside, at, kColumnLimit);
    }
    request.fileName.assign(line.substr(nameStart, nameEnd - nameStart));
    request.lineOrAddress = number;
    request.column = column;
    request.hexadecimal = hexadecimal;
    return close + 1;
}

} // namespace

std::size_t ParseJumpLine(std::string_view line, JumpRequest& request) {
    if (std::size_t length = ParseColonForm(line, request))
        return length;
    return ParseParenthesisForm(line, request);
}

} // namespace tn
