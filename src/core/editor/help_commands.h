// Help on the word at the caret, context help, and the include opener.
#pragma once

#include "core/editor/edit_commands.h"
#include "core/editor/edit_services.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

inline constexpr const char* kCannotOpenText = "Cannot open\n'%s'";
inline constexpr const char* kInvalidExecutableText = "Invalid executable image in file '%s'";
inline constexpr const char* kCreateProcessErrorText = "CreateProcess error %d on command:\n%s";

// The topic of the program's own help file that F1 shows without project features.
inline constexpr int kEditorHelpTopic = 6;

// The language's words, whose help is the environment help.
std::span<const std::string_view> HelpKeywords();
// Whether `word` is one of the language's words, whose help is the environment help.
bool IsHelpKeyword(std::string_view word);

// The word at `p` with a "#" right before it, at most 63 bytes (never a cut character).
std::string HelpWordAt(std::string_view text, TextPos p);

// The arguments that start a help program: the setting split into words, "%s" in the words
// after the program replaced by `word`; only the program when the word passes 48 bytes.
std::vector<std::string> HelpProgramArguments(std::string_view setting, std::string_view word);

enum class HelpChoice { sdk, environment, automatic };
void HelpOnWord(const EditContext& context, EditServices& services, HelpChoice choice);

// F1: the include opener on an include line, help on the word elsewhere.
void ContextHelp(const EditContext& context, EditServices& services);

// The directories of the include search: the Include option of the compiler preset (or of
// section Project when the preset has none), then the INCLUDE variable; separated by ";" or
// ":", empty entries skipped.
std::vector<std::string> IncludeDirectories(const EditServices& services);

// Opens the file an include line names, read-only. `rest` is the line after the opening
// character, `close` the closing one.
void OpenIncludedFile(const EditContext& context, EditServices& services, std::string_view rest,
                      char close);

} // namespace tn
