// Control sequences out of tool output.
#include "core/build/escape_codes.h"

namespace tn {

namespace {

constexpr char kEsc = '\x1b';
constexpr char kBel = '\x07';

// The offset just after the sequence that starts with ESC at `i`.
std::size_t SkipSequence(std::string_view line, std::size_t i) {
    const std::size_t n = line.size();
    if (i + 1 >= n)
        return n;
    const char kind = line[i + 1];
    std::size_t j = i + 2;
    if (kind == '[') {
        // Parameters and intermediates, then one final byte from '@' to '~'.
        while (j < n && !(line[j] >= '@' && line[j] <= '~'))
            ++j;
        return j < n ? j + 1 : n;
    }
    if (kind == ']') {
        for (; j < n; ++j) {
            if (line[j] == kBel)
                return j + 1;
            if (line[j] == kEsc && j + 1 < n && line[j + 1] == '\\')
                return j + 2;
        }
        return n;
    }
    return j;
}

} // namespace

std::string StripEscapes(std::string_view line) {
    std::string plain;
    plain.reserve(line.size());
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t esc = line.find(kEsc, i);
        if (esc == std::string_view::npos) {
            plain.append(line.substr(i));
            break;
        }
        plain.append(line.substr(i, esc - i));
        i = SkipSequence(line, esc);
    }
    while (!plain.empty() && plain.back() == '\r')
        plain.pop_back();
    return plain;
}

} // namespace tn
