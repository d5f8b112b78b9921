// CAppLauncher: checks a program command line and starts it without waiting. A program is a
// regular file with execute permission, found as given or on PATH; nothing is appended to its
// name (a bare name is looked up on PATH only, program_search.h). When the program is not valid
// the Run dialog is offered to correct the line.
#pragma once

#include "core/editor/edit_services.h"
#include "core/platform/user_interface.h"
#include "core/project/program_search.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// Show states: normal, and minimised without activation (a hint to the window system).
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinNoActive = 7;

// The Run dialog as the launcher uses it: shows the command and show state; on OK they hold
// the (checked) new ones. False on Cancel.
class IRunDialog {
public:
    virtual ~IRunDialog() = default;
    virtual bool Run(std::string& command, int& showCmd) = 0;
};

class CAppLauncher {
public:
    using ProgramFinder = std::function<std::string(std::string_view)>;

    // Without a command the launcher is not valid. The finder looks programs up (by default on
    // the PATH of the environment).
    explicit CAppLauncher(std::string_view commandText = {}, int showCmd = kShowNormal,
                          ProgramFinder finder = {});

    // Normalises and checks: leading blanks go, the rest stays as typed; valid when the first
    // word names a program.
    bool SetCommand(std::string_view text);
    // Starts the program (after the Run dialog when not valid or when forced); true when it
    // started. A failure is reported: 2 "Cannot open", 11 "Invalid executable image", any
    // other code "CreateProcess error".
    bool Launch(bool forceDialog, IRunDialog& dialog, IProgramStarter& starter,
                const UserInterface& ui);
    // The argument vector the command starts with, the program as found.
    std::vector<std::string> Arguments() const;

    std::string command;
    int showCmd = kShowNormal;
    bool valid = false;

private:
    ProgramFinder finder_;
};

} // namespace tn
