// The regular-expression engine: compiled patterns, match spans, compiling and searching.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

namespace regex {
struct MatchSession;
}

// What the searches of one compiled pattern reuse: the memo's layout and storage and the
// attempts' scratch. A copy starts empty, since a copy of a pattern serves another thread.
class RegexScratch {
public:
    RegexScratch();
    ~RegexScratch();
    RegexScratch(const RegexScratch&);
    RegexScratch& operator=(const RegexScratch&);

    // Ready for a new search of the same code, which may backtrack `budget` times in all.
    regex::MatchSession& BeginSearch(std::int64_t budget);
    // The code changed.
    void Forget();

private:
    std::unique_ptr<regex::MatchSession> session_;
};

// Results of CompileRegex.
enum CompileError : int {
    kRegexOk = 0,
    kRegexNoMemory = 1,
    kRegexInvalid = 2,
    kRegexTooComplex = 3,
    kRegexUnmatchedOpen = 4,
    kRegexUnmatchedClose = 5,
};

// Compiled code never grows past this many bytes.
inline constexpr std::int32_t kMaxRegexCode = 16384;
// The code block callers start a pattern with.
inline constexpr std::int32_t kRegexInitialCode = 40;

// Shortcuts SearchRegex takes where they cannot change a result; worked out together with the
// first-byte map from the start of the code.
struct RegexSearchHints {
    // Every match starts at a line start (offset 0 or after an LF).
    bool lineStart = false;
    // Every match starts with these bytes (folded when the pattern folds case).
    std::string prefix;
    // The prefix byte scanned for first (the rarest), in both cases when folding.
    int scanIndex = 0;
    std::uint8_t scanA = 0;
    std::uint8_t scanB = 0;
    // The raw text bytes a match may begin with, and how many there are; `acceptUsable` when
    // they can be relied on: from the first-byte map unless its emptyMatch is 1, else from
    // following every branch of the code when that shows no match can be empty.
    bool acceptUsable = false;
    std::array<std::uint8_t, 256> accept{};
    int acceptCount = 0;
    std::uint8_t acceptByte = 0; // the one accepted byte when acceptCount is 1
    // A loop inside the body of another, without back-references: plain backtracking may be
    // exponential, so a search that needs no groups remembers failed states from the start.
    bool nestedLoops = false;
    // The code holds a PushAlternative: attempts may backtrack, and are worth sparing.
    bool branches = false;
    // A byte every match holds (a literal outside every optional or repeated part), in its
    // two cases when folding: no match begins after the last of them.
    bool hasRequired = false;
    std::uint8_t requiredA = 0;
    std::uint8_t requiredB = 0;
};

// One compiled pattern. Matching rewrites the code (each loop decides its form on its first
// run), so a compiled pattern is never used by two searches at once: copy it per thread.
struct CompiledRegex {
    std::vector<std::uint8_t> code = std::vector<std::uint8_t>(kRegexInitialCode);
    std::int32_t capacity = kRegexInitialCode; // bytes held by `code`; 0: none yet
    std::int32_t used = 0;
    std::uint8_t caseFold = 0; // set by the caller before compiling
    std::uint8_t hasLineStart = 0;
    const std::uint8_t* foldTable = nullptr;
    std::array<std::uint8_t, 256> firstByteMap{};
    std::uint8_t firstByteMapValid = 0;
    // 0: every match begins with a byte of the map; 2: besides, an empty match is possible at a
    // line end; 1: the map cannot be relied on.
    std::uint8_t emptyMatch = 0;
    RegexSearchHints hints;
    // Backtracks one match attempt may take before it counts as out of backtracking space, as
    // a full stack does. Only patterns with back-references are held to it: the others
    // remember the states that failed, which bounds their work (see regex_memo.h), unless the
    // text is too long for the memo to cover.
    std::int64_t maxBacktracks = 1 << 24;
    // Backtracks all the limited attempts of one search may take together (a search covers
    // one line or one piece of text): past it the search gives up as a single attempt does,
    // so that a pattern that backtracks at every position of a line costs no more than one
    // attempt that does. Attempts the memo bounds are not counted.
    std::int64_t searchBacktracks = 1 << 24;
    // Backtracks a search's plain attempts may take in all before the search turns to the
    // memo: few patterns get there, and those that do may well backtrack exponentially.
    std::int64_t memoAfter = 256;
    RegexScratch scratch;
};

// Offsets from the start of the searched text; index 0 is the whole match, 1-9 the groups.
// A group that recorded no end holds -1 in both.
struct MatchSpans {
    std::array<std::int64_t, 10> start{};
    std::array<std::int64_t, 10> end{};
};

// Compiles `pattern` into `re` (whose caseFold the caller has set); returns a CompileError.
int CompileRegex(std::string_view pattern, CompiledRegex& re);

// Fills firstByteMap, emptyMatch and the search hints; sets firstByteMapValid.
void BuildFirstByteMap(CompiledRegex& re);

// Searches from `start` over `range` positions: forward it tries start .. start + range - 1,
// and start + range when an empty match at a line end is possible and the map's scan ran out
// there; backward start down to start + range + 1, and 0 as well when range is -start. Only
// where a match begins is bounded. Returns where the first match begins, -1 for none, -2 when
// a match attempt ran out of backtracking space.
std::int64_t SearchRegex(CompiledRegex& re, const char* text, std::int64_t size, std::int64_t start,
                         std::int64_t range, MatchSpans* spans);

// The length of the match beginning exactly at `position` (0 for an empty one), -1 for none,
// -2 when backtracking space ran out. With `budget`, the attempt takes its backtracks from it
// (and gives up when it runs out) instead of from a search budget of its own: how a caller
// that tries many positions of one piece of text holds them all to one budget.
std::int64_t MatchRegexAt(CompiledRegex& re, const char* text, std::int64_t size,
                          std::int64_t position, MatchSpans* spans,
                          std::int64_t* budget = nullptr);

// The first offset of `text` at which a match of `re` (whose map is built) may begin: a piece
// of the text searched on its own that ends before this offset cannot match. 0 when the map
// cannot tell.
std::int64_t FindMatchCandidate(const CompiledRegex& re, const char* text, std::int64_t size);

// The message for a compile error code 1 to 5 ("" for 0).
std::string CompileErrorText(int error);

// The pattern a search compiles: with wholeWord, "\<" + text + "\>".
std::string WrapPattern(std::string_view text, bool wholeWord);

// Compiles the search pattern of `text` as the find and search commands take it (case folded
// unless matchCase, wrapped for wholeWord) into `re`, with its first-byte map built; returns a
// CompileError, CompileErrorText giving its message.
int CompileSearchPattern(std::string_view text, bool matchCase, bool wholeWord, CompiledRegex& re);

} // namespace tn
