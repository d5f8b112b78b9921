// The editable copy of the accelerator table and its change records.
#include "core/resources/key_bindings.h"

#include <algorithm>

namespace tn {

void CKeyBindings::LoadFromTable(std::span<const AccelEntry> table) {
    std::size_t count = std::min(table.size(), Capacity());
    entries_.assign(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(count));
}

std::optional<AccelEntry> CKeyBindings::FindBinding(unsigned command) const {
    for (const AccelEntry& entry : entries_)
        if (entry.command == command)
            return entry;
    return std::nullopt;
}

bool CKeyBindings::SetBinding(std::uint8_t flags, std::uint16_t key, unsigned command) {
    auto id = static_cast<std::uint16_t>(command);
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [id](const AccelEntry& e) { return e.command == id; });
    if (key == 0) {
        if (it == entries_.end())
            return true;
        entries_.erase(it);
        changes_.push_back({0, 0, id});
        return true;
    }
    AccelEntry entry{flags, key, id};
    if (it != entries_.end()) {
        *it = entry;
    } else {
        if (entries_.size() >= Capacity())
            return false;
        entries_.push_back(entry);
    }
    changes_.push_back(entry);
    return true;
}

std::optional<AccelEntry> CKeyBindings::NextChange() {
    if (changes_.empty())
        return std::nullopt;
    AccelEntry change = changes_.front();
    changes_.pop_front();
    return change;
}

void CKeyBindings::DiscardAll() {
    entries_.clear();
    entries_.shrink_to_fit();
    changes_.clear();
}

} // namespace tn
