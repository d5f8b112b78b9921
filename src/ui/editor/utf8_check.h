// Whether a text is well-formed UTF-8, which decides how the edit control shows its bytes.
#pragma once

#include <string_view>

namespace tn::ui {

// True when every byte sequence of `text` is a well-formed UTF-8 character (no overlong forms,
// no surrogates, nothing above U+10FFFF). Plain ASCII and the empty text are well-formed.
bool IsValidUtf8(std::string_view text);

} // namespace tn::ui
