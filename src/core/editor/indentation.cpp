// Measuring and building the leading white space of a line.
#include "core/editor/indentation.h"

namespace tn {

Indentation MeasureIndentation(std::string_view text, TextPos lineStart, int tabWidth) {
    const std::size_t tab = tabWidth > 0 ? static_cast<std::size_t>(tabWidth) : 1;
    std::size_t column = 0;
    TextPos p = lineStart;
    for (; p < text.size(); ++p) {
        if (text[p] == ' ')
            ++column;
        else if (text[p] == '\t')
            column = (column / tab + 1) * tab;
        else
            break;
    }
    return {column, p};
}

std::string MakeIndentation(std::size_t column, int tabWidth) {
    const std::size_t tab = tabWidth > 0 ? static_cast<std::size_t>(tabWidth) : 1;
    std::string result(column / tab, '\t');
    result.append(column % tab, ' ');
    return result;
}

} // namespace tn
