// What the user is told about the recovery folder: that copies cannot be kept there, and
// which copies were set aside as unreadable.
#pragma once

#include "core/platform/user_interface.h"
#include "core/recovery/recovery_folder.h"

#include <string>
#include <vector>

namespace tn {

// Tells the user, once per run, that the session's copies cannot be kept, with the folder and
// the cause; nothing when nothing failed or the user was told already.
void NoteRecoveryFailure(const UserInterface& ui, CRecoverySession& session);

// Names the copies set aside by a scan; nothing when there are none.
void ReportSetAsideRecords(const UserInterface& ui, const std::vector<std::string>& names);

} // namespace tn
