// SearchRegex: slides over the text, trying MatchRegexAt where a match may begin.
#include "core/search/compiled_regex.h"
#include "core/search/regex_code.h"
#include "core/search/regex_match.h"
#include "core/search/regex_scan.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <algorithm>
#include <cstring>

namespace tn {
namespace {

using namespace regex;

class Searcher {
public:
    Searcher(CompiledRegex& re, const char* text, std::int64_t size, MatchSpans* spans)
        : re_(re), hints_(re.hints), text_(reinterpret_cast<const std::uint8_t*>(text)),
          size_(size), spans_(spans), fold_(re.foldTable ? re.foldTable : kIdentityTable.data()),
          session_(re.scratch.BeginSearch(re.searchBacktracks)) {}

    std::int64_t Forward(std::int64_t start, std::int64_t range);
    std::int64_t ForwardAtLineEnds(std::int64_t start, std::int64_t range);
    std::int64_t Backward(std::int64_t start, std::int64_t range);

private:
    std::int64_t Try(std::int64_t pos) {
        if (pos < lineStart_ || pos > lineEnd_)
            StartLineBudget(pos);
        const char* text = reinterpret_cast<const char*>(text_);
        if (!hints_.branches && re_.firstByteMapValid)
            return AttemptWithoutBranches(re_, text, size_, pos, spans_, session_);
        return MatchInSession(re_, text, size_, pos, spans_, session_);
    }
    void StartLineBudget(std::int64_t pos);
    bool RequiredFollows(std::int64_t pos);
    bool IsLineStart(std::int64_t pos) const { return pos == 0 || text_[pos - 1] == kLF; }
    bool PassesAt(std::int64_t pos) const;
    std::int64_t NextCandidate(std::int64_t pos, std::int64_t limit) const;

    CompiledRegex& re_;
    const RegexSearchHints& hints_;
    const std::uint8_t* text_;
    std::int64_t size_;
    MatchSpans* spans_;
    const std::uint8_t* fold_;
    MatchSession& session_;
    std::int64_t required_ = -1; // the first required byte at or after the last position asked
    // The line whose attempts the search's budget serves: [start, end], end at its LF (or
    // the text's end). Before the first attempt, none.
    std::int64_t lineStart_ = 1;
    std::int64_t lineEnd_ = 0;
};

// Each line of a text gets the whole backtrack budget, so that one costly line gives up
// without making a long text give up for the sum of its lines' cheap attempts.
void Searcher::StartLineBudget(std::int64_t pos) {
    const auto* begin = text_;
    const void* before = pos > 0 ? ::memrchr(begin, kLF, static_cast<std::size_t>(pos)) : nullptr;
    lineStart_ = before ? static_cast<const std::uint8_t*>(before) - begin + 1 : 0;
    const void* after =
        pos < size_ ? std::memchr(begin + pos, kLF, static_cast<std::size_t>(size_ - pos)) : nullptr;
    lineEnd_ = after ? static_cast<const std::uint8_t*>(after) - begin : size_;
    session_.budgetLeft = re_.searchBacktracks;
}

// Whether the required byte stands at `pos` or after it: no match can begin at `pos` without.
// Worth asking only where attempts may backtrack; a literal prefix is looked for anyway.
bool Searcher::RequiredFollows(std::int64_t pos) {
    if (!hints_.hasRequired || !hints_.branches || !hints_.prefix.empty())
        return true;
    if (required_ < pos)
        required_ = FindEitherByte(text_, pos, size_, hints_.requiredA, hints_.requiredB);
    return required_ < size_;
}

// Whether a match may begin at `pos` as far as the map and the hints tell; a position they
// reject fails in MatchRegexAt before anything is pushed.
bool Searcher::PassesAt(std::int64_t pos) const {
    if (hints_.lineStart && !IsLineStart(pos))
        return false;
    if (!hints_.prefix.empty())
        return PrefixAt(hints_, fold_, text_, size_, pos);
    return !hints_.acceptUsable || (pos < size_ && hints_.accept[text_[pos]]);
}

// The first position in [pos, limit) that passes, or limit.
std::int64_t Searcher::NextCandidate(std::int64_t pos, std::int64_t limit) const {
    if (hints_.lineStart) {
        while (pos < limit) {
            if (IsLineStart(pos) && PassesAt(pos))
                return pos;
            std::int64_t lf = FindByte(text_, pos, limit - 1, kLF);
            if (lf >= limit - 1)
                return limit;
            pos = lf + 1;
        }
        return limit;
    }
    if (!hints_.prefix.empty())
        return FindPrefix(hints_, fold_, text_, size_, pos, limit);
    if (hints_.acceptUsable)
        return FindAccepted(hints_, text_, pos, limit);
    return pos;
}

// Tries start .. start + range - 1 where a match may begin. (With emptyMatch 0 the position
// start + range is never tried: a match there would begin outside the range.)
std::int64_t Searcher::Forward(std::int64_t start, std::int64_t range) {
    std::int64_t limit = start + range;
    for (std::int64_t pos = start;; ++pos) {
        pos = NextCandidate(pos, limit);
        if (pos >= limit || !RequiredFollows(pos))
            return -1;
        std::int64_t length = Try(pos);
        if (length >= 0)
            return pos;
        if (length == -2)
            return -2;
    }
}

// With an empty match possible at a line end, start + range is tried as well, always: whether
// the map's scan stopped before it must not decide whether an empty match there is found.
std::int64_t Searcher::ForwardAtLineEnds(std::int64_t start, std::int64_t range) {
    std::int64_t limit = start + range;
    for (std::int64_t pos = start;; ++pos) {
        if (pos < limit)
            pos = FindAccepted(hints_, text_, pos, limit);
        if (!RequiredFollows(pos))
            return -1;
        std::int64_t length = Try(pos);
        if (length >= 0)
            return pos;
        if (length == -2)
            return -2;
        if (pos >= limit)
            return -1;
    }
}

// Tries start down to start + range + 1, and down to 0 itself when range is -start.
std::int64_t Searcher::Backward(std::int64_t start, std::int64_t range) {
    std::int64_t pos = start;
    std::int64_t lastRequired = size_;
    if (hints_.hasRequired) {
        lastRequired = FindLastEitherByte(text_, 0, size_, hints_.requiredA, hints_.requiredB);
        if (lastRequired < 0)
            return -1;
    }
    for (;;) {
        bool mapAllows = pos <= lastRequired &&
                         (pos >= size_ || !hints_.acceptUsable || hints_.accept[text_[pos]]);
        bool hintsAllow = (!hints_.lineStart || IsLineStart(pos)) &&
                          (hints_.prefix.empty() || PrefixAt(hints_, fold_, text_, size_, pos));
        if (mapAllows && hintsAllow) {
            std::int64_t length = Try(pos);
            if (length >= 0)
                return pos;
            if (length == -2)
                return -2;
        }
        ++range;
        --pos;
        if (pos == 0 && range == 0)
            range = -1;
        if (range == 0)
            return -1;
    }
}

} // namespace

std::int64_t SearchRegex(CompiledRegex& re, const char* text, std::int64_t size, std::int64_t start,
                         std::int64_t range, MatchSpans* spans) {
    if (!re.firstByteMapValid)
        BuildFirstByteMap(re);
    if (range == 0 || size < 0 || start < 0 || start > size)
        return -1;
    // Callers keep start + range within the text; hold them to it.
    if (range > size - start)
        range = size - start;
    if (range < -start)
        range = -start;
    if (range == 0)
        return -1;
    Searcher searcher(re, text, size, spans);
    if (range < 0)
        return searcher.Backward(start, range);
    if (re.emptyMatch == 2)
        return searcher.ForwardAtLineEnds(start, range);
    return searcher.Forward(start, range);
}

namespace {

std::int64_t FindMapCandidate(const CompiledRegex& re, const std::uint8_t* bytes,
                              std::int64_t size) {
    if (!re.hints.prefix.empty()) {
        const std::uint8_t* fold = re.foldTable ? re.foldTable : kIdentityTable.data();
        return FindPrefix(re.hints, fold, bytes, size, 0, size);
    }
    // With emptyMatch 2 a piece may match at its end without holding a byte of the map.
    if (re.hints.acceptUsable && re.emptyMatch != 2)
        return FindAccepted(re.hints, bytes, 0, size);
    return 0;
}

} // namespace

// A piece must hold a byte where a match may begin and, from there on, the required byte.
std::int64_t FindMatchCandidate(const CompiledRegex& re, const char* text, std::int64_t size) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text);
    std::int64_t candidate = FindMapCandidate(re, bytes, size);
    if (re.hints.hasRequired && candidate < size)
        candidate = std::max(candidate, FindEitherByte(bytes, candidate, size, re.hints.requiredA,
                                                       re.hints.requiredB));
    return candidate;
}

std::string CompileErrorText(int error) {
    switch (error) {
    case kRegexOk:
        return {};
    case kRegexNoMemory:
        return LoadString(str::kOutOfMemory);
    case kRegexTooComplex:
        return LoadString(str::kRegexTooComplex);
    case kRegexUnmatchedOpen:
        return LoadString(str::kRegexUnmatchedOpen);
    case kRegexUnmatchedClose:
        return LoadString(str::kRegexUnmatchedClose);
    default:
        return LoadString(str::kRegexInvalid);
    }
}

std::string WrapPattern(std::string_view text, bool wholeWord) {
    if (!wholeWord)
        return std::string(text);
    std::string wrapped;
    wrapped.reserve(text.size() + 4);
    wrapped.append("\\<").append(text).append("\\>");
    return wrapped;
}

int CompileSearchPattern(std::string_view text, bool matchCase, bool wholeWord, CompiledRegex& re) {
    re.caseFold = matchCase ? 0 : 1;
    int error = CompileRegex(WrapPattern(text, wholeWord), re);
    if (error == kRegexOk)
        BuildFirstByteMap(re);
    return error;
}

} // namespace tn
