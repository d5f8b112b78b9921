// The hexadecimal view's records over the dump lines of the viewer core.
#include "ui/viewer/hex_record_layout.h"

namespace tn::ui {

CHexRecordLayout::CHexRecordLayout(std::int64_t fileLength)
    : recordCount_(fileLength / kHexRecordSize + (fileLength % kHexRecordSize != 0 ? 1 : 0)),
      addressWidth_(HexAddressWidth(fileLength)) {}

void CHexRecordLayout::Normalize(RecordPosition& position, bool /*left*/) const {
    HexPosition hex =
        NormalizeHexPosition({position.record, position.column}, recordCount_, addressWidth_);
    position.record = hex.record;
    position.column = static_cast<int>(hex.column);
}

std::size_t CHexRecordLayout::ReadLine(CRecordFile& file, char* out) {
    unsigned char bytes[kHexRecordSize];
    std::int64_t record = file.GetCurrentRecord();
    int count = file.ReadRecord(reinterpret_cast<char*>(bytes), kHexRecordSize);
    return FormatDumpLine(out, record, bytes, count, addressWidth_);
}

RecordPosition CHexRecordLayout::GotoTarget(std::uint64_t address) const {
    HexPosition hex = HexGotoPosition(address, recordCount_, addressWidth_);
    return {hex.record, static_cast<int>(hex.column)};
}

} // namespace tn::ui
