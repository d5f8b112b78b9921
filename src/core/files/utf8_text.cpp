// Byte-text helpers that never split a UTF-8 sequence.
#include "core/files/utf8_text.h"

#include <algorithm>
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

namespace {

// The length a sequence with this lead byte claims; 1 for any other byte.
std::size_t ClaimedLength(unsigned char lead) {
    return lead >= 0xF0 && lead <= 0xF7 ? 4
           : lead >= 0xE0               ? (lead <= 0xEF ? 3 : 1)
           : lead >= 0xC0               ? 2
                                        : 1;
}

} // namespace

void CUtf8Check::Feed(std::string_view piece) {
    if (!valid_)
        return;
    if (!tail_.empty()) {
        const std::size_t wanted = ClaimedLength(static_cast<unsigned char>(tail_[0]));
        const std::size_t taken = std::min(wanted - tail_.size(), piece.size());
        tail_.append(piece.substr(0, taken));
        piece.remove_prefix(taken);
        if (tail_.size() < wanted)
            return;
        valid_ = IsValidUtf8(tail_);
        tail_.clear();
        if (!valid_)
            return;
    }
    // A lead byte among the last three whose sequence runs past the end waits for the next
    // piece.
    std::size_t whole = piece.size();
    for (std::size_t back = 1; back <= 3 && back <= piece.size(); ++back) {
        const auto c = static_cast<unsigned char>(piece[piece.size() - back]);
        if (c < 0x80)
            break;
        if (c >= 0xC0) {
            if (ClaimedLength(c) > back)
                whole = piece.size() - back;
            break;
        }
    }
    valid_ = IsValidUtf8(piece.substr(0, whole));
    if (valid_)
        tail_.assign(piece.substr(whole));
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
