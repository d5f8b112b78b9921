// The accelerator table in force.
#include "ui/frame/accelerator_table.h"

#include <algorithm>

namespace tn::ui {

namespace {
constexpr std::uint8_t kModifierMask = kAccelShift | kAccelControl | kAccelAlt;
}

CAcceleratorTable CAcceleratorTable::Shipped() {
    CAcceleratorTable table;
    for (const AccelEntry& entry : ShippedAccelerators())
        table.entries_.push_back(entry);
    return table;
}

std::optional<unsigned> CAcceleratorTable::Find(const AccelKey& key) const {
    for (const AccelEntry& entry : entries_)
        if ((entry.flags & kAccelVirtualKey) && entry.key == key.key &&
            (entry.flags & kModifierMask) == (key.flags & kModifierMask))
            return entry.command;
    return std::nullopt;
}

std::optional<AccelEntry> CAcceleratorTable::FindBinding(unsigned command) const {
    for (const AccelEntry& entry : entries_)
        if (entry.command == command)
            return entry;
    return std::nullopt;
}

bool CAcceleratorTable::SetBinding(std::uint8_t flags, std::uint16_t key, unsigned command) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [command](const AccelEntry& e) { return e.command == command; });
    if (key == 0) {
        if (it != entries_.end())
            entries_.erase(it);
        return true;
    }
    AccelEntry entry{flags, key, static_cast<std::uint16_t>(command)};
    if (it != entries_.end()) {
        *it = entry;
        return true;
    }
    if (entries_.size() >= kCapacity)
        return false;
    entries_.push_back(entry);
    return true;
}

} // namespace tn::ui
