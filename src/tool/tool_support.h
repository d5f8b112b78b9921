// What the subcommands of tarnel-tool share: the help option and the end of their output.
#pragma once

#include "core/tools/console_output.h"

#include <string_view>

namespace tn::tool {

// "--help" or "-h".
bool IsHelpOption(std::string_view arg);

// The command's exit status: 2 once `console` reported an error, whatever else happened;
// `status` otherwise.
int ExitStatus(const CConsoleUi& console, int status);

// Writes what `out` still holds. After a failed write, says "tarnel-tool COMMAND: cannot write
// the output" on standard error and gives false: the command then ends with status 2.
bool FinishOutput(CLineWriter& out, const char* command);

} // namespace tn::tool
