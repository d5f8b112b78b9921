// Applying the server's text edits to a text.
#pragma once

#include "core/lsp/lsp_models.h"

#include <string>
#include <string_view>
#include <vector>

namespace tn {

// One edit in bytes of the text it applies to.
struct ByteEdit {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string text;
};

// The edits in byte offsets of `text`, ordered from the end of the text to its start, so that
// each can be applied without moving the ones still to come. Edits at the same place keep
// their given order in the result they make (the protocol's rule for inserts at one
// position). False when two edits overlap: such a set has no meaning and nothing is applied.
bool ToByteEdits(std::string_view text, const std::vector<TextEdit>& edits,
                 PositionEncoding encoding, std::vector<ByteEdit>& byteEdits);

// The text with all the edits applied; false (and `text` unchanged) when they overlap.
bool ApplyTextEdits(std::string& text, const std::vector<TextEdit>& edits,
                    PositionEncoding encoding);

} // namespace tn
