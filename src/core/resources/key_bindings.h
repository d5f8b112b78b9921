// CKeyBindings: the editable copy of the accelerator table behind the Key Bindings dialog, with
// the record of the changes made to it in order.
#pragma once

#include "core/resources/command_table.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace tn {

class CKeyBindings {
public:
    // Room for a key of every bindable command beside all the shipped entries, which include
    // keys of commands without a name (Undo): binding every command never fills the block.
    static std::size_t Capacity() { return CommandTable().size() + ShippedAccelerators().size(); }

    // Replaces the entries with up to Capacity() entries of `table`; the change records stay.
    void LoadFromTable(std::span<const AccelEntry> table);

    // The first entry for the command, or none.
    std::optional<AccelEntry> FindBinding(unsigned command) const;

    // Key 0 removes the command's first entry (nothing when it has none). Otherwise the
    // command's first entry is replaced, or one is appended; appending to a full block fails.
    // Nothing checks that a key is given to one command only. Every successful change,
    // a removal too (flags 0, key 0), is recorded.
    bool SetBinding(std::uint8_t flags, std::uint16_t key, unsigned command);

    // Takes out the oldest change record, or none when none is left.
    std::optional<AccelEntry> NextChange();

    // The entries in use: what a new accelerator table is made from.
    std::vector<AccelEntry> BuildTable() const { return entries_; }

    // Forgets the entries and every change record.
    void DiscardAll();

    const std::vector<AccelEntry>& Entries() const { return entries_; }
    std::size_t ChangeCount() const { return changes_.size(); }

private:
    std::vector<AccelEntry> entries_;
    std::deque<AccelEntry> changes_;
};

} // namespace tn
