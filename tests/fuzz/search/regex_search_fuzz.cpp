// Searching random texts with random patterns: SearchRegex agrees with the plain rules, and
// every match lies inside the text.
#include "core/search/compiled_regex.h"
#include "reference_search.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void CheckSpans(const tn::MatchSpans& spans, std::int64_t at, std::int64_t size) {
    if (spans.start[0] != at || spans.end[0] < at || spans.end[0] > size)
        std::abort();
    for (int i = 1; i < 10; ++i) {
        bool unset = spans.start[i] == -1 && spans.end[i] == -1;
        bool inside = spans.start[i] >= 0 && spans.end[i] >= 0 && spans.start[i] <= size &&
                      spans.end[i] <= size;
        if (!unset && !inside)
            std::abort();
    }
}

// The engine may give up only on a back-reference or past 4096 pending alternatives; the
// rules' step budget keeps exponential cases from stalling the fuzzer.
void Compare(const tn::CompiledRegex& compiled, const std::string& text, std::int64_t start,
             std::int64_t range) {
    tn::CompiledRegex fast = compiled;
    auto size = static_cast<std::int64_t>(text.size());
    tn::MatchSpans fastSpans;
    tn::MatchSpans plainSpans;
    // The plain rules copy their paths at every step, so a long text gets fewer of them:
    // enough to settle the common cases, few enough that one input ends in a second or two.
    const std::int64_t steps = text.size() <= 64 ? 1 << 20 : 1 << 15;
    tn::test::ReferenceOutcome want =
        tn::test::ReferenceSearch(compiled, text, start, range, &plainSpans, steps);
    if (!want.finished)
        return;
    std::int64_t got = tn::SearchRegex(fast, text.data(), size, start, range, &fastSpans);
    if (got == -2 && (tn::test::HasBackReference(compiled) || want.deepest > 4096))
        return;
    if (got != want.result)
        std::abort();
    if (got >= 0) {
        CheckSpans(fastSpans, got, size);
        if (fastSpans.start != plainSpans.start || fastSpans.end != plainSpans.end)
            std::abort();
    }
}

} // namespace

// Byte 0: the pattern's length (up to 63) in its low six bits, and in its top two how many
// times the text is repeated (1, 2, 4 or 8), so that short inputs reach long texts; byte 1:
// case folding and where the search starts; then the pattern and the text (at most 512 bytes
// after repeating). Patterns with back-references are held to fewer backtracks than the
// default, so that their exponential cases end quickly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    std::size_t patternLength = std::min<std::size_t>(data[0] % 64, size - 2);
    std::string pattern(reinterpret_cast<const char*>(data + 2), patternLength);
    const std::string piece(reinterpret_cast<const char*>(data + 2 + patternLength),
                            size - 2 - patternLength);
    std::string text;
    for (int copies = 1 << (data[0] >> 6); copies > 0; --copies)
        text += piece;
    text.resize(std::min<std::size_t>(text.size(), 512));
    tn::CompiledRegex re;
    re.caseFold = data[1] & 1;
    if (tn::CompileRegex(pattern, re) != tn::kRegexOk)
        return 0;
    if (tn::test::HasBackReference(re))
        re.maxBacktracks = 4096;
    tn::BuildFirstByteMap(re);
    auto length = static_cast<std::int64_t>(text.size());
    std::int64_t start = length == 0 ? 0 : (data[1] >> 1) % (length + 1);
    Compare(re, text, 0, length);
    Compare(re, text, length, -length);
    Compare(re, text, start, (length - start) / 2);
    Compare(re, text, start, -start);
    return 0;
}
