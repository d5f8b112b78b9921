// Splitting a command line into its argument vector, without any shell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tn {

// Words are separated by blanks and TABs. Within double quotes blanks are kept and a backslash
// escapes a double quote or a backslash; within single quotes everything is kept; outside
// quotes a backslash keeps the next character as it is. Nothing is expanded.
std::vector<std::string> SplitCommandLine(std::string_view line);

// The word written so that SplitCommandLine gives it back as one argument: as it stands when it
// holds only letters, digits and "/._+-,:=@%", else with a backslash before every other
// character (a backslash escapes the same way in the response files the compilers read).
std::string QuoteArgument(std::string_view word);

// `argumentTemplate` with every "%s" replaced by `word` and "%%" by "%".
std::string SubstituteWord(std::string_view argumentTemplate, std::string_view word);

} // namespace tn
