// The literal every match of a pattern holds, and a scan for it that lets the global search
// skip the lines without it before the matcher runs.
#pragma once

#include "core/search/compiled_regex.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tn {

// The longest run of literal bytes on the compiled code's main path (outside repeated and
// optional parts), as the code holds them: folded when the pattern folds case. Every match
// holds it; empty when the code has none.
std::string FindRequiredLiteral(const CompiledRegex& re);

class CPieceFilter {
public:
    // For `re`, whose first-byte map is built.
    explicit CPieceFilter(const CompiledRegex& re);

    // The first offset of `text` at which a match may hold its first byte, as
    // FindMatchCandidate tells: a piece of the text that ends before it cannot match.
    std::size_t FindCandidate(std::string_view text) const;

private:
    std::size_t FindLiteral(std::string_view text) const;
    bool LiteralAt(const char* at) const;

    const CompiledRegex& re_;
    std::string literal_; // two bytes or more, else the map's own scan is used
    const std::uint8_t* fold_;
    unsigned char first_[2]; // the literal's first and last byte in both cases
    unsigned char last_[2];
};

} // namespace tn
