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
    bool memoRefused = false;         // the pattern cannot use a memo: the backtrack limit holds
    std::int64_t plainBacktracks = 0; // spent by this search's attempts before the memo
    bool plainHitLimit = false; // the last plain attempt was held to the pattern's own limit
    std::int64_t budgetLeft = 0; // of the search's backtracks (CompiledRegex::searchBacktracks)
};

// What a plain attempt returns when it has used up its share of backtracks before the memo.
inline constexpr std::int64_t kOverBudget = -3;

// A plain attempt of a pattern without alternatives, which never backtracks.
std::int64_t AttemptWithoutBranches(CompiledRegex& re, const char* text, std::int64_t size,
                                    std::int64_t position, MatchSpans* spans,
                                    MatchSession& session);

// A plain attempt within the search's share of backtracks: the match length, -1, -2 (out of
// stack), or kOverBudget.
std::int64_t PlainFirstAttempt(CompiledRegex& re, const char* text, std::int64_t size,
                               std::int64_t position, MatchSpans* spans, MatchSession& session);
// Every other case: the memo, a pattern held to its limit, a plain attempt over its share.
std::int64_t MatchAfterPlain(CompiledRegex& re, const char* text, std::int64_t size,
                             std::int64_t position, MatchSpans* spans, MatchSession& session);

// MatchRegexAt within `session`.
inline std::int64_t MatchInSession(CompiledRegex& re, const char* text, std::int64_t size,
                                   std::int64_t position, MatchSpans* spans,
                                   MatchSession& session) {
    bool plainFirst = !session.memoOn && !session.memoRefused &&
                      (spans || !re.hints.nestedLoops || !re.firstByteMapValid);
    if (plainFirst && size >= 0 && position >= 0 && position <= size) {
        std::int64_t length = PlainFirstAttempt(re, text, size, position, spans, session);
        if (length != kOverBudget)
            return length;
    }
    return MatchAfterPlain(re, text, size, position, spans, session);
}

} // namespace tn::regex
