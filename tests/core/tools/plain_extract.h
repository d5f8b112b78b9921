// The extraction as specified, trying the pattern at every offset without skipping, over the
// same buffer arithmetic: what the real scan must agree with (unit tests and fuzz target).
#pragma once

#include "core/tools/extract_strings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tn::test {

inline std::vector<std::string> PlainExtract(const std::string& name, const std::string& file,
                                             CompiledRegex& pattern) {
    std::vector<std::string> lines;
    std::size_t dataEnd = std::min(file.size(), kExtractBufferSize);
    bool ended = dataEnd < kExtractBufferSize;
    std::string line;
    for (std::size_t position = 0; position < dataEnd;) {
        std::int64_t length =
            MatchRegexAt(pattern, file.data() + position,
                         static_cast<std::int64_t>(dataEnd - position), 0, nullptr);
        if (length > 0) {
            for (std::size_t left = static_cast<std::size_t>(length); left > 0;) {
                std::size_t piece = std::min(left, kExtractPieceLength);
                FormatExtractLine(line, name, position,
                                  std::string_view(file).substr(position, piece));
                lines.push_back(line);
                position += piece;
                left -= piece;
            }
        } else {
            ++position;
        }
        if (!ended && dataEnd - position <= kExtractCarry) {
            std::size_t more = std::min(kExtractBlock, file.size() - dataEnd);
            ended = more < kExtractBlock;
            dataEnd += more;
        }
    }
    return lines;
}

} // namespace tn::test
