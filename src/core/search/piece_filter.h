// The literal every match of a pattern holds, and a scan for it that lets the global search
// skip the lines without it before the matcher runs.
#pragma once

#include "core/search/compiled_regex.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tn {

// The longest run of literal bytes on the compiled code's main path (outside repeated and
// optional parts), as the code holds them: folded when the pattern folds case. Every match
// holds it; empty when the code has none.
std::string FindRequiredLiteral(const CompiledRegex& re);

// The same with where its first Literal instruction stands in the code (-1 when empty).
std::string FindRequiredLiteral(const CompiledRegex& re, int& at);

class CPieceFilter {
public:
    // For `re`, whose first-byte map is built.
    explicit CPieceFilter(const CompiledRegex& re);

    // The first offset of `text` at which a match may hold its first byte, as
    // FindMatchCandidate tells: a piece of the text that ends before it cannot match.
    std::size_t FindCandidate(std::string_view text) const;

    // The first offset of `line` (a whole line) at which a match may begin when `candidate` is
    // the first offset FindCandidate gives in it: a match holds the literal, and before its
    // first occurrence only bytes the code before the literal may take; 0 when not known.
    std::size_t EarliestStart(std::string_view line, std::size_t candidate) const;

private:
    void FindLeadingBytes(int literalAt);
    std::size_t FindLiteral(std::string_view text) const;
    bool LiteralAt(const char* at) const;

    const CompiledRegex& re_;
    std::string literal_; // two bytes or more, else the map's own scan is used
    const std::uint8_t* fold_;
    unsigned char first_[2]; // the literal's first and last byte in both cases
    unsigned char last_[2];
    bool leadingKnown_ = false; // leading_ holds the bytes a match may have before the literal
    std::array<bool, 256> leading_{};
};

} // namespace tn
