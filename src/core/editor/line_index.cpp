// The starts of the lines of a text.
#include "core/editor/line_index.h"

#include <algorithm>
#include <cstring>

namespace tn {

namespace {

const char* Find(const char* from, const char* end, char c) {
    return static_cast<const char*>(std::memchr(from, c, static_cast<std::size_t>(end - from)));
}

// Appends the line starts x with from <= x <= to (x > 0): x follows an LF, or a CR that is not
// followed by an LF (text[text.size()] counts as NUL). The two kinds of break are found with
// memchr, in step.
void AppendStarts(std::string_view text, TextPos from, TextPos to, std::vector<TextPos>& out) {
    if (to == 0)
        return;
    const char* base = text.data();
    const char* end = base + to; // the byte before a start lies below `to`
    const char* first = base + (from > 0 ? from - 1 : 0);
    const char* lf = Find(first, end, '\n');
    const char* cr = Find(first, end, '\r');
    while (lf || cr) {
        if (cr && (!lf || cr < lf)) {
            auto x = static_cast<TextPos>(cr - base) + 1;
            if (x >= text.size() || text[x] != '\n')
                out.push_back(x);
            cr = Find(cr + 1, end, '\r');
        } else {
            out.push_back(static_cast<TextPos>(lf - base) + 1);
            lf = Find(lf + 1, end, '\n');
        }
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
