// What the user is told about the recovery folder.
#include "core/recovery/recovery_notices.h"

#include "core/files/file_errors.h"
#include "core/resources/string_ids.h"

namespace tn {

void NoteRecoveryFailure(const UserInterface& ui, CRecoverySession& session) {
    if (!session.TakeFailureNotice())
        return;
    MessageBoxFormat(ui, MB_OK | MB_ICONEXCLAMATION, str::kRecoveryOff,
                     session.FailedFolder().c_str(), FileErrorText(session.FailureCause()).c_str());
}

void ReportSetAsideRecords(const UserInterface& ui, const std::vector<std::string>& names) {
    if (names.empty())
        return;
    std::string list;
    for (const std::string& name : names)
        list += "\n" + name;
    MessageBoxFormat(ui, MB_OK | MB_ICONEXCLAMATION, str::kRecoverySetAside, list.c_str());
}

} // namespace tn
