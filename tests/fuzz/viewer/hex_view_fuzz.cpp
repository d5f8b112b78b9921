// The hexadecimal view on random files and addresses: every dump line has the promised form
// (address, sixteen bytes in hexadecimal, the bytes as characters), the lines cover the file
// from the record holding the address to the end, Goto Address texts read back as the address
// they show, and caret positions stay inside the view.
#include "core/viewer/fixed_record_file.h"
#include "core/viewer/hex_dump.h"
#include "core/viewer/hex_listing.h"
#include "core/platform/log_sink.h"
#include "support/fuzz_support.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using tn::fuzz::Check;

namespace {

class CLines final : public tn::ILogSink {
public:
    void AppendLine(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

// The dump line of one record, written out the plain way.
std::string PlainDumpLine(std::int64_t record, std::string_view bytes, int width) {
    char address[40];
    std::snprintf(address, sizeof address, "%*" PRIX64 ": ", width,
                  static_cast<std::uint64_t>(record) * 16);
    std::string line = address;
    // Four groups of four bytes, each group's digits run together and followed by a space.
    for (std::size_t i = 0; i < 16; ++i) {
        char hex[3] = "  ";
        if (i < bytes.size())
            std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(bytes[i]));
        line += hex;
        if (i % 4 == 3)
            line += ' ';
    }
    line += ' ';
    for (char c : bytes)
        line += (static_cast<unsigned char>(c) & 0x7F) < 32 ? '.' : c;
    return line;
}

} // namespace

// Bytes 0 to 7: an address; the rest: the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t address = 0;
    if (size >= 8)
        std::memcpy(&address, data, 8);
    const std::string_view bytes(reinterpret_cast<const char*>(data) + std::min<std::size_t>(size, 8),
                                 size - std::min<std::size_t>(size, 8));
    const auto length = static_cast<std::int64_t>(bytes.size());
    const std::int64_t records = (length + 15) / 16;
    const int width = tn::HexAddressWidth(length);
    Check(width >= tn::kHexAddressDigits && width <= 16);

    tn::CFixedRecordFile file(tn::kHexRecordSize);
    Check(file.Open(tn::fuzz::WriteScratchFile("records", bytes), tn::RecordOpenMode::read, nullptr));
    Check(file.GetRecordCount() == records);
    CLines out;
    const std::int64_t written = tn::WriteDumpLines(file, address, -1, out);
    const tn::HexPosition at = tn::HexGotoPosition(address, records, width);
    Check(at.record >= 0 && (records == 0 ? at.record == 0 : at.record < records));
    Check(written == static_cast<std::int64_t>(out.lines.size()));
    Check(written == (records == 0 ? 0 : records - at.record));
    for (std::int64_t n = 0; n < written; ++n) {
        const std::int64_t record = at.record + n;
        const std::string_view piece = bytes.substr(static_cast<std::size_t>(record) * 16, 16);
        Check(out.lines[static_cast<std::size_t>(n)] == PlainDumpLine(record, piece, width));
        Check(out.lines[static_cast<std::size_t>(n)].size() <= tn::kDumpLineCapacity);
    }

    // The Goto Address field: what it shows reads back, and random text parses or names the
    // place it went wrong.
    const tn::HexAddressText shown = tn::ParseHexAddress(tn::FormatGotoAddressText(at.record));
    Check(shown.valid && shown.value == static_cast<std::uint64_t>(at.record) * 16);
    const std::string_view text = bytes.substr(0, tn::kGotoAddressFieldLimit);
    const tn::HexAddressText parsed = tn::ParseHexAddress(text);
    if (!parsed.valid)
        Check(parsed.errorPosition < text.size());

    const tn::HexPosition caret = tn::NormalizeHexPosition(
        {static_cast<std::int64_t>(address >> 8), static_cast<std::int8_t>(address & 0xFF)},
        records, width);
    Check(caret.column >= 0 && caret.column <= tn::HexLineLength(width));
    if (caret.record >= records)
        Check(caret.column == 0);
    file.Close();
    return 0;
}
