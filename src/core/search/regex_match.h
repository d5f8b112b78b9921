// The match attempts of one search: plain backtracking first, then with the search's memo of
// failed states once the attempts have backtracked a lot.
#pragma once

#include "core/search/compiled_regex.h"
#include "core/search/regex_backtrack_stack.h"
#include "core/search/regex_memo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tn::regex {

// A remembered state whose exploration is under way: its key, the stack height when it began,
// and the first push number of its own entries.
struct PendingState {
    std::int64_t key;
    int height;
    std::int64_t seq;
};

// What the attempts of one search share; the memo is made when first needed.
struct MatchSession {
    std::unique_ptr<MatchMemo> memo;
    StackScratch stack;
    std::vector<PendingState> pending;
    bool memoOn = false;
    bool memoRefused = false;  // the pattern cannot use a memo: the backtrack limit holds
    std::int64_t plainBacktracks = 0; // spent by this search's attempts before the memo
};

// MatchRegexAt within `session`.
std::int64_t MatchInSession(CompiledRegex& re, const char* text, std::int64_t size,
                            std::int64_t position, MatchSpans* spans, MatchSession& session);

} // namespace tn::regex
