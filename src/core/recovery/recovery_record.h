// The copy of an unsaved document that is kept for recovery: what it holds and its file form.
#pragma once

#include "core/editor/text_file.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tn {

struct RecoveryRecord {
    std::string name; // the full path, or the untitled name
    bool untitled = false;
    FileFormat format = kFormatDos;
    std::uint64_t caret = 0; // a byte offset into the text
    std::string text;        // in text-buffer form (CR LF)
    bool operator==(const RecoveryRecord&) const = default;
};

// The file form: a first line naming the form, "key=value" lines (the name with its control
// bytes and "%" written as %XX), an empty line, then the text, exactly as long as "length"
// says.
std::string EncodeRecoveryRecord(const RecoveryRecord& record);
// The header alone (up to and with the empty line), for a text of `length` bytes given apart.
std::string EncodeRecoveryHeader(const RecoveryRecord& record, std::uint64_t length);
// None when the bytes are not a whole record of this form, or name no document the program
// may open: the name of a file must be an absolute path, and no name may hold a NUL.
std::optional<RecoveryRecord> DecodeRecoveryRecord(std::string_view bytes);

// The most the header of a record (its lines up to the empty one) may take: a name of the
// longest path, every byte escaped, and the other keys.
inline constexpr std::size_t kMaxRecordHeader = 16 << 10;
// The whole size a record must have, read from its start (at least the header): none when the
// start holds no whole header of this form. Lets a reader check a record's size before it
// reads the rest.
std::optional<std::uint64_t> RecordSizeFromHeader(std::string_view start);

// The 1-based line of the record's caret, as the list of recoverable documents shows it.
std::size_t CaretLine(const RecoveryRecord& record);
// The part of `before` that differs from `after`, as [start, end) of `before` and the text of
// `after` to put there: what a recovered copy changes in the file it came from, so that the
// change is small and Undo goes back to the file's text.
struct TextChange {
    std::size_t start = 0;
    std::size_t end = 0;
    std::string_view replacement;
};
TextChange DifferingPart(std::string_view before, std::string_view after);

// The record as that list shows it: its name (marked when untitled; control bytes shown as
// \xHH) and the caret's line.
std::string DescribeRecord(const RecoveryRecord& record);

} // namespace tn
