// The recovery record on random bytes: what decodes is a record the program may offer (a name
// that is an absolute path or an untitled name, without NUL; the caret inside the text), it
// encodes back into bytes that decode the same, and its description shows no control byte.
#include "core/recovery/recovery_record.h"
#include "support/fuzz_support.h"

#include <cstdint>
#include <string>
#include <string_view>

using tn::fuzz::Check;

namespace {

void CheckOffered(const tn::RecoveryRecord& record) {
    Check(!record.name.empty() && record.name.find('\0') == std::string::npos);
    Check(record.untitled || record.name.front() == '/');
    Check(record.caret <= record.text.size());
    Check(record.format >= tn::kFormatDos && record.format <= tn::kFormatMac);
    for (char c : tn::DescribeRecord(record))
        Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (auto record = tn::DecodeRecoveryRecord(bytes)) {
        CheckOffered(*record);
        Check(tn::DecodeRecoveryRecord(tn::EncodeRecoveryRecord(*record)) == record);
    }
    // A record made of the bytes (name up to the first newline, the rest the text) survives
    // its own form whenever it may be offered at all.
    tn::RecoveryRecord made;
    const std::size_t split = bytes.find('\n');
    made.name = std::string(bytes.substr(0, split));
    made.untitled = size > 0 && (data[0] & 1);
    made.format = static_cast<tn::FileFormat>(size % 3);
    made.text = split == std::string_view::npos ? "" : std::string(bytes.substr(split + 1));
    made.caret = made.text.size() / 2;
    const auto back = tn::DecodeRecoveryRecord(tn::EncodeRecoveryRecord(made));
    const bool offered = !made.name.empty() && made.name.find('\0') == std::string::npos &&
                         (made.untitled || made.name.front() == '/');
    Check(back.has_value() == offered);
    if (back) {
        Check(*back == made);
        CheckOffered(*back);
    }
    const tn::TextChange change = tn::DifferingPart(made.name, made.text);
    Check(change.start <= change.end && change.end <= made.name.size());
    std::string patched = made.name;
    patched.replace(change.start, change.end - change.start, change.replacement);
    Check(patched == made.text);
    return 0;
}
