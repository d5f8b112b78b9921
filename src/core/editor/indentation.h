// Measuring and building the leading white space of a line.
#pragma once

#include "core/editor/text_buffer.h"

#include <string>
#include <string_view>

namespace tn {

struct Indentation {
    std::size_t column; // spaces count 1, a TAB moves to the next multiple of the tab width
    TextPos end;        // the first character that is neither space nor TAB
};

Indentation MeasureIndentation(std::string_view text, TextPos lineStart, int tabWidth);

// As many TABs as the tab width fits into `column`, then spaces for the rest.
std::string MakeIndentation(std::size_t column, int tabWidth);

} // namespace tn
