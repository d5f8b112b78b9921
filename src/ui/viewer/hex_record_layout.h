// The hexadecimal view's records: 16 bytes a line as a dump line, the caret anywhere on it.
#pragma once

#include "core/viewer/hex_dump.h"
#include "ui/viewer/record_layout.h"

namespace tn::ui {

class CHexRecordLayout final : public IRecordLayout {
public:
    // For a file of `fileLength` bytes in 16-byte records.
    explicit CHexRecordLayout(std::int64_t fileLength);

    void Normalize(RecordPosition& position, bool left) const override;
    int HorizontalRange() const override { return HexLineLength(addressWidth_); }
    std::size_t LineCapacity() const override { return kDumpLineCapacity; }
    std::size_t ReadLine(CRecordFile& file, char* out) override;

    int AddressWidth() const { return addressWidth_; }
    // The caret position of Goto Address.
    RecordPosition GotoTarget(std::uint64_t address) const;

private:
    std::int64_t recordCount_;
    int addressWidth_;
};

} // namespace tn::ui
