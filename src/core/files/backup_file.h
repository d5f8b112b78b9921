// The .BAK copy that keeps the previous version of a saved file.
#pragma once

#include "core/platform/user_interface.h"

#include <string>

namespace tn {

// The name of the backup copy: the extension of the last component replaced by ".BAK", or
// ".BAK" appended when it has none (a leading dot does not start an extension).
std::string BackupName(const std::string& name);

// Renames an existing file to its backup name, deleting an older backup. True when there was
// nothing to back up; a failure is reported for `name` and gives false.
bool MakeBackup(const UserInterface& ui, const std::string& name);

} // namespace tn
