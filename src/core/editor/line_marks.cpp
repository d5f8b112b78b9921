// The bookmarks of a text.
#include "core/editor/line_marks.h"

#include <algorithm>

namespace tn {

bool CLineMarks::IsMarked(std::size_t line) const {
    return std::binary_search(lines_.begin(), lines_.end(), line);
}

void CLineMarks::Set(std::size_t line, bool marked) {
    auto at = std::lower_bound(lines_.begin(), lines_.end(), line);
    const bool present = at != lines_.end() && *at == line;
    if (marked && !present)
        lines_.insert(at, line);
    else if (!marked && present)
        lines_.erase(at);
}

void CLineMarks::OnLinesJoined(std::size_t line, std::size_t count) {
    if (count == 0)
        return;
    auto first = std::upper_bound(lines_.begin(), lines_.end(), line);
    auto last = std::upper_bound(first, lines_.end(), line + count);
    const bool joinedMarked = first != last;
    for (auto it = last; it != lines_.end(); ++it)
        *it -= count;
    lines_.erase(first, last);
    if (joinedMarked)
        Set(line, true);
}

void CLineMarks::OnLinesInserted(std::size_t line, std::size_t count, bool atLineStart) {
    if (count == 0)
        return;
    auto from = atLineStart ? std::lower_bound(lines_.begin(), lines_.end(), line)
                            : std::upper_bound(lines_.begin(), lines_.end(), line);
    for (auto it = from; it != lines_.end(); ++it)
        *it += count;
}

bool NextMarkedLine(const std::vector<std::size_t>& marks, std::size_t line, bool forward,
                    std::size_t& found) {
    if (marks.empty())
        return false;
    if (forward) {
        auto next = std::upper_bound(marks.begin(), marks.end(), line);
        found = next != marks.end() ? *next : marks.front();
    } else {
        auto next = std::lower_bound(marks.begin(), marks.end(), line);
        found = next != marks.begin() ? *std::prev(next) : marks.back();
    }
    return true;
}

} // namespace tn
