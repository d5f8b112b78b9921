// Running a real tool (compiler, make, cmake) in a test's folder and capturing what it prints.
#pragma once

#include <string>
#include <vector>

namespace tn::test {

struct ToolOutput {
    int status = -1; // exit code; -1 when it could not run
    std::string text; // standard output and error together
};

// Runs arguments[0] from PATH in `folder`, without a shell.
ToolOutput RunTool(const std::vector<std::string>& arguments, const std::string& folder);

// Whether the program is on PATH (the real-tool tests skip without it).
bool HaveTool(const std::string& name);

// The lines of a text, without their line breaks.
std::vector<std::string> Lines(const std::string& text);

} // namespace tn::test
