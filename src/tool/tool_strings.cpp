// tarnel-tool strings: the byte runs of files that match a pattern, with their offsets.
#include "tool/tool_commands.h"
#include "tool/tool_support.h"

#include "core/files/file_utils.h"
#include "core/files/wildcard.h"
#include "core/search/compiled_regex.h"
#include "core/tools/console_output.h"
#include "core/tools/extract_strings.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace tn::tool {

namespace {

const char kStringsUsage[] =
    "usage: tarnel-tool strings [-p PATTERN] FILESPEC...\n"
    "\n"
    "Lists every byte run of the files that matches PATTERN, one line per piece of at most 128\n"
    "bytes, as NAME(0xOFFSET): TEXT with the file offset in hexadecimal. The pattern is tried\n"
    "at every offset of the file; a match may look at most 1 KB ahead where the file goes on.\n"
    "\n"
    "  -p PATTERN  the regular expression; the default, [ -~][ -~][ -~][ -~]+, is four or more\n"
    "              bytes from space to tilde\n"
    "\n"
    "A FILESPEC is a file name or a wildcard pattern (* and ? in the last component); each\n"
    "argument is one name, blanks included. With two or more, a first one naming a directory is\n"
    "the directory of the others; any other name of a directory is reported. Files are scanned\n"
    "in sorted order; names under the current directory are shown relative to it.\n"
    "\n"
    "Exit status: 0 on success, 2 when an error was reported (a file or directory that could\n"
    "not be read, an invalid pattern, a pattern that ran out of backtracking space in a file,\n"
    "which ends that file's scan), whatever was listed besides.\n";

} // namespace

int RunStrings(int argc, char** argv) {
    std::string pattern = kDefaultExtractPattern;
    std::vector<std::string> specs;
    bool options = true;
    for (int i = 0; i < argc; ++i) {
        if (options && IsHelpOption(argv[i])) {
            std::fputs(kStringsUsage, stdout);
            return 0;
        }
        if (options && std::strcmp(argv[i], "-p") == 0 && i + 1 < argc) {
            pattern = argv[++i];
        } else if (options && std::strcmp(argv[i], "--") == 0) {
            options = false;
        } else if (options && argv[i][0] == '-' && argv[i][1] != '\0') {
            std::fprintf(stderr, "tarnel-tool strings: unknown option or missing value '%s'\n",
                         argv[i]);
            return 2;
        } else {
            specs.emplace_back(argv[i]);
        }
    }
    if (specs.empty()) {
        std::fputs(kStringsUsage, stderr);
        return 2;
    }
    CompiledRegex compiled;
    if (int error = CompileExtractPattern(pattern, compiled); error != kRegexOk) {
        std::fprintf(stderr, "%s\n", CompileErrorText(error).c_str());
        return 2;
    }
    CConsoleUi console(stderr);
    // A name without wildcards that is no regular file is reported with its own cause.
    const std::size_t given = specs.size();
    std::erase_if(specs, [&](const std::string& name) {
        return !HasWildcards(name) && !CheckInputFile(console.ui, name);
    });
    CLineWriter out(stdout);
    CNoYield yield;
    ExtractSummary summary =
        specs.empty() ? ExtractSummary{}
                      : ExtractStrings(specs, GetCurrentDir(), compiled, out, yield, console.ui);
    summary.failures += static_cast<int>(given - specs.size());
    if (!FinishOutput(out, "strings"))
        return 2;
    return ExitStatus(console,
                      summary.failures > 0 || summary.gaveUp > 0 || summary.outOfMemory ? 2 : 0);
}

} // namespace tn::tool
