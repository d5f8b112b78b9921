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

// The settings file to use: the per-user file `userSettingsFile`, unless `iniOption` names
// another: an existing directory (or a name ending in "/") stands for tarnel.ini in it; any
// other name is the full path of that file, whether or not it exists (saving creates it). A
// tarnel.ini in the current directory is never the global file: it belongs to a project.
std::string LocateSettingsFile(const std::string& iniOption, const std::string& userSettingsFile);

// The project to open at start: `projectOption` (the value of -d) when given; otherwise, unless
// the project features are off, the current directory when it holds a tarnel.ini of its own
// (a regular file other than the global settings file `iniPath`), as "-d ." would; else empty.
std::string StartupProjectDir(const std::string& projectOption, bool noProjects,
                              const std::string& iniPath);

} // namespace tn
