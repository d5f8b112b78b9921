// The preset a new project starts with, guessed from the build files in its folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tn {

// The languages named by the project() call of a CMakeLists.txt text: whether C++ is among
// them. project(name) without languages means C and C++ (CMake's default), as does a text
// without a project() call.
bool CMakeListsUseCpp(std::string_view listsText);

// For a folder without its own settings file: "CMake C++" or "CMake C" when it has a
// CMakeLists.txt (by the languages of its project() call); "GNU C" when it has a Makefile
// (or makefile, GNUmakefile); none otherwise.
std::optional<std::string> GuessProjectPreset(const std::string& folder);

} // namespace tn
