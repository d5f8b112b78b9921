// The bookmarks of a text: marked lines that move with the text around them.
#pragma once

#include <cstddef>
#include <vector>

namespace tn {

// Lines are numbered from 0. A change is told as lines joined (its removed line breaks) and
// then lines added (its inserted ones), at the line where it starts.
class CLineMarks {
public:
    const std::vector<std::size_t>& Lines() const { return lines_; }
    bool IsMarked(std::size_t line) const;
    void Set(std::size_t line, bool marked);
    void Clear() { lines_.clear(); }

    // Lines line + 1 .. line + count were joined onto `line`: their marks go to it, and the
    // marks after them move up.
    void OnLinesJoined(std::size_t line, std::size_t count);
    // `count` line breaks were inserted on `line`. At the very start of the line the mark
    // moves down with the line's text; anywhere else it stays and the new lines follow it.
    void OnLinesInserted(std::size_t line, std::size_t count, bool atLineStart);

private:
    std::vector<std::size_t> lines_; // ascending, each once
};

// The marked line after `line` (or before it, going back), round the end of the text; none
// (false) without marks.
bool NextMarkedLine(const std::vector<std::size_t>& marks, std::size_t line, bool forward,
                    std::size_t& found);

} // namespace tn
