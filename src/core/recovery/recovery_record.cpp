// The copy of an unsaved document kept for recovery, and its file form.
#include "core/recovery/recovery_record.h"

#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <algorithm>
#include <charconv>

namespace tn {

namespace {

constexpr std::string_view kMagic = "Tarnel recovery 1";

std::string Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F || c == '%') {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

std::optional<std::uint64_t> Number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// The header's fields, and how many bytes the header takes.
struct Header {
    std::optional<std::string> name;
    std::optional<std::uint64_t> untitled, format, caret, length;
    std::size_t size = 0;
};

// None unless `bytes` starts with a whole header of this form.
std::optional<Header> ReadHeader(std::string_view bytes) {
    const std::size_t total = bytes.size();
    auto nextLine = [&bytes](std::string_view& line) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos)
            return false;
        line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        return true;
    };
    std::string_view line;
    if (!nextLine(line) || line != kMagic)
        return std::nullopt;
    Header header;
    bool ended = false;
    while (nextLine(line)) {
        if (line.empty()) {
            ended = true;
            break;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "name")
            header.name = Unescape(value);
        else if (key == "untitled")
            header.untitled = Number(value);
        else if (key == "format")
            header.format = Number(value);
        else if (key == "caret")
            header.caret = Number(value);
        else if (key == "length")
            header.length = Number(value);
        // Keys of a later form are passed over.
    }
    if (!ended || !header.length)
        return std::nullopt;
    header.size = total - bytes.size();
    return header;
}

// A name the program may open: a file's is absolute, and none holds a NUL (which would end
// it early for the system, naming another file).
bool IsOfferedName(const std::string& name, bool untitled) {
    return !name.empty() && name.find('\0') == std::string::npos && (untitled || name[0] == '/');
}

// The name as a list shows it: a control byte (a line break, an escape that would drive a
// terminal) as \xHH, so that what is shown is what the name holds.
std::string ShownName(std::string_view name) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : name) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::optional<std::uint64_t> RecordSizeFromHeader(std::string_view start) {
    const std::optional<Header> header = ReadHeader(start.substr(0, kMaxRecordHeader));
    if (!header || *header->length > UINT64_MAX - header->size)
        return std::nullopt;
    return header->size + *header->length;
}

std::string EncodeRecoveryHeader(const RecoveryRecord& record, std::uint64_t length) {
    std::string out(kMagic);
    out += "\nname=" + Escape(record.name);
    out += "\nuntitled=" + std::string(record.untitled ? "1" : "0");
    out += "\nformat=" + std::to_string(static_cast<int>(record.format));
    out += "\ncaret=" + std::to_string(record.caret);
    out += "\nlength=" + std::to_string(length);
    out += "\n\n";
    return out;
}

std::string EncodeRecoveryRecord(const RecoveryRecord& record) {
    return EncodeRecoveryHeader(record, record.text.size()) + record.text;
}

std::optional<RecoveryRecord> DecodeRecoveryRecord(std::string_view bytes) {
    const std::optional<Header> header = ReadHeader(bytes);
    if (!header)
        return std::nullopt;
    const std::string_view text = bytes.substr(header->size);
    if (!header->name || !header->untitled || *header->untitled > 1 || !header->format ||
        *header->format > kFormatMac || !header->caret || *header->length != text.size() ||
        !IsOfferedName(*header->name, *header->untitled == 1))
        return std::nullopt;
    RecoveryRecord record;
    record.name = std::move(*header->name);
    record.untitled = *header->untitled == 1;
    record.format = static_cast<FileFormat>(*header->format);
    record.text.assign(text);
    record.caret = std::min<std::uint64_t>(*header->caret, record.text.size());
    return record;
}

std::size_t CaretLine(const RecoveryRecord& record) {
    const std::string_view before = std::string_view(record.text).substr(0, record.caret);
    return 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
}

TextChange DifferingPart(std::string_view before, std::string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    return {prefix, before.size() - suffix, after.substr(prefix, after.size() - prefix - suffix)};
}

std::string DescribeRecord(const RecoveryRecord& record) {
    return FormatBounded(
        kMessageBufferSize,
        LoadString(record.untitled ? str::kRecoveryUntitledItem : str::kRecoveryItem).c_str(),
        ShownName(record.name).c_str(), static_cast<unsigned long>(CaretLine(record)));
}

} // namespace tn
