// Where a program named by a command is found: a name with a "/" as it stands, a bare name on
// the PATH only, as a shell looks it up, so that a file planted in a project folder under a
// tool's name is never run in the tool's place.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// Whether the file is a regular file with execute permission.
bool IsProgramFile(const std::string& path);

// A name with a "/" as it stands; any other in the directories of `path` (":"-separated), the
// first regular file with execute permission. Entries that are not absolute (an empty one, ".",
// a relative folder) would mean the current directory, wherever that is: they are skipped.
// Empty when there is no such program.
std::string FindProgram(std::string_view name, std::string_view path);
// FindProgram on the PATH of the environment ("/usr/local/bin:/usr/bin:/bin" when it is unset).
std::string FindProgramOnPath(std::string_view name);

// A program of the project itself (its target): a bare name is the project folder's file when
// there is one, else looked up on the PATH.
std::string FindProjectProgram(std::string_view name, const std::string& projectDir);

} // namespace tn
