// The printed rows of one text line: tabs expanded to blanks, carriage returns and NULs left
// out, the line wrapped at the width of the text area.
#pragma once

#include <string>
#include <string_view>

namespace tn {

class CRowBuilder {
public:
    // `charsPerLine` characters fit in a row (at least 1 is used); tab stops every `tabSize`
    // columns. With `utf8` a well-formed UTF-8 sequence is one character, as the edit window
    // shows it, and is never split between rows.
    CRowBuilder(int charsPerLine, int tabSize, bool utf8);

    // Calls `row(text)` for each row of `line` (without its line break), in order; an empty
    // line gives one empty row. Stops early when `row` answers false; false then.
    template <class RowSink> bool Build(std::string_view line, RowSink&& row);

    int CharsPerLine() const { return charsPerLine_; }

private:
    // The length of the character at `pos`, 0 for one that prints nothing.
    std::size_t Put(std::string_view line, std::size_t pos);

    int charsPerLine_;
    int tabSize_;
    bool utf8_;
    std::string row_;
    int column_ = 0;
};

template <class RowSink> bool CRowBuilder::Build(std::string_view line, RowSink&& row) {
    row_.clear();
    column_ = 0;
    if (line.empty())
        return row(std::string_view{});
    std::size_t pos = 0;
    while (pos < line.size()) {
        pos += Put(line, pos);
        // Tab stops restart with each row, so a wrapped row is laid out as a line of its own.
        if (pos >= line.size() || column_ >= charsPerLine_) {
            if (!row(std::string_view{row_}))
                return false;
            row_.clear();
            column_ = 0;
        }
    }
    return true;
}

} // namespace tn
