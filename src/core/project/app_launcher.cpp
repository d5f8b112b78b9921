// The program launcher.
#include "core/project/app_launcher.h"

#include "core/editor/command_words.h"
#include "core/resources/string_ids.h"

#include <new>

namespace tn {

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
    int error = starter.StartProgramShown(Arguments(), showCmd);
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
