// What the subcommands of tarnel-tool share: the help option and the end of their output.
#pragma once

#include "core/tools/console_output.h"

#include <string>
#include <string_view>

namespace tn::tool {

// "--help" or "-h".
bool IsHelpOption(std::string_view arg);

// Whether `name` opens as a regular file; otherwise reports "Error accessing" with the real
// cause (a folder, a FIFO or a device is no regular file; a loop of links is named as one)
// and gives false. Nothing is waited on: a FIFO is not opened for reading.
bool CheckInputFile(const UserInterface& ui, const std::string& name);

// The command's exit status: 2 once `console` reported an error, whatever else happened;
// `status` otherwise.
int ExitStatus(const CConsoleUi& console, int status);

// Writes what `out` still holds. After a failed write, says "tarnel-tool COMMAND: cannot write
// the output" on standard error and gives false: the command then ends with status 2.
bool FinishOutput(CLineWriter& out, const char* command);

} // namespace tn::tool
