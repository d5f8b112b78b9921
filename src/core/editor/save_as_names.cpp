// The name checks of the Save As dialog.
#include "core/editor/save_as_names.h"

#include "core/files/file_utils.h"
#include "core/resources/format.h"

namespace tn {

std::string ProposedSaveAsName(const std::string& name, bool untitled) {
    if (untitled)
        return name;
    std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool CheckSaveAsName(const UserInterface& ui, const std::string& currentName,
                     const std::string& chosenPath,
                     const std::function<bool(const std::string&)>& isOpenElsewhere,
                     SaveAsTarget& target) {
    std::string name = GetFullPath(chosenPath);
    if (name != currentName && isOpenElsewhere && isOpenElsewhere(name)) {
        ui.messages.ShowMessage(
            FormatBounded(kMessageBufferSize, kOpenInAnotherWindowText, name.c_str()),
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    target.name = name;
    if (!GetDirectoryOf(name, target.directory))
        target.directory.clear();
    return true;
}

} // namespace tn
