// Texts of the workspace: view switches, recovery, files changed on disk, command-line help,
// loading a large file.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kWorkspaceStrings[] = {
    {9600, "Syntax C&olouring"},
    {9601, "Show &Line Numbers"},
    {9602, "Fold &Blocks and Comments"},
    {9603, "Searching"},
    {9604, "The file is too large to print whole: the records shown are printed"},
    {9610, "Recover Unsaved Documents"},
    {9611, "Tarnel ended without saving these documents. The checked ones open again as "
           "modified documents; the others are discarded."},
    {9612, "%s, line %lu"},
    {9613, "%s (untitled), line %lu"},
    {9614, "&Recover Checked"},
    {9615, "&Discard All"},
    {9616, "Decide &Later"},
    {9617, "Unsaved documents recovered: %d"},
    {9618, "Unsaved documents cannot be kept for recovery in\n'%s'\n%s"},
    {9619, "These recovery copies could not be read and were set aside:%s"},
    {9620, "'%s'\nhas been changed by another program.\nReload it and lose the changes made here?"},
    {9621, "'%s'\nhas been deleted by another program.\nSave writes it again."},
    {9622, "Reloaded '%s', changed by another program"},
    {9623, "'%s'\nhas been changed by another program since it was read or saved here.\n"
           "Overwrite it with the text of this window?"},
    {9630, "Usage: tarnel [OPTION]... [FILE]...\n"
           "Edits, builds and searches C and C++ programs; opens each FILE in a window, or\n"
           "without files the windows of the last session.\n"
           "\n"
           "  -a c|h|m|v    arrange the windows: cascade, tile down, maximised, tile across\n"
           "  -d DIRECTORY  open the project of DIRECTORY\n"
           "  -e            start with the project features off\n"
           "  -i FILE       use the settings file FILE (a directory: its tarnel.ini)\n"
           "  -p            print each FILE and end\n"
           "  --help        show this text and end\n"
           "  --version     show the version and end\n"
           "\n"
           "Options come before the files, and -- ends them; each FILE is one name, blanks\n"
           "included, and may hold the wildcards * and ?.\n"
           "Settings: $XDG_CONFIG_HOME/tarnel/tarnel.ini (~/.config/tarnel/tarnel.ini) unless\n"
           "-i names another; a tarnel.ini in the current folder opens that folder's project.\n"},
    {9631, "%s %s\n"},
    {10200, "Loading %d%% (Escape gives it up): %s"},
    {10201, "Opening given up, the file is untouched: %s"},
    {10202, "Wait until the whole file is loaded: %s"},
};

} // namespace

std::span<const StringEntry> WorkspaceStrings() {
    return kWorkspaceStrings;
}

} // namespace tn
