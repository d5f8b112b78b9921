// The command lines of the project commands, built from the project's settings. Values of the
// settings are joined as they stand (an empty one leaves two blanks); a file name or target
// that comes from outside is quoted, so that splitting the line gives it back as one argument.
#pragma once

#include "core/project/project_settings.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// The longest compile command run directly; a longer one goes through a response file.
inline constexpr std::size_t kMaxDirectCompileLine = 1024;

struct ProjectCommand {
    unsigned toolKey = 0; // the option that names the tool
    std::string tool;     // its value
    std::string text;     // the whole command line
    // Whether there is a program to run: a tool value of blanks only names none.
    bool HasTool() const;
};

struct CompileCommand {
    ProjectCommand command;
    // Set when the line is too long: the arguments, a blank, the file name and CR LF, for a
    // response file that the command then names after " @" (WithResponseFile).
    std::optional<std::string> responseText;
};

// The extension of a file name: from its last "." (after the last "/"); none when there is
// no "." or only the "." itself.
std::optional<std::string> CompileExtension(std::string_view fileName);

// Compile: Compiler, CompileArgs and the variant for sources; RC, RCArgs and the variant for
// ".rc" files.
CompileCommand BuildCompileCommand(const IProjectSettings& settings, std::string_view fileName);
// The compile command that names its response file: the tool, " @" and the file's name.
std::string WithResponseFile(const CompileCommand& compile, std::string_view responseName);

// Link: Linker, LinkArgs, the variant; " -o " and the target when there is one; " -Wl,-Map="
// and the list file when there is one; then the objects, the variant libraries and LinkLibs.
ProjectCommand BuildLinkCommand(const IProjectSettings& settings);
// Build: Builder, BuildArgs and the variant; Build Target adds a blank and the target.
ProjectCommand BuildBuildCommand(const IProjectSettings& settings);
ProjectCommand BuildTargetCommand(const IProjectSettings& settings, std::string_view target);
// Debug: Debugger, the target and TestArgs; Test: the target and TestArgs.
ProjectCommand BuildDebugCommand(const IProjectSettings& settings);
ProjectCommand BuildTestCommand(const IProjectSettings& settings);

// The job host's command line: its program, the output file and the tool command; and the
// same as the argument vector it is started with.
std::string HostProgram(std::string_view programDir);
std::string HostCommandLine(std::string_view programDir, std::string_view outputFile,
                            std::string_view toolCommand);
std::vector<std::string> HostArguments(std::string_view programDir, std::string_view outputFile,
                                       std::string_view toolCommand);
// The job host running a tool's argument vector in `folder`.
std::vector<std::string> HostArgumentsIn(std::string_view programDir, std::string_view folder,
                                         std::string_view outputFile,
                                         const std::vector<std::string>& tool);
// An argument vector as one line that SplitCommandLine gives back.
std::string ArgumentsAsLine(const std::vector<std::string>& arguments);

} // namespace tn
