// Counting characters in protocol units and mapping positions to byte offsets.
#include "core/lsp/text_positions.h"

#include <algorithm>

namespace tn {

namespace {

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// UTF-16 units of the character whose lead byte is `lead`: two for a four-byte sequence.
int Utf16UnitsOfLead(unsigned char lead) {
    return lead >= 0xF0 ? 2 : 1;
}

// The end of line `line`'s content: before its LF, and before a CR that precedes the LF.
std::size_t LineContentEnd(std::string_view text, const CLineStarts& lines, std::size_t line) {
    if (line + 1 >= lines.LineCount())
        return text.size();
    std::size_t end = lines.LineStart(line + 1) - 1; // the LF
    if (end > lines.LineStart(line) && text[end - 1] == '\r')
        --end;
    return end;
}

} // namespace

std::int64_t CountUnits(std::string_view text, PositionEncoding encoding) {
    if (encoding == PositionEncoding::utf8)
        return static_cast<std::int64_t>(text.size());
    std::int64_t units = 0;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!IsContinuationByte(byte))
            units += Utf16UnitsOfLead(byte);
    }
    return units;
}

std::size_t PrefixBytesForUnits(std::string_view line, std::int64_t units,
                                PositionEncoding encoding) {
    if (units <= 0)
        return 0;
    std::size_t i = 0;
    if (encoding == PositionEncoding::utf8) {
        i = std::min(line.size(), static_cast<std::size_t>(units));
    } else {
        std::int64_t counted = 0;
        while (i < line.size()) {
            const int width = Utf16UnitsOfLead(static_cast<unsigned char>(line[i]));
            if (counted + width > units)
                break;
            counted += width;
            ++i;
            while (i < line.size() && IsContinuationByte(static_cast<unsigned char>(line[i])))
                ++i;
        }
    }
    while (i > 0 && i < line.size() && IsContinuationByte(static_cast<unsigned char>(line[i])))
        --i;
    return i;
}

void CLineStarts::Reset(std::string_view text) {
    starts_.assign(1, 0);
    for (std::size_t i = text.find('\n'); i != std::string_view::npos; i = text.find('\n', i + 1))
        starts_.push_back(i + 1);
}

void CLineStarts::Update(std::size_t offset, std::size_t removed, std::string_view inserted) {
    // Lines starting inside the removed range, or right after it, lose their start.
    const auto first = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const auto last = std::upper_bound(first, starts_.end(), offset + removed);
    const auto at = starts_.erase(first, last);
    std::vector<std::size_t> added;
    for (std::size_t i = inserted.find('\n'); i != std::string_view::npos;
         i = inserted.find('\n', i + 1))
        added.push_back(offset + i + 1);
    const std::ptrdiff_t shift =
        static_cast<std::ptrdiff_t>(inserted.size()) - static_cast<std::ptrdiff_t>(removed);
    for (auto it = at; it != starts_.end(); ++it)
        *it = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(*it) + shift);
    starts_.insert(starts_.begin() + (at - starts_.begin()), added.begin(), added.end());
}

std::size_t CLineStarts::LineOf(std::size_t offset) const {
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) -
                                    starts_.begin()) -
           1;
}

TextPosition PositionOfOffset(std::string_view text, const CLineStarts& lines,
                              std::size_t offset, PositionEncoding encoding) {
    offset = std::min(offset, text.size());
    const std::size_t line = lines.LineOf(offset);
    const std::size_t start = lines.LineStart(line);
    return {static_cast<std::int64_t>(line),
            CountUnits(text.substr(start, offset - start), encoding)};
}

std::size_t OffsetOfPosition(std::string_view text, const CLineStarts& lines,
                             TextPosition position, PositionEncoding encoding) {
    if (position.line < 0)
        return 0;
    if (static_cast<std::uint64_t>(position.line) >= lines.LineCount())
        return text.size();
    const auto line = static_cast<std::size_t>(position.line);
    const std::size_t start = lines.LineStart(line);
    const std::size_t end = LineContentEnd(text, lines, line);
    return start + PrefixBytesForUnits(text.substr(start, end - start), position.character,
                                       encoding);
}

std::size_t OffsetOfPosition(std::string_view text, TextPosition position,
                             PositionEncoding encoding) {
    return OffsetOfPosition(text, CLineStarts(text), position, encoding);
}

} // namespace tn
