// Byte-text helpers that never split a UTF-8 sequence.
#include "core/files/utf8_text.h"

#include <cstdint>
#include <cstring>

namespace tn {

namespace {

bool ByteInRange(std::string_view text, std::size_t pos, unsigned char low, unsigned char high) {
    if (pos >= text.size())
        return false;
    unsigned char c = static_cast<unsigned char>(text[pos]);
    return c >= low && c <= high;
}

} // namespace

std::size_t Utf8SequenceLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size())
        return 0;
    unsigned char lead = static_cast<unsigned char>(text[pos]);
    // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!ByteInRange(text, pos + 1, low, high))
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (!ByteInRange(text, pos + k, 0x80, 0xBF))
            return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Runs of ASCII go eight bytes at a time.
        if (text.size() - pos >= 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + pos, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                pos += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, pos);
        if (length == 0)
            return false;
        pos += length;
    }
    return true;
}

std::size_t Utf8CharLength(std::string_view text, std::size_t pos) {
    std::size_t length = Utf8SequenceLength(text, pos);
    return length ? length : 1;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < text.size()) {
        std::size_t next = end + Utf8CharLength(text, end);
        if (next > maxBytes)
            break;
        end = next;
    }
    return text.substr(0, end);
}

std::string_view Utf8FirstChars(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < count && end < text.size(); ++i)
        end += Utf8CharLength(text, end);
    return text.substr(0, end);
}

} // namespace tn
