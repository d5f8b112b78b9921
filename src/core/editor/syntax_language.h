// Which documents are shown with C and C++ colouring, and the words the colouring marks.
#pragma once

#include <cstdint>
#include <string_view>

namespace tn {

enum class SyntaxLanguage { none, cpp };

// The language of a document by the extension of its name: C and C++ sources and headers
// (any case); anything else, and a name without an extension, has none.
SyntaxLanguage LanguageOfName(std::string_view name);

// The blank-separated keywords of C and C++, and the second set: the standard type names and
// the preprocessor's own words that the colouring shows apart.
std::string_view CppKeywords();
std::string_view CppSecondaryWords();

// Whether the view shows the colouring and the line-number margin: the global switches, and
// whether the window allows colouring (log windows do not) and its document is C or C++.
struct DisplayOptions {
    bool colouring = false;
    bool lineNumbers = false;
    bool folding = false; // the fold margin and the fold commands, for C and C++
    bool operator==(const DisplayOptions&) const = default;
};
// The colouring keeps a style byte for every byte of the text and, once it has read the
// text, state for every line: a text larger than this is shown plain whatever the switch.
inline constexpr std::uint64_t kLargestColouredText = std::uint64_t{256} << 20;
// Whether a text of `length` bytes is coloured with `options`.
bool ColoursText(const DisplayOptions& options, std::uint64_t length);

// Folding goes with the language as colouring does, whether colouring is on or not.
DisplayOptions ChooseDisplayOptions(bool colouringOn, bool lineNumbersOn,
                                    bool windowAllowsColouring, std::string_view documentName,
                                    bool foldingOn = false);

} // namespace tn
