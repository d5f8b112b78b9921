// The rule by which a name enters the six recent files.
#pragma once

#include "core/editor/text_document.h"
#include "core/files/recent_names.h"

#include <cstddef>
#include <string>

namespace tn {

inline constexpr std::size_t kRecentFileCount = kRecentNameCount;
using RecentFileNames = RecentNames;

// EnterRecentName's rule: the first entry stays; a later entry swaps places with the first; a
// new name pushes the others down and the sixth is dropped; an empty name is not entered.
void AddRecentFile(RecentFileNames& files, const std::string& name);

// A recent-file list that marks itself dirty on every change, for windows that keep their own.
class CRecentFileList final : public IRecentFiles {
public:
    void AddRecentFile(const std::string& name) override;

    RecentFileNames files;
    bool dirty = false;
};

} // namespace tn
