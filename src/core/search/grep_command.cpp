// The global search as a command: arguments, the log on an output, the exit status.
#include "core/search/grep_command.h"

#include "core/files/file_utils.h"
#include "core/files/wildcard.h"

namespace tn {
namespace {

const char kUsage[] =
    "usage: tarnel-tool grep [-i] [-w] [-c] [-r] [-jN] PATTERN [DIRECTORY] FILESPEC...\n"
    "\n"
    "Searches files for a regular expression, line by line, and prints each matching line\n"
    "as NAME(LINE): TEXT, the line's bytes unchanged (of a line longer than 4096 bytes, its\n"
    "first 4096). Lines are read with CR LF as LF and numbered as the file has them, however\n"
    "long; empty lines never match. A line longer than 16 MB is searched in parts that\n"
    "overlap by 1 MB, so that a match up to 1 MB long is found anywhere in it.\n"
    "\n"
    "  -i   ignore the case of the letters A to Z (Match Case off)\n"
    "  -w   match whole words only: the pattern is searched as \\<PATTERN\\>\n"
    "  -c   print NAME: COUNT for each file with matching lines instead of the lines, NAME\n"
    "       being the file's full path name; a file without matching lines prints nothing\n"
    "  -r   search the trees below the folders too (Include Subfolders): see below\n"
    "  -jN  search with N threads, 1 to 99, of which at most 8 are used (one per core without\n"
    "       it); the output is the same\n"
    "\n"
    "FILESPEC names files, with * and ? allowed in the last part of a name; each argument is\n"
    "one name, blanks included. With two or more names after PATTERN, the first one is\n"
    "DIRECTORY, in which the others are looked up, unless it holds a wildcard or names an\n"
    "existing file that is not a directory.\n"
    "\n"
    "Without -r the files are searched in the byte order of their full path names, and NAME in\n"
    "a matching line is relative to the current directory when the file lies under it, else\n"
    "its full path name. A FILESPEC that matches nothing is reported as not found, and one\n"
    "that names a directory as not a regular file.\n"
    "\n"
    "With -r each FILESPEC is looked for in every folder of the tree below its own folder, and\n"
    "one that names a folder stands for all the files of its tree. Each folder's files come\n"
    "before its subfolders, both in byte order; links to folders are not followed, and links\n"
    "to nothing are passed over. NAME in a matching line is relative to DIRECTORY, or to the\n"
    "current directory without one.\n"
    "\n"
    "A FIFO, a device or a loop of symbolic links among the files, and a file or folder that\n"
    "cannot be read, is reported with its cause, and the search goes on.\n"
    "\n"
    "PATTERN: . any byte but CR and LF; [set] and [^set] with ranges a-z; ^ and $ line\n"
    "anchors; * + ? repeat the element before; \\( \\) a group; \\1 to \\9 the text of a\n"
    "group; \\< \\> start and end of a word; \\t TAB; a backslash makes any other byte\n"
    "literal. There is no alternation and no repetition count.\n"
    "\n"
    "Exit status: 0 when something matched, 1 when nothing did, 2 when an error was reported,\n"
    "whatever was printed besides (among the errors a pattern that ran out of backtracking\n"
    "space on a line, which ends the search of that file).\n";

// An existing file that is not a directory; anything else may be meant as the directory.
bool IsExistingFile(const std::string& name) {
    FileStatus status;
    return GetFileStatus(name, status) && (status.attributes & kAttrDirectory) == 0;
}

// The N of -jN: the rest of its argument, 1 to 99.
bool TakeThreads(const std::string& digits, const std::string& arg, GrepCommandLine& line) {
    bool valid = !digits.empty() && digits.size() <= 2 &&
                 digits.find_first_not_of("0123456789") == std::string::npos;
    int threads = valid ? std::stoi(digits) : 0;
    if (threads < 1) {
        line.error = "bad thread count in '" + arg + "'";
        return false;
    }
    line.threads = threads;
    return true;
}

bool TakeOptions(const std::string& arg, GrepCommandLine& line) {
    for (std::size_t i = 1; i < arg.size(); ++i) {
        switch (arg[i]) {
        case 'i':
            line.request.matchCase = false;
            break;
        case 'w':
            line.request.wholeWord = true;
            break;
        case 'c':
            line.request.listLines = false;
            break;
        case 'r':
            line.request.includeSubfolders = true;
            break;
        case 'j':
            return TakeThreads(arg.substr(i + 1), arg, line);
        default:
            line.error = "unknown option '" + arg + "'";
            return false;
        }
    }
    return true;
}

class CommandLog final : public IGrepLogHost {
public:
    explicit CommandLog(ILogSink& out) : out_(out) {}
    ILogSink& OpenLog(const std::string&, std::string& directory) override {
        if (directory.empty())
            directory = GetCurrentDir();
        return out_;
    }
    void CloseLog(bool) override {}

private:
    ILogSink& out_;
};

} // namespace

GrepCommandLine ParseGrepCommandLine(const std::vector<std::string>& args) {
    GrepCommandLine line;
    std::vector<std::string> operands;
    bool options = true;
    for (const std::string& arg : args) {
        if (options && (arg == "--help" || arg == "-h")) {
            line.help = true;
            return line;
        }
        if (options && arg == "--")
            options = false;
        else if (options && arg.size() > 1 && arg[0] == '-') {
            if (!TakeOptions(arg, line))
                return line;
        } else
            operands.push_back(arg);
    }
    if (operands.size() < 2) {
        line.error = operands.empty() ? "no pattern given" : "no file given";
        return line;
    }
    line.request.searchFor = operands[0];
    std::size_t first = 1;
    if (operands.size() >= 3 && !HasWildcards(operands[1]) && !IsExistingFile(operands[1])) {
        line.request.searchDirectory = operands[1];
        first = 2;
    }
    line.request.fileNames.assign(operands.begin() + static_cast<std::ptrdiff_t>(first),
                                  operands.end());
    return line;
}

const char* GrepUsage() {
    return kUsage;
}

int RunGrepCommand(const GrepRequest& request, ILogSink& out, const UserInterface& ui,
                   const GrepOptions& options) {
    CommandLog log(out);
    GrepResult result = RunGlobalSearch(request, log, ui, options);
    if (result.errors > 0)
        return 2;
    switch (result.outcome) {
    case GrepOutcome::matched:
        return 0;
    case GrepOutcome::notFound:
        return 1;
    default:
        return 2;
    }
}

} // namespace tn
