// Matching of file names against patterns with "*" and "?".
#pragma once

#include <string_view>

namespace tn {

// True when `pattern` (one name component) matches `name`: "*" stands for any run of
// characters, "?" for exactly one character (a whole UTF-8 sequence where the name holds a
// valid one), every other byte for itself; case counts. "*.*" matches every name, including
// names without a dot.
bool MatchWildcard(std::string_view pattern, std::string_view name);

// True when `text` holds "*" or "?".
bool HasWildcards(std::string_view text);

} // namespace tn
