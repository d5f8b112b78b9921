// tarnel-tool compare: the line comparison of two text files on standard output.
#include "tool/tool_commands.h"
#include "tool/tool_support.h"

#include "core/compare/compare_command.h"
#include "core/tools/console_output.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace tn::tool {

namespace {

const char kCompareUsage[] =
    "usage: tarnel-tool compare FILE1 FILE2\n"
    "\n"
    "Compares two text files line by line in one forward pass and prints the difference\n"
    "blocks: a header such as 4c4, 5a5,6 or 7,8d7, then the lines of the first file after\n"
    "\"< \", \"---\" and the lines of the second file after \"> \". A block ends where three\n"
    "lines in a row are equal again, so this is not a minimal difference. CR LF is read as LF;\n"
    "lines longer than 127 bytes are compared in pieces of 127 bytes, each numbered as a line.\n"
    "\n"
    "Exit status: 0 when nothing was printed, 1 when differences were printed, 2 on an error.\n";

} // namespace

int RunCompare(int argc, char** argv) {
    std::vector<std::string> names;
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        if (options && IsHelpOption(argv[i])) {
            std::fputs(kCompareUsage, stdout);
            return 0;
        }
        if (options && std::strcmp(argv[i], "--") == 0)
            options = false;
        else if (options && argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "tarnel-tool compare: unknown option '%s'\n", argv[i]);
            return 2;
        } else
            names.emplace_back(argv[i]);
    }
    if (names.size() != 2) {
        std::fputs(kCompareUsage, stderr);
        return 2;
    }
    CConsoleUi console(stderr);
    // Each name's own cause, before the comparison's "Cannot open" (the dialog's text) could.
    const bool first = CheckInputFile(console.ui, names[0]);
    if (!CheckInputFile(console.ui, names[1]) || !first)
        return 2;
    CompareNameCheck check = CheckCompareNames(names[0], names[1]);
    if (!check.ok) {
        ShowCompareNameWarning(console.ui, check);
        return 2;
    }
    CLineWriter out(stdout);
    CNoYield yield;
    CompareOutcome outcome = RunFileComparison(console.ui, check.first, check.second, out, yield);
    if (!FinishOutput(out, "compare") || outcome != CompareOutcome::completed)
        return 2;
    return ExitStatus(console, out.LinesWritten() > 0 ? 1 : 0);
}

} // namespace tn::tool
