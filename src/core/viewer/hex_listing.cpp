// The dump of a range of records.
#include "core/viewer/hex_listing.h"

#include "core/viewer/hex_dump.h"

#include <string_view>

namespace tn {

std::int64_t WriteDumpLines(CFixedRecordFile& file, std::uint64_t address, std::int64_t maxLines,
                            ILogSink& out) {
    std::int64_t record = HexGotoPosition(address, file.GetRecordCount()).record;
    int width = HexAddressWidth(file.GetFileLength());
    if (file.SeekRecord(record) != record)
        return 0;
    std::int64_t written = 0;
    char bytes[kHexRecordSize];
    char line[kDumpLineCapacity];
    while (maxLines < 0 || written < maxLines) {
        int count = file.ReadRecord(bytes, kHexRecordSize);
        if (count <= 0)
            break;
        std::size_t length = FormatDumpLine(
            line, record++, reinterpret_cast<const unsigned char*>(bytes), count, width);
        out.AppendLine(std::string_view(line, length));
        ++written;
    }
    return written;
}

} // namespace tn
