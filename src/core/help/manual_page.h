// Manual pages as help: the help setting "$man:2,3" names sections of the system's manual, and
// the page of a word is read from the manual as plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// The sections of a setting "$man:S,S..." (blanks around them dropped; empty ones skipped);
// none when the setting is not of that form. "$man:" alone means every section.
std::optional<std::vector<std::string>> ManualSections(std::string_view setting);

// Whether a word can name a manual page: not empty, no "/" (a name with one would be taken for
// a file), no leading "-", no control characters.
bool IsManualPageName(std::string_view word);

// The argument vector that prints the page of `word` from the sections (searched in order).
std::vector<std::string> ManualArguments(const std::vector<std::string>& sections,
                                         std::string_view word);

// The formatted page as plain text: overstruck characters (bold "c\bc", underline "_\bc") as
// the character, terminal escape sequences dropped.
std::string PlainManualText(std::string_view formatted);

} // namespace tn
