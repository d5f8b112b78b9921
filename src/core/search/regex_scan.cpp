// Fast scans over text for the search: bytes of a set, one of two bytes, a literal prefix.
#include "core/search/regex_scan.h"
#include "core/search/regex_code.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tn::regex {
namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighs = 0x8080808080808080ull;

// Nonzero exactly when some byte of `v` is zero.
inline std::uint64_t HasZeroByte(std::uint64_t v) {
    return (v - kOnes) & ~v & kHighs;
}

// How common each byte is in source text, higher for more common; a rough guide only.
constexpr std::array<int, 256> MakeFrequencyTable() {
    std::array<int, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[c] = c >= 0x80 ? 8 : 4;
    const char* lower = "etaoinsrhldcumfpgwybvkxjqz";
    for (int i = 0; lower[i] != 0; ++i) {
        table[static_cast<unsigned char>(lower[i])] = 220 - i * 6;
        table[static_cast<unsigned char>(lower[i] - 32)] = 120 - i * 3;
    }
    for (int c = '0'; c <= '9'; ++c)
        table[c] = 110;
    const char* common = " \t\n\r(),;.*/_=";
    for (int i = 0; common[i] != 0; ++i)
        table[static_cast<unsigned char>(common[i])] = 230 - i;
    const char* middle = "-+<>&:\"'[]{}#";
    for (int i = 0; middle[i] != 0; ++i)
        table[static_cast<unsigned char>(middle[i])] = 100 - i;
    const char* rare = "!%|?\\^~@$`";
    for (int i = 0; rare[i] != 0; ++i)
        table[static_cast<unsigned char>(rare[i])] = 30 - i;
    return table;
}

constexpr std::array<int, 256> kFrequency = MakeFrequencyTable();

} // namespace

std::int64_t FindByte(const std::uint8_t* text, std::int64_t from, std::int64_t to,
                      std::uint8_t byte) {
    if (from >= to)
        return to;
    const void* hit = std::memchr(text + from, byte, static_cast<std::size_t>(to - from));
    return hit ? static_cast<const std::uint8_t*>(hit) - text : to;
}

std::int64_t FindEitherByte(const std::uint8_t* text, std::int64_t from, std::int64_t to,
                            std::uint8_t a, std::uint8_t b) {
    if (a == b)
        return FindByte(text, from, to, a);
    const std::uint64_t wordA = kOnes * a;
    const std::uint64_t wordB = kOnes * b;
    std::int64_t p = from;
    for (; p + 8 <= to; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + p, sizeof word);
        if (HasZeroByte(word ^ wordA) | HasZeroByte(word ^ wordB))
            break;
    }
    for (; p < to; ++p)
        if (text[p] == a || text[p] == b)
            return p;
    return to;
}

std::int64_t FindAccepted(const RegexSearchHints& hints, const std::uint8_t* text,
                          std::int64_t from, std::int64_t to) {
    if (hints.acceptCount == 0)
        return std::max(from, to);
    if (hints.acceptCount == 1)
        return FindByte(text, from, to, hints.acceptByte);
    const std::uint8_t* accept = hints.accept.data();
    std::int64_t p = from;
    for (; p + 4 <= to; p += 4)
        if (accept[text[p]] | accept[text[p + 1]] | accept[text[p + 2]] | accept[text[p + 3]])
            break;
    for (; p < to; ++p)
        if (accept[text[p]])
            return p;
    return std::max(from, to);
}

bool PrefixAt(const RegexSearchHints& hints, const std::uint8_t* fold, const std::uint8_t* text,
              std::int64_t size, std::int64_t at) {
    const auto* prefix = reinterpret_cast<const std::uint8_t*>(hints.prefix.data());
    auto length = static_cast<std::int64_t>(hints.prefix.size());
    if (size - at < length)
        return false;
    if (fold == kIdentityTable.data())
        return std::memcmp(text + at, prefix, static_cast<std::size_t>(length)) == 0;
    for (std::int64_t i = 0; i < length; ++i)
        if (fold[text[at + i]] != prefix[i])
            return false;
    return true;
}

std::int64_t FindPrefix(const RegexSearchHints& hints, const std::uint8_t* fold,
                        const std::uint8_t* text, std::int64_t size, std::int64_t from,
                        std::int64_t to) {
    auto length = static_cast<std::int64_t>(hints.prefix.size());
    std::int64_t last = std::min(to, size - length + 1); // occurrences must fit in the text
    std::int64_t k = hints.scanIndex;
    for (std::int64_t p = from; p < last;) {
        std::int64_t hit = FindEitherByte(text, p + k, last + k, hints.scanA, hints.scanB);
        if (hit >= last + k)
            break;
        p = hit - k;
        if (PrefixAt(hints, fold, text, size, p))
            return p;
        ++p;
    }
    return std::max(from, to);
}

std::int64_t FindLastEitherByte(const std::uint8_t* text, std::int64_t from, std::int64_t to,
                                std::uint8_t a, std::uint8_t b) {
    if (from >= to)
        return -1;
    auto length = static_cast<std::size_t>(to - from);
    const void* hitA = memrchr(text + from, a, length);
    const void* hitB = a == b ? nullptr : memrchr(text + from, b, length);
    const auto* last =
        std::max(static_cast<const std::uint8_t*>(hitA), static_cast<const std::uint8_t*>(hitB));
    return last ? last - text : -1;
}

int ByteScore(std::uint8_t c, bool folding) {
    bool letter = folding && c >= 'A' && c <= 'Z';
    return letter ? kFrequency[c + 32] + kFrequency[c] : kFrequency[c];
}

void ChoosePrefixScanByte(RegexSearchHints& hints, bool folding) {
    int best = 0;
    int bestScore = 1 << 30;
    for (std::size_t i = 0; i < hints.prefix.size(); ++i) {
        auto c = static_cast<std::uint8_t>(hints.prefix[i]);
        int score = ByteScore(c, folding);
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    auto c = static_cast<std::uint8_t>(hints.prefix.empty() ? 0 : hints.prefix[best]);
    hints.scanIndex = best;
    hints.scanA = c;
    hints.scanB = folding && c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c + 32) : c;
}

} // namespace tn::regex
