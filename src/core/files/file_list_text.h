// The list text of file management: names separated by blanks, where a name that holds a
// blank stands in double quotes, so that every name survives the way from the list back into
// single names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tn {

// The names of a list text: words at blanks; a word that begins with a double quote runs to
// the next double quote (or the end), blanks included, and loses its quotes.
std::vector<std::string> SplitFileList(std::string_view text);

// One name as the list writes it: in double quotes when it holds a blank.
std::string QuoteFileName(const std::string& name);

// The names joined with single blanks, each as QuoteFileName writes it.
std::string JoinFileList(const std::vector<std::string>& names);

} // namespace tn
