// Where the program and its settings file are: the program directory and the settings path.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// The directory of the program file with a trailing "/"; a program in a subdirectory "nt" of
// an installation directory gives the installation directory.
std::string ProgramDirFromPath(std::string_view programPath);

// The per-user settings file: $XDG_CONFIG_HOME/tarnel/tarnel.ini when that variable is an
// absolute path, else $HOME/.config/tarnel/tarnel.ini. Empty when neither gives a directory.
std::string UserSettingsFile(const char* xdgConfigHome, const char* home);
// The same from this process's environment (the password database standing in for HOME).
std::string UserSettingsFileFromEnvironment();

// The folder of the copies of unsaved documents: $XDG_STATE_HOME/tarnel/recovery when that
// variable is an absolute path, else $HOME/.local/state/tarnel/recovery. Empty when neither
// gives a directory.
std::string RecoveryRoot(const char* xdgStateHome, const char* home);
std::string RecoveryRootFromEnvironment();

// The settings file to use, the first that applies:
// 1. `iniOption` names an existing file: its full path; an existing directory: tarnel.ini in it.
// 2. `iniOption` names nothing that exists but lies in an existing directory (the current one
//    for a bare name): the full path of the named file, which saving then creates.
// 3. tarnel.ini in the current directory when it is a writable regular file.
// 4. `userSettingsFile`, whether or not it exists.
std::string LocateSettingsFile(const std::string& iniOption, const std::string& userSettingsFile);

} // namespace tn
