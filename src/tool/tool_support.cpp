// The help option and the end of the output of tarnel-tool's subcommands.
#include "tool/tool_support.h"

#include "core/files/file_errors.h"
#include "core/platform/file_exception.h"
#include "core/search/search_file.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn::tool {

bool CheckInputFile(const UserInterface& ui, const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    int cause = fd < 0 ? SearchFileCause(errno) : 0;
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)))
        cause = CFileException::notRegularFile;
    if (fd >= 0)
        ::close(fd);
    if (cause == 0)
        return true;
    ReportFileError(ui, name, cause);
    return false;
}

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
