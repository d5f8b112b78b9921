// The program launcher.
#include "core/project/app_launcher.h"

#include "core/editor/command_words.h"
#include "core/resources/string_ids.h"

#include <cstdlib>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {

bool IsProgramFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           access(path.c_str(), X_OK) == 0;
}

std::string FindProgram(std::string_view name, std::string_view path) {
    if (name.empty())
        return {};
    if (name.find('/') != std::string_view::npos)
        return IsProgramFile(std::string(name)) ? std::string(name) : std::string();
    if (std::string here = "./" + std::string(name); IsProgramFile(here))
        return here;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find(':', start);
        if (end == std::string_view::npos)
            end = path.size();
        std::string directory(path.substr(start, end - start));
        std::string candidate = (directory.empty() ? std::string(".") : directory) + "/";
        candidate += name;
        if (IsProgramFile(candidate))
            return candidate;
        start = end + 1;
    }
    return {};
}

std::string FindProgramOnPath(std::string_view name) {
    const char* path = std::getenv("PATH");
    return FindProgram(name, path ? path : "/usr/local/bin:/usr/bin:/bin");
}

CAppLauncher::CAppLauncher(std::string_view commandText, int show, ProgramFinder finder)
    : showCmd(show), finder_(finder ? std::move(finder) : FindProgramOnPath) {
    if (!commandText.empty())
        SetCommand(commandText);
}

bool CAppLauncher::SetCommand(std::string_view text) {
    std::size_t start = text.find_first_not_of(' ');
    command = start == std::string_view::npos ? std::string() : std::string(text.substr(start));
    std::vector<std::string> words = SplitCommandLine(command);
    valid = !words.empty() && !finder_(words.front()).empty();
    return valid;
}

std::vector<std::string> CAppLauncher::Arguments() const {
    std::vector<std::string> arguments = SplitCommandLine(command);
    // The program found is the one started, wherever a search of its own would look.
    if (!arguments.empty())
        if (std::string found = finder_(arguments.front()); !found.empty())
            arguments.front() = found;
    return arguments;
}

bool CAppLauncher::Launch(bool forceDialog, IRunDialog& dialog, IProgramStarter& starter,
                          const UserInterface& ui) {
    if (!valid || forceDialog) {
        try {
            std::string text = command;
            int show = showCmd;
            if (!dialog.Run(text, show))
                return false;
            command = text;
            showCmd = show;
            valid = true;
        } catch (const std::bad_alloc&) {
            OutOfMemoryAlert(ui);
            return false;
        }
    }
    int error = starter.StartProgram(Arguments());
    if (error == 0)
        return true;
    valid = false;
    if (error == 2)
        MessageBoxFormat(ui, MB_OK | MB_ICONEXCLAMATION, str::kCannotOpen, command.c_str());
    else if (error == 11)
        MessageBoxFormat(ui, MB_OK | MB_ICONEXCLAMATION, str::kInvalidExecutable, command.c_str());
    else
        MessageBoxFormat(ui, MB_OK | MB_ICONEXCLAMATION, str::kCreateProcessError, error,
                         command.c_str());
    return false;
}

} // namespace tn
