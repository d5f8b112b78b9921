// The accelerator table in force: entries of (flags, key, command), first match wins.
#pragma once

#include "core/resources/command_table.h"
#include "ui/frame/key_mapping.h"

#include <optional>
#include <vector>

namespace tn::ui {

class CAcceleratorTable {
public:
    CAcceleratorTable() = default;
    // A table of these entries, as CKeyBindings builds them.
    explicit CAcceleratorTable(std::vector<AccelEntry> entries) : entries_(std::move(entries)) {}
    // The shipped table (resource 2).
    static CAcceleratorTable Shipped();

    // The command of the first entry for that key, with Shift, Ctrl and Alt as held.
    std::optional<unsigned> Find(const AccelKey& key) const;
    // The first entry for a command.
    std::optional<AccelEntry> FindBinding(unsigned command) const;

    const std::vector<AccelEntry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<AccelEntry> entries_;
};

} // namespace tn::ui
