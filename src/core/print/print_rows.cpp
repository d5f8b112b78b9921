// Rows of a printed line.
#include "core/print/print_rows.h"

#include "core/files/utf8_text.h"

namespace tn {

CRowBuilder::CRowBuilder(int charsPerLine, int tabSize, bool utf8)
    : charsPerLine_(charsPerLine < 1 ? 1 : charsPerLine), tabSize_(tabSize < 1 ? 1 : tabSize),
      utf8_(utf8) {
    row_.reserve(static_cast<std::size_t>(charsPerLine_) * 4);
}

std::size_t CRowBuilder::Put(std::string_view line, std::size_t pos) {
    char c = line[pos];
    if (c == '\t') {
        int stop = (column_ / tabSize_ + 1) * tabSize_;
        if (stop > charsPerLine_)
            stop = charsPerLine_;
        row_.append(static_cast<std::size_t>(stop - column_), ' ');
        column_ = stop;
        return 1;
    }
    if (c == '\r' || c == '\0')
        return 1;
    std::size_t length = utf8_ ? Utf8CharLength(line, pos) : 1;
    row_.append(line.substr(pos, length));
    ++column_;
    return length;
}

} // namespace tn
