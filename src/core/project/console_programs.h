// Console programs (Debug and Test): started in a terminal emulator when one is found, through
// the job host's console mode, which waits for a key after the program ends.
#pragma once

#include "core/editor/edit_services.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// 0 when `program` (a name with "/" or found by `finder`) can be started; 2 when there is no
// such program, 11 when it is no program image the system runs (neither "\x7f" "ELF" nor "#!").
int CheckProgram(std::string_view program,
                 const std::function<std::string(std::string_view)>& finder);

// The terminal: $TERMINAL when it is found, then x-terminal-emulator, then xterm; empty when
// none is found.
std::string FindTerminal(const char* terminalVariable,
                         const std::function<std::string(std::string_view)>& finder);

// The program's arguments as the terminal runs them: terminal, "-e", the job host, "--console"
// and the arguments; the arguments themselves without a terminal.
std::vector<std::string> ConsoleArguments(std::string_view terminal, std::string_view hostProgram,
                                          const std::vector<std::string>& arguments);

// Starts console programs through another starter, in the terminal when there is one.
class CConsoleStarter final : public IProgramStarter {
public:
    CConsoleStarter(IProgramStarter& starter, std::string terminal, std::string hostProgram,
                    std::function<std::string(std::string_view)> finder);
    int StartProgram(const std::vector<std::string>& arguments) override;

private:
    IProgramStarter& starter_;
    std::string terminal_;
    std::string hostProgram_;
    std::function<std::string(std::string_view)> finder_;
};

} // namespace tn
