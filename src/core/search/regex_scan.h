// Fast scans over text for the search: bytes of a set, one of two bytes, a literal prefix.
#pragma once

#include "core/search/compiled_regex.h"

#include <cstdint>

namespace tn::regex {

// Each returns the first offset in [from, to) holding what is looked for, or `to`.
std::int64_t FindByte(const std::uint8_t* text, std::int64_t from, std::int64_t to,
                      std::uint8_t byte);
std::int64_t FindEitherByte(const std::uint8_t* text, std::int64_t from, std::int64_t to,
                            std::uint8_t a, std::uint8_t b);
std::int64_t FindAccepted(const RegexSearchHints& hints, const std::uint8_t* text,
                          std::int64_t from, std::int64_t to);

// Whether `prefix` (folded through `fold`) stands at `at`, within `size`.
bool PrefixAt(const RegexSearchHints& hints, const std::uint8_t* fold, const std::uint8_t* text,
              std::int64_t size, std::int64_t at);

// The first offset in [from, to) where the hints' prefix stands in full, or `to`.
std::int64_t FindPrefix(const RegexSearchHints& hints, const std::uint8_t* fold,
                        const std::uint8_t* text, std::int64_t size, std::int64_t from,
                        std::int64_t to);

// Each returns the last offset in [from, to) holding one of the two bytes, or -1.
std::int64_t FindLastEitherByte(const std::uint8_t* text, std::int64_t from, std::int64_t to,
                                std::uint8_t a, std::uint8_t b);

// How common byte `c` (in both cases when folding) is in source text: higher for more common.
int ByteScore(std::uint8_t c, bool folding);

// Chooses the byte of the prefix to scan for: the one least frequent in source text.
void ChoosePrefixScanByte(RegexSearchHints& hints, bool folding);

} // namespace tn::regex
