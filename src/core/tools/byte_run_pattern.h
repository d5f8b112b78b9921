// Patterns that take nothing but a run of bytes of one class, such as the default filter of
// Extract Strings: their matches are found by counting the run instead of by the matcher.
#pragma once

#include "core/search/compiled_regex.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tn {

// A pattern of `count` copies of one single-byte element (a bracket set, its negation or
// "."), optionally followed by that element under "*" or "+" (`repeated`): at a position
// where `run` bytes of the class follow, it matches `repeated ? run : count` bytes when run
// reaches `least`, and nowhere else.
struct ByteRunPattern {
    std::array<bool, 256> member{}; // the raw text bytes the element takes
    std::size_t count = 0;
    std::size_t least = 0; // count, or count + 1 under "+"
    bool repeated = false;
};

// The pattern's shape when its code is one of these (before or after it has run), else none.
std::optional<ByteRunPattern> FindByteRunPattern(const CompiledRegex& re);

} // namespace tn
