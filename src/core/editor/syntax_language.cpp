// Which documents are shown with C and C++ colouring, and the words the colouring marks.
#include "core/editor/syntax_language.h"

#include "core/files/ascii_text.h"
#include "core/files/path_names.h"

#include <algorithm>
#include <array>
#include <string>

namespace tn {

SyntaxLanguage LanguageOfName(std::string_view name) {
    const std::string_view last = NamePart(name);
    const std::size_t dot = last.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0)
        return SyntaxLanguage::none;
    const std::string extension = AsciiLowered(last.substr(dot + 1));
    static constexpr std::array<std::string_view, 12> kExtensions = {
        "c", "h", "cc", "cpp", "cxx", "c++", "hh", "hpp", "hxx", "h++", "inl", "ipp"};
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end()
               ? SyntaxLanguage::cpp
               : SyntaxLanguage::none;
}

std::string_view CppKeywords() {
    return "alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t "
           "char16_t char32_t class co_await co_return co_yield compl concept const consteval "
           "constexpr constinit const_cast continue decltype default delete do double "
           "dynamic_cast else enum explicit export extern false float for friend goto if inline "
           "int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private "
           "protected public register reinterpret_cast requires restrict return short signed "
           "sizeof static static_assert static_cast struct switch template this thread_local "
           "throw true try typedef typeid typename union unsigned using virtual void volatile "
           "wchar_t while xor xor_eq _Alignas _Alignof _Atomic _Bool _Complex _Generic "
           "_Imaginary _Noreturn _Static_assert _Thread_local";
}

std::string_view CppSecondaryWords() {
    return "size_t ssize_t ptrdiff_t intptr_t uintptr_t int8_t int16_t int32_t int64_t uint8_t "
           "uint16_t uint32_t uint64_t FILE NULL std string string_view vector override final";
}

bool ColoursText(const DisplayOptions& options, std::uint64_t length) {
    return options.colouring && length <= kLargestColouredText;
}

DisplayOptions ChooseDisplayOptions(bool colouringOn, bool lineNumbersOn,
                                    bool windowAllowsColouring, std::string_view documentName,
                                    bool foldingOn) {
    DisplayOptions options;
    const bool cpp =
        windowAllowsColouring && LanguageOfName(documentName) == SyntaxLanguage::cpp;
    options.colouring = colouringOn && cpp;
    options.folding = foldingOn && cpp;
    options.lineNumbers = lineNumbersOn;
    return options;
}

} // namespace tn
