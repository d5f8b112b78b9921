// tarnel-tool: the core's engines from the command line.
#include "core/app/info_options.h"
#include "tool/tool_commands.h"
#include "tool/tool_support.h"

#include <cstdio>
#include <cstring>

namespace {

struct Subcommand {
    const char* name;
    int (*run)(int argc, char** argv);
    const char* summary;
};

const Subcommand kSubcommands[] = {
    {"grep", tn::tool::RunGrep, "search files for a regular expression"},
    {"compare", tn::tool::RunCompare, "compare two text files line by line"},
    {"strings", tn::tool::RunStrings, "list the printable strings of files"},
    {"hexdump", tn::tool::RunHexdump, "show a file as hexadecimal dump lines"},
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: tarnel-tool COMMAND [ARGS...]\n\ncommands:\n");
    for (const Subcommand& command : kSubcommands)
        std::fprintf(out, "  %-8s %s\n", command.name, command.summary);
    std::fprintf(out, "\n'tarnel-tool COMMAND --help' explains a command; "
                      "'tarnel-tool --version' shows the version.\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage(stderr);
        return 2;
    }
    if (tn::tool::IsHelpOption(argv[1])) {
        PrintUsage(stdout);
        return 0;
    }
    // The same answer as the program's own.
    if (std::strcmp(argv[1], "--version") == 0) {
        std::fputs(tn::VersionText(TARNEL_VERSION).c_str(), stdout);
        return 0;
    }
    for (const Subcommand& command : kSubcommands)
        if (std::strcmp(argv[1], command.name) == 0)
            return command.run(argc - 2, argv + 2);
    std::fprintf(stderr, "tarnel-tool: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 2;
}
