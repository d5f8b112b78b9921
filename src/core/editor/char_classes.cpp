// Steps between whole characters of a text.
#include "core/editor/char_classes.h"

namespace tn {

TextPos NextCharEnd(std::string_view text, TextPos p) {
    if (p >= text.size())
        return p;
    if (text[p] == '\r' && CharAt(text, p + 1) == '\n')
        return p + 2;
    return p + Utf8CharLength(text, p);
}

TextPos PrevCharStart(std::string_view text, TextPos p) {
    if (p == 0)
        return 0;
    if (p > text.size())
        return text.size();
    if (p >= 2 && text[p - 1] == '\n' && text[p - 2] == '\r')
        return p - 2;
    for (std::size_t k = 2; k <= 4 && k <= p; ++k)
        if (Utf8SequenceLength(text, p - k) == k)
            return p - k;
    return p - 1;
}

TextPos CharBoundaryAtOrBefore(std::string_view text, TextPos p) {
    if (p >= text.size())
        return text.size();
    if (p == 0)
        return 0;
    if (text[p] == '\n' && text[p - 1] == '\r')
        return p - 1;
    for (std::size_t k = 1; k <= 3 && k <= p; ++k)
        if (Utf8SequenceLength(text, p - k) > k)
            return p - k;
    return p;
}

} // namespace tn
