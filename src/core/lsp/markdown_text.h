// Markdown as the plain text it stands for, for texts that are shown as they are (tool tips,
// the status bar): servers send hover texts and documentation as Markdown even when asked for
// plain text.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// The text without its markup: code fence lines go (the code inside stays as written),
// headings lose their "#" marks, rules ("---", "***", "___") become empty lines, and outside
// code the backquotes of inline code, the "**" and "__" of strong emphasis and the backslash
// of an escaped punctuation character go. Anything else stays as it is.
std::string PlainTextOfMarkdown(std::string_view markdown);

} // namespace tn
