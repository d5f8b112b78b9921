// The match attempts of one search: plain backtracking first, then with the search's memo of
// failed states once the attempts have backtracked a lot.
#pragma once

#include "core/search/compiled_regex.h"
#include "core/search/regex_memo.h"

#include <cstdint>

namespace tn::regex {

// What the attempts of one search share.
struct MatchSession {
    MatchMemo memo;
    bool memoOn = false;
    bool memoRefused = false;  // the pattern cannot use a memo: the backtrack limit holds
    std::int64_t plainBacktracks = 0; // spent by this search's attempts before the memo
};

// MatchRegexAt within `session`.
std::int64_t MatchInSession(CompiledRegex& re, const char* text, std::int64_t size,
                            std::int64_t position, MatchSpans* spans, MatchSession& session);

} // namespace tn::regex
