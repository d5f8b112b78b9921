// --help and --version: the options that print a text and end the program before it starts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tn {

enum class InfoOption { none, help, version };

// The first --help or --version among the options (the arguments before the file part, the
// values of -d and -i skipped); none when neither is there. A file named like one is still
// a file after the first file name.
InfoOption FindInfoOption(const std::vector<std::string>& arguments);

// What each prints: the options and what they do, or the name and `version`.
std::string UsageText();
std::string VersionText(std::string_view version);

} // namespace tn
