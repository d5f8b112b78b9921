// A line of a comparison window and the line identity: two 16-bit hashes and a length bucket.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace tn {

// Lines are read in pieces of at most this many bytes; each piece counts as a line.
inline constexpr int kComparePieceLength = 127;
// Lines are kept in lists by length; a length above the last bucket counts as the last.
inline constexpr int kCompareBuckets = 80;

inline constexpr int CompareBucket(int length) {
    return std::min(length, kCompareBuckets - 1);
}

struct LineHashes {
    std::uint16_t hash1 = 0;
    std::uint16_t hash2 = 0;
};

// Both hashes over the bytes of a piece as read, its LF included; each byte is taken as a
// signed value. Hash 1 is rotated left by one bit before each byte is added; hash 2 is the
// XOR of the bytes.
inline LineHashes HashCompareLine(const char* bytes, std::size_t count) {
    std::uint16_t hash1 = 0;
    std::uint16_t hash2 = 0;
    for (std::size_t i = 0; i < count; ++i) {
        auto value = static_cast<std::uint16_t>(
            static_cast<std::int16_t>(static_cast<signed char>(bytes[i])));
        hash1 = static_cast<std::uint16_t>(((hash1 << 1) | (hash1 >> 15)) + value);
        hash2 = static_cast<std::uint16_t>(hash2 ^ value);
    }
    return {hash1, hash2};
}

// What makes two lines equal: the same bucket and both hashes equal. The texts are never
// compared.
inline constexpr std::uint64_t CompareKey(int length, LineHashes hashes) {
    return static_cast<std::uint64_t>(CompareBucket(length)) << 32 |
           static_cast<std::uint64_t>(hashes.hash1) << 16 | hashes.hash2;
}

struct CompareLine {
    std::int64_t number = 0;
    // The number of the next window line with the same key, 0 when there is none.
    std::int64_t nextSameKey = 0;
    LineHashes hashes;
    std::uint8_t length = 0; // without the LF
    char text[kComparePieceLength];

    std::uint64_t Key() const { return CompareKey(length, hashes); }
};

} // namespace tn
