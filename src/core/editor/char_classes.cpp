// Steps between whole characters of a text.
#include "core/editor/char_classes.h"

namespace tn {

namespace {

bool InRange(std::string_view text, TextPos p, unsigned char low, unsigned char high) {
    if (p >= text.size())
        return false;
    unsigned char c = static_cast<unsigned char>(text[p]);
    return c >= low && c <= high;
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view text, TextPos p) {
    if (p >= text.size())
        return 0;
    unsigned char lead = static_cast<unsigned char>(text[p]);
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!InRange(text, p + 1, low, high))
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!InRange(text, p + k, 0x80, 0xBF))
            return 0;
    return length;
}

TextPos NextCharEnd(std::string_view text, TextPos p) {
    if (p >= text.size())
        return p;
    if (text[p] == '\r' && CharAt(text, p + 1) == '\n')
        return p + 2;
    std::size_t length = Utf8SequenceLength(text, p);
    return p + (length ? length : 1);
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
