// The target name of a copy or rename to a wildcard pattern.
#include "core/files/map_wildcards.h"

namespace tn {

std::string MapWildcards(std::string_view source, std::string_view pattern) {
    std::string result;
    if (std::size_t slash = pattern.rfind('/'); slash != std::string_view::npos) {
        result.assign(pattern.substr(0, slash + 1));
        pattern.remove_prefix(slash + 1);
    }
    if (std::size_t slash = source.rfind('/'); slash != std::string_view::npos)
        source.remove_prefix(slash + 1);
    auto atStop = [&](std::size_t at) { return at >= source.size() || source[at] == '.'; };
    std::size_t s = 0;
    std::size_t p = 0;
    while (p < pattern.size()) {
        char c = pattern[p];
        if (c == '*') {
            while (!atStop(s))
                result += source[s++];
            ++p;
            while (p < pattern.size() && pattern[p] != '.')
                ++p;
        } else if (c == '.') {
            result += '.';
            std::size_t dot = source.find('.', s);
            s = dot == std::string_view::npos ? source.size() : dot + 1;
            ++p;
        } else if (c == '?') {
            if (!atStop(s))
                result += source[s++];
            ++p;
        } else {
            result += c;
            ++p;
            if (!atStop(s))
                ++s;
        }
    }
    return result;
}

} // namespace tn
