// The accelerator table in force: entries of (flags, key, command), first match wins.
#pragma once

#include "core/resources/command_table.h"
#include "ui/frame/key_mapping.h"

#include <optional>
#include <vector>

namespace tn::ui {

class CAcceleratorTable {
public:
    // As many entries as the Key Bindings copy holds.
    static constexpr std::size_t kCapacity = 78;

    CAcceleratorTable() = default;
    // The shipped table (resource 2).
    static CAcceleratorTable Shipped();

    // The command of the first entry for that key, with Shift, Ctrl and Alt as held.
    std::optional<unsigned> Find(const AccelKey& key) const;
    // The first entry for a command.
    std::optional<AccelEntry> FindBinding(unsigned command) const;
    // Key 0 removes the command's entry; otherwise its first entry is replaced, or one is
    // appended. False when the table is full.
    bool SetBinding(std::uint8_t flags, std::uint16_t key, unsigned command);

    const std::vector<AccelEntry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<AccelEntry> entries_;
};

} // namespace tn::ui
