// Text edits from back to front.
#include "core/lsp/text_edits.h"

#include <algorithm>
#include <numeric>

namespace tn {

bool ToByteEdits(std::string_view text, const std::vector<TextEdit>& edits,
                 PositionEncoding encoding, std::vector<ByteEdit>& byteEdits) {
    const CLineStarts lines(text);
    std::vector<ByteEdit> converted;
    converted.reserve(edits.size());
    for (const TextEdit& edit : edits) {
        ByteEdit byteEdit;
        byteEdit.start = OffsetOfPosition(text, lines, edit.range.start, encoding);
        byteEdit.end = std::max(byteEdit.start,
                                OffsetOfPosition(text, lines, edit.range.end, encoding));
        byteEdit.text = edit.newText;
        converted.push_back(std::move(byteEdit));
    }
    // Back to front; for edits starting at one offset the later one goes first, so that the
    // earlier one's text ends up in front of it.
    std::vector<std::size_t> order(converted.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (converted[a].start != converted[b].start)
            return converted[a].start > converted[b].start;
        return a > b;
    });
    byteEdits.clear();
    byteEdits.reserve(order.size());
    for (std::size_t index : order) {
        const ByteEdit& edit = converted[index];
        // The edit applied just before lies behind this one: it must start at or after this
        // one's end, or this one would change text that is no longer the original.
        if (!byteEdits.empty() && edit.end > byteEdits.back().start)
            return false;
        byteEdits.push_back(edit);
    }
    return true;
}

bool ApplyTextEdits(std::string& text, const std::vector<TextEdit>& edits,
                    PositionEncoding encoding) {
    std::vector<ByteEdit> byteEdits;
    if (!ToByteEdits(text, edits, encoding, byteEdits))
        return false;
    for (const ByteEdit& edit : byteEdits)
        text.replace(edit.start, edit.end - edit.start, edit.text);
    return true;
}

} // namespace tn
