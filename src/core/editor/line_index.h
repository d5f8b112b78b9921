// The starts of the lines of a text, kept current across replacements.
#pragma once

#include "core/editor/text_buffer.h"

#include <string_view>
#include <vector>

namespace tn {

// A line ends after CR LF, after an LF, or after a CR not followed by LF. Lookups are binary
// searches; a replacement costs the bytes it inserts plus a shift of the later line starts.
class CLineIndex {
public:
    CLineIndex() : starts_{0} {}

    void Build(std::string_view text);
    // `text` is the text after [start, start + removed) was replaced by `inserted` bytes.
    void Update(std::string_view text, TextPos start, std::size_t removed, std::size_t inserted);

    std::size_t Count() const { return starts_.size(); }
    TextPos Start(std::size_t line) const { return starts_[line]; }
    // The line holding `offset`; offsets past the end give the last line.
    std::size_t LineOf(TextPos offset) const;
    // Length of `line` without its break.
    std::size_t Length(std::string_view text, std::size_t line) const;

private:
    std::vector<TextPos> starts_;
};

} // namespace tn
