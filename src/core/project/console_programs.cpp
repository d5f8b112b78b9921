// Console programs in a terminal emulator.
#include "core/project/console_programs.h"

#include <fstream>

namespace tn {

int CheckProgram(std::string_view program,
                 const std::function<std::string(std::string_view)>& finder) {
    constexpr int kNotFound = 2, kNotAProgram = 11;
    std::string path = finder(program);
    if (path.empty())
        return kNotFound;
    char head[4] = {};
    std::ifstream file(path, std::ios::binary);
    file.read(head, sizeof head);
    std::string_view magic(head, static_cast<std::size_t>(file.gcount()));
    if (magic == std::string_view("\x7f"
                                  "ELF",
                                  4) ||
        magic.substr(0, 2) == "#!")
        return 0;
    return kNotAProgram;
}

std::string FindTerminal(const char* terminalVariable,
                         const std::function<std::string(std::string_view)>& finder) {
    if (terminalVariable && *terminalVariable) {
        std::string found = finder(terminalVariable);
        if (!found.empty())
            return found;
    }
    for (std::string_view name : {"x-terminal-emulator", "xterm"}) {
        std::string found = finder(name);
        if (!found.empty())
            return found;
    }
    return {};
}

std::vector<std::string> ConsoleArguments(std::string_view terminal, std::string_view hostProgram,
                                          const std::vector<std::string>& arguments) {
    if (terminal.empty())
        return arguments;
    std::vector<std::string> wrapped{std::string(terminal), "-e", std::string(hostProgram),
                                     "--console"};
    wrapped.insert(wrapped.end(), arguments.begin(), arguments.end());
    return wrapped;
}

CConsoleStarter::CConsoleStarter(IProgramStarter& starter, std::string terminal,
                                 std::string hostProgram,
                                 std::function<std::string(std::string_view)> finder)
    : starter_(starter), terminal_(std::move(terminal)), hostProgram_(std::move(hostProgram)),
      finder_(std::move(finder)) {}

int CConsoleStarter::StartProgram(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return 2;
    // The terminal would start even for a program that cannot run; the check comes first.
    if (int error = CheckProgram(arguments.front(), finder_))
        return error;
    return starter_.StartProgram(ConsoleArguments(terminal_, hostProgram_, arguments));
}

} // namespace tn
