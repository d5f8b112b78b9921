// tarnel-tool grep: the global search on standard output.
#include "tool/tool_commands.h"
#include "tool/tool_support.h"

#include "core/search/grep_command.h"
#include "core/tools/console_output.h"

#include <cstdio>
#include <string>
#include <vector>

namespace tn::tool {

int RunGrep(int argc, char** argv) {
    GrepCommandLine line = ParseGrepCommandLine(std::vector<std::string>(argv, argv + argc));
    if (line.help) {
        std::fputs(GrepUsage(), stdout);
        return 0;
    }
    if (!line.error.empty()) {
        std::fprintf(stderr, "tarnel-tool grep: %s\n\n%s", line.error.c_str(), GrepUsage());
        return 2;
    }
    CConsoleUi console(stderr);
    CLineWriter out(stdout);
    GrepOptions options;
    options.threads = line.threads;
    int status = RunGrepCommand(line.request, out, console.ui, options);
    return FinishOutput(out, "grep") ? ExitStatus(console, status) : 2;
}

} // namespace tn::tool
