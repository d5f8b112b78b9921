// Character classes of the editor and the steps between whole characters of a text.
#pragma once

#include "core/editor/text_buffer.h"
#include "core/files/utf8_text.h"

#include <string_view>

namespace tn {

// Text is bytes in UTF-8 or a single-byte set. Bytes 0x80 and above count as word characters,
// so that no word boundary falls inside a multi-byte sequence.
inline bool IsWordChar(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           c >= 0x80;
}
inline bool IsWordChar(char c) {
    return IsWordChar(static_cast<unsigned char>(c));
}

// TAB, LF, VT, FF, CR and space.
inline bool IsWhiteSpace(char c) {
    return (c >= 9 && c <= 13) || c == ' ';
}
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool IsLineBreakChar(char c) {
    return c == '\r' || c == '\n';
}

// The byte at `p`, NUL at or past the end.
inline char CharAt(std::string_view text, TextPos p) {
    return p < text.size() ? text[p] : '\0';
}

// The end of the character starting at `p`: CR LF is one character, so is a well-formed UTF-8
// sequence; any other byte is one. At the end of the text, `p`.
TextPos NextCharEnd(std::string_view text, TextPos p);

// The start of the character that ends at `p` (0 at the start).
TextPos PrevCharStart(std::string_view text, TextPos p);

// `p`, or the start of the character that `p` falls inside.
TextPos CharBoundaryAtOrBefore(std::string_view text, TextPos p);

} // namespace tn
