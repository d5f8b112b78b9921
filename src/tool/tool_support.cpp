// The help option and the end of the output of tarnel-tool's subcommands.
#include "tool/tool_support.h"

#include <cstdio>

namespace tn::tool {

bool IsHelpOption(std::string_view arg) {
    return arg == "--help" || arg == "-h";
}

int ExitStatus(const CConsoleUi& console, int status) {
    return console.ErrorsShown() > 0 ? 2 : status;
}

bool FinishOutput(CLineWriter& out, const char* command) {
    if (out.Flush())
        return true;
    std::fprintf(stderr, "tarnel-tool %s: cannot write the output\n", command);
    return false;
}

} // namespace tn::tool
