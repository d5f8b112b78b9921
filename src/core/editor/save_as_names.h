// The name checks of the Save As dialog.
#pragma once

#include "core/platform/user_interface.h"

#include <functional>
#include <string>

namespace tn {

inline constexpr const char* kOpenInAnotherWindowText =
    "Cannot save '%s' whilst open in another window";

// The name the dialog proposes: the last component of a file's name, the whole untitled name.
std::string ProposedSaveAsName(const std::string& name, bool untitled);

// Where a document goes after Save As.
struct SaveAsTarget {
    std::string name;      // full path
    std::string directory; // its directory
};

// Takes the path chosen in the dialog as a full path. When it differs from `currentName` and
// `isOpenElsewhere` says another window shows it, refuses with "Cannot save '%s' whilst open in
// another window" and gives false.
bool CheckSaveAsName(const UserInterface& ui, const std::string& currentName,
                     const std::string& chosenPath,
                     const std::function<bool(const std::string&)>& isOpenElsewhere,
                     SaveAsTarget& target);

} // namespace tn
