// One entry for the editing commands of a file edit window, by command id.
#pragma once

#include "core/editor/help_commands.h"
#include "core/resources/command_ids.h"

namespace tn {

// Runs command `id` when it is an editing command that needs no dialog, and says whether it
// was one. Paste File and Goto Line ask first: the window shows their dialogs and then calls
// PasteFile or GotoLineJump. Running out of memory abandons the command with the alert.
bool RunEditCommand(unsigned id, const EditContext& context, EditServices& services);

} // namespace tn
