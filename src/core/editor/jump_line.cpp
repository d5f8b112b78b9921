// Reading the file positions of log lines: every place in the line that a position may stand
// at, then the name that goes with the one chosen.
#include "core/editor/jump_line.h"

#include "core/files/ascii_text.h"
#include "core/files/path_names.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <vector>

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
// Each name looked up costs a file-system call; a line full of parentheses stops there.
constexpr int kMaxLookups = 64;

// A place where a position stands: the name would end at `nameEnd`.
struct Position {
    std::size_t nameEnd = 0;
    std::size_t length = 0; // of the recognised part
    long long lineOrAddress = 0;
    long column = 0;
    bool hexadecimal = false;
    bool colonForm = false;
    bool ended = false; // the line end, a colon or a blank follows
};

// ":line:column:" or ":line:" at `colon`, then a blank or the line end.
std::optional<Position> ColonPosition(std::string_view line, std::size_t colon) {
    std::size_t at = colon + 1;
    if (at >= line.size() || !IsDigit(line[at]))
        return std::nullopt;
    Position position;
    position.lineOrAddress = ReadDecimal(line, at, kLineLimit);
    if (position.lineOrAddress == 0 || at >= line.size() || line[at] != ':')
        return std::nullopt;
    ++at;
    if (at < line.size() && IsDigit(line[at])) {
        position.column = ReadDecimal(line, at, kColumnLimit);
        if (at >= line.size() || line[at] != ':')
            return std::nullopt;
        ++at;
    }
    // The compilers write a blank before the message; anything else is no position of theirs.
    if (at < line.size() && !IsAsciiSpace(line[at]))
        return std::nullopt;
    position.nameEnd = colon;
    position.length = at;
    position.colonForm = true;
    position.ended = true;
    return position;
}

// "(line)", "(line,column)" or "(0x...)" at `open`, up to the first ")" after it.
std::optional<Position> ParenthesisPosition(std::string_view line, std::size_t open) {
    const std::size_t close = line.find(')', open + 1);
    if (close == std::string_view::npos)
        return std::nullopt;
    std::size_t at = open + 1;
    while (at < close && IsAsciiSpace(line[at]))
        ++at;
    if (at == close)
        return std::nullopt;
    const std::string_view inside = line.substr(0, close);
    Position position;
    if (line[at] == '0' && at + 1 < close && (line[at + 1] == 'x' || line[at + 1] == 'X')) {
        position.hexadecimal = true;
        std::uint64_t address = 0;
        for (at += 2; at < close && HexDigitValue(line[at]) >= 0; ++at)
            address = address >> 60
                          ? std::numeric_limits<std::uint64_t>::max()
                          : (address << 4) | static_cast<std::uint64_t>(HexDigitValue(line[at]));
        position.lineOrAddress = static_cast<long long>(address);
    } else {
        position.lineOrAddress = ReadDecimal(inside, at, kLineLimit);
        if (position.lineOrAddress == 0)
            return std::nullopt;
        while (at < close && !IsDigit(line[at]))
            ++at;
        position.column = ReadDecimal(inside, at, kColumnLimit);
    }
    std::size_t nameEnd = open;
    while (nameEnd > 0 && IsAsciiSpace(line[nameEnd - 1]))
        --nameEnd;
    position.nameEnd = nameEnd;
    position.length = close + 1;
    position.ended = close + 1 == line.size() || line[close + 1] == ':' ||
                     IsAsciiSpace(line[close + 1]);
    return position;
}

// The positions of the line that the line end, a colon or a blank follows: a "(1)" inside a
// name such as "my file (1).c" is none.
std::vector<Position> FindPositions(std::string_view line) {
    std::vector<Position> positions;
    for (std::size_t at = 0; at < line.size(); ++at) {
        std::optional<Position> found;
        if (line[at] == ':')
            found = ColonPosition(line, at);
        else if (line[at] == '(')
            found = ParenthesisPosition(line, at);
        if (found && found->ended)
            positions.push_back(*found);
    }
    return positions;
}

struct Choice {
    const Position* position = nullptr;
    std::size_t nameStart = 0;
};

bool HasBlank(std::string_view text) {
    for (char c : text)
        if (IsAsciiSpace(c))
            return true;
    return false;
}

// The longest existing name among those the positions give: starting at `start`, or, with
// `afterBlanks`, starting after any blank within a parenthesis form's name.
Choice LongestExisting(std::string_view line, const std::vector<Position>& positions,
                       std::size_t start, bool afterBlanks, const JumpNameExists& exists,
                       int& lookups) {
    Choice best;
    std::size_t bestLength = 0;
    auto consider = [&](const Position& position, std::size_t from) {
        const std::size_t length = position.nameEnd - from;
        if (length <= bestLength || lookups >= kMaxLookups)
            return;
        ++lookups;
        if (exists(std::string(line.substr(from, length)))) {
            best = {&position, from};
            bestLength = length;
        }
    };
    for (const Position& position : positions) {
        if (!afterBlanks) {
            if (position.nameEnd > start)
                consider(position, start);
        } else if (!position.colonForm) {
            for (std::size_t from = start + 1; from < position.nameEnd; ++from)
                if (IsAsciiSpace(line[from - 1]) && !IsAsciiSpace(line[from]))
                    consider(position, from);
        }
    }
    return best;
}

// The choice of the text alone: the name that runs to the first colon a digit follows, when it
// holds no blank and a colon form stands there; else the first parenthesis form that ends at
// the line end, a colon or a blank, with the name from `start`.
Choice FirstByTheText(std::string_view line, const std::vector<Position>& positions,
                      std::size_t start) {
    std::size_t colon = start;
    while (colon < line.size() &&
           !(line[colon] == ':' && colon + 1 < line.size() && IsDigit(line[colon + 1])))
        ++colon;
    const bool plainName = colon > start && !HasBlank(line.substr(start, colon - start));
    for (const Position& position : positions)
        if (position.colonForm && position.nameEnd == colon && plainName)
            return {&position, start};
    for (const Position& position : positions)
        if (!position.colonForm && position.nameEnd > start)
            return {&position, start};
    return {};
}

} // namespace

JumpNameExists FilesIn(std::string directory) {
    return [directory = std::move(directory)](const std::string& name) {
        struct stat st {};
        const std::string path = directory.empty() ? name : JoinPath(directory, name);
        return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
    };
}

std::size_t ParseJumpLine(std::string_view line, JumpRequest& request,
                          const JumpNameExists& exists) {
    const std::vector<Position> positions = FindPositions(line);
    if (positions.empty())
        return 0;
    std::size_t start = 0;
    while (start < line.size() && IsAsciiSpace(line[start]))
        ++start;
    Choice choice;
    if (exists) {
        int lookups = 0;
        choice = LongestExisting(line, positions, start, false, exists, lookups);
        if (!choice.position)
            choice = LongestExisting(line, positions, start, true, exists, lookups);
    }
    if (!choice.position)
        choice = FirstByTheText(line, positions, start);
    if (!choice.position)
        return 0;
    const Position& position = *choice.position;
    request.fileName.assign(line.substr(choice.nameStart, position.nameEnd - choice.nameStart));
    request.lineOrAddress = position.lineOrAddress;
    request.column = position.column;
    request.hexadecimal = position.hexadecimal;
    return position.length;
}

} // namespace tn
