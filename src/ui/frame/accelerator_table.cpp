// The accelerator table in force.
#include "ui/frame/accelerator_table.h"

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

} // namespace tn::ui
