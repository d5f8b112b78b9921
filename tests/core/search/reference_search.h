// A plain transcription of the search loop (first-byte map only, no shortcuts), against which
// SearchRegex is compared on random patterns and texts.
#pragma once

#include "core/search/compiled_regex.h"

#include <cstdint>

namespace tn::test {

inline std::int64_t ReferenceSearch(CompiledRegex& re, const char* text, std::int64_t size,
                                    std::int64_t start, std::int64_t range, MatchSpans* spans) {
    if (!re.firstByteMapValid)
        BuildFirstByteMap(re);
    if (range == 0)
        return -1;
    auto mapped = [&](std::int64_t pos) {
        auto c = static_cast<std::uint8_t>(text[pos]);
        return re.firstByteMap[re.foldTable ? re.foldTable[c] : c] != 0;
    };
    std::int64_t pos = start;
    for (;;) {
        bool attempt = true;
        if (pos < size && re.emptyMatch != 1) {
            if (range > 0) {
                while (range > 0 && !mapped(pos)) {
                    ++pos;
                    --range;
                }
            } else if (!mapped(pos)) {
                attempt = false;
            }
        }
        if (attempt) {
            // A forward scan that ran out leaves start + range, tried only when an empty match
            // at a line end is possible.
            if (range == 0 && re.emptyMatch == 0)
                return -1;
            std::int64_t length = MatchRegexAt(re, text, size, pos, spans);
            if (length >= 0)
                return pos;
            if (length == -2)
                return -2;
            if (range == 0)
                return -1;
        }
        if (range > 0) {
            --range;
            ++pos;
        } else {
            ++range;
            --pos;
            if (pos == 0 && range == 0)
                range = -1;
        }
        if (range == 0)
            return -1;
    }
}

} // namespace tn::test
