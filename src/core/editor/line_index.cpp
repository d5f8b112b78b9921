// The starts of the lines of a text.
#include "core/editor/line_index.h"

#include <algorithm>

namespace tn {

namespace {

// Whether a line starts at `x` (> 0); text[text.size()] is read as NUL.
bool StartsLine(std::string_view text, TextPos x) {
    char before = text[x - 1];
    if (before == '\n')
        return true;
    return before == '\r' && (x >= text.size() || text[x] != '\n');
}

void AppendStarts(std::string_view text, TextPos from, TextPos to, std::vector<TextPos>& out) {
    // Only a CR or LF before x can start a line at x.
    for (TextPos x = std::max<TextPos>(from, 1); x <= to; ++x) {
        char before = text[x - 1];
        if ((before == '\n' || before == '\r') && StartsLine(text, x))
            out.push_back(x);
    }
}

} // namespace

void CLineIndex::Build(std::string_view text) {
    starts_.assign(1, 0);
    AppendStarts(text, 1, text.size(), starts_);
}

void CLineIndex::Update(std::string_view text, TextPos start, std::size_t removed,
                        std::size_t inserted) {
    // A start at x depends on the bytes at x - 1 and x, so the old starts in
    // [start, start + removed] are recomputed over [start, start + inserted].
    TextPos from = std::max<TextPos>(start, 1);
    auto lo = std::lower_bound(starts_.begin(), starts_.end(), from);
    auto hi = std::upper_bound(lo, starts_.end(), start + removed);
    for (auto it = hi; it != starts_.end(); ++it)
        *it = *it - removed + inserted;
    std::vector<TextPos> added;
    AppendStarts(text, from, start + inserted, added);
    std::size_t at = static_cast<std::size_t>(lo - starts_.begin());
    std::size_t count = static_cast<std::size_t>(hi - lo);
    if (count == added.size()) {
        std::copy(added.begin(), added.end(), lo);
        return;
    }
    starts_.erase(lo, hi);
    starts_.insert(starts_.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
}

std::size_t CLineIndex::LineOf(TextPos offset) const {
    auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return static_cast<std::size_t>(it - starts_.begin()) - 1;
}

std::size_t CLineIndex::Length(std::string_view text, std::size_t line) const {
    TextPos begin = starts_[line];
    if (line + 1 >= starts_.size())
        return text.size() - begin;
    TextPos next = starts_[line + 1];
    std::size_t breakLength = 1;
    if (text[next - 1] == '\n' && next - 1 > begin && text[next - 2] == '\r')
        breakLength = 2;
    return next - begin - breakLength;
}

} // namespace tn
