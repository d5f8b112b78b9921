// Upper and lower case of whole characters.
#include "core/editor/case_mapping.h"

#include "core/editor/char_classes.h"

#include <iterator>

namespace tn {

namespace {

// Upper case [upper, upper + count) has lower case [lower, lower + count).
struct OffsetRange {
    char32_t upper, lower, count;
};

constexpr OffsetRange kOffsetRanges[] = {
    {0x00C0, 0x00E0, 0x17}, {0x00D8, 0x00F8, 0x07}, {0x0178, 0x00FF, 1},    {0x0386, 0x03AC, 1},
    {0x0388, 0x03AD, 3},    {0x038C, 0x03CC, 1},    {0x038E, 0x03CD, 2},    {0x0391, 0x03B1, 0x11},
    {0x03A3, 0x03C3, 9},    {0x0400, 0x0450, 0x10}, {0x0410, 0x0430, 0x20}, {0x04C0, 0x04CF, 1},
    {0x0531, 0x0561, 0x26}, {0xFF21, 0xFF41, 0x1A},
};

// Pairs over [first, last]: upper case at even code points when `upperEven`, else at odd.
struct PairRange {
    char32_t first, last;
    bool upperEven;
};

constexpr PairRange kPairRanges[] = {
    {0x0100, 0x012F, true}, {0x0132, 0x0137, true},  {0x0139, 0x0148, false},
    {0x014A, 0x0177, true}, {0x0179, 0x017E, false}, {0x0460, 0x0481, true},
    {0x048A, 0x04BF, true}, {0x04C1, 0x04CE, false}, {0x04D0, 0x052F, true},
    {0x1E00, 0x1E95, true}, {0x1EA0, 0x1EFF, true},
};

char32_t MapCase(char32_t c, bool upper) {
    if (c < 0x80) {
        if (upper && c >= 'a' && c <= 'z')
            return c - 32;
        if (!upper && c >= 'A' && c <= 'Z')
            return c + 32;
        return c;
    }
    if (upper && c == 0x03C2) // final sigma
        return 0x03A3;
    for (const OffsetRange& r : kOffsetRanges) {
        char32_t from = upper ? r.lower : r.upper;
        if (c >= from && c < from + r.count)
            return c - from + (upper ? r.upper : r.lower);
    }
    for (const PairRange& r : kPairRanges) {
        if (c < r.first || c > r.last)
            continue;
        bool isUpper = ((c & 1) == 0) == r.upperEven;
        if (upper && !isUpper)
            return c - 1;
        if (!upper && isUpper)
            return c + 1;
        return c;
    }
    return c;
}

char32_t Decode(const char* p, std::size_t length) {
    static constexpr unsigned char kLeadMask[] = {0, 0, 0x1F, 0x0F, 0x07};
    char32_t c = static_cast<unsigned char>(p[0]) & kLeadMask[length];
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(p[k]) & 0x3F);
    return c;
}

std::size_t EncodedLength(char32_t c) {
    return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
}

void Encode(char32_t c, std::size_t length, char* out) {
    static constexpr unsigned char kLeadBits[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (std::size_t k = length - 1; k > 0; --k) {
        out[k] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    out[0] = static_cast<char>(kLeadBits[length] | c);
}

void MapText(std::string& text, bool upper) {
    for (std::size_t p = 0; p < text.size();) {
        unsigned char b = static_cast<unsigned char>(text[p]);
        if (b < 0x80) {
            if (upper ? (b >= 'a' && b <= 'z') : (b >= 'A' && b <= 'Z'))
                text[p] = static_cast<char>(b ^ 0x20);
            ++p;
            continue;
        }
        std::size_t length = Utf8SequenceLength(text, p);
        if (length == 0) {
            ++p;
            continue;
        }
        char32_t mapped = MapCase(Decode(&text[p], length), upper);
        if (EncodedLength(mapped) == length)
            Encode(mapped, length, &text[p]);
        p += length;
    }
}

} // namespace

char32_t ToUpperChar(char32_t c) {
    return MapCase(c, true);
}
char32_t ToLowerChar(char32_t c) {
    return MapCase(c, false);
}

void ToUpperText(std::string& text) {
    MapText(text, true);
}
void ToLowerText(std::string& text) {
    MapText(text, false);
}

std::string UpperCased(std::string_view text) {
    std::string result(text);
    ToUpperText(result);
    return result;
}

std::string LowerCased(std::string_view text) {
    std::string result(text);
    ToLowerText(result);
    return result;
}

} // namespace tn
