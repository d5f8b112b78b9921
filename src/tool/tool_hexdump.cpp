// tarnel-tool hexdump: a file's hexadecimal dump lines on standard output.
#include "tool/tool_commands.h"
#include "tool/tool_support.h"

#include "core/files/file_errors.h"
#include "core/tools/console_output.h"
#include "core/viewer/hex_dump.h"
#include "core/viewer/hex_listing.h"

#include <charconv>
#include <cstdio>
#include <string>

namespace tn::tool {

namespace {

const char kHexdumpUsage[] =
    "usage: tarnel-tool hexdump [-s HEXADDRESS] [-n LINES] FILE\n"
    "\n"
    "Prints the file as dump lines of 16 bytes: the address in hexadecimal, a colon, the bytes\n"
    "in four groups of four in hexadecimal, and the bytes as characters (\".\" for control\n"
    "characters). The address column widens beyond 8 digits for files over 4 GB.\n"
    "\n"
    "  -s HEXADDRESS  start at the line that holds this address (hexadecimal digits; an\n"
    "                 address beyond the end starts at the last line)\n"
    "  -n LINES       print at most this many lines\n"
    "\n"
    "Exit status: 0 on success, 2 on an error.\n";

struct HexdumpArguments {
    std::uint64_t address = 0;
    std::int64_t lines = -1;
    std::string file;
};

// Reads the arguments; false after reporting a mistake.
bool ParseArguments(int argc, char** argv, HexdumpArguments& args, bool& help) {
    bool haveFile = false;
    for (int i = 0; i < argc; ++i) {
        std::string arg = argv[i];
        if (IsHelpOption(arg)) {
            help = true;
            return true;
        }
        if ((arg == "-s" || arg == "-n") && i + 1 < argc) {
            std::string value = argv[++i];
            if (arg == "-s") {
                HexAddressText parsed = ParseHexAddress(value);
                if (!parsed.valid) {
                    std::fprintf(stderr,
                                 "tarnel-tool hexdump: '%s' is not a hexadecimal address: "
                                 "character %zu is wrong\n",
                                 value.c_str(), parsed.errorPosition + 1);
                    return false;
                }
                args.address = parsed.value;
            } else {
                auto [end, error] =
                    std::from_chars(value.data(), value.data() + value.size(), args.lines);
                if (error != std::errc() || end != value.data() + value.size() || args.lines < 0) {
                    std::fprintf(stderr, "tarnel-tool hexdump: '%s' is not a line count\n",
                                 value.c_str());
                    return false;
                }
            }
        } else if (arg.size() > 1 && arg[0] == '-' && arg != "--") {
            std::fprintf(stderr, "tarnel-tool hexdump: unknown option or missing value '%s'\n",
                         arg.c_str());
            return false;
        } else if (arg == "--" && i + 1 < argc && !haveFile) {
            args.file = argv[++i];
            haveFile = true;
        } else if (!haveFile && arg != "--") {
            args.file = arg;
            haveFile = true;
        } else {
            std::fputs(kHexdumpUsage, stderr);
            return false;
        }
    }
    if (!haveFile)
        std::fputs(kHexdumpUsage, stderr);
    return haveFile;
}

} // namespace

int RunHexdump(int argc, char** argv) {
    HexdumpArguments args;
    bool help = false;
    if (!ParseArguments(argc, argv, args, help))
        return 2;
    if (help) {
        std::fputs(kHexdumpUsage, stdout);
        return 0;
    }
    CConsoleUi console(stderr);
    if (!CheckInputFile(console.ui, args.file))
        return 2;
    CFixedRecordFile file(kHexRecordSize);
    CFileException error(CFileException::none, args.file);
    if (!file.Open(args.file, RecordOpenMode::read, &error)) {
        ReportFileError(console.ui, error);
        return 2;
    }
    CLineWriter out(stdout);
    try {
        WriteDumpLines(file, args.address, args.lines, out);
    } catch (const CFileException& failure) {
        out.Flush();
        ReportFileError(console.ui, failure);
        return 2;
    }
    return FinishOutput(out, "hexdump") ? ExitStatus(console, 0) : 2;
}

} // namespace tn::tool
