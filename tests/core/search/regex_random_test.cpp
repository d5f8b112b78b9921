// SearchRegex and MatchRegexAt give exactly what the plain rules give on random patterns and
// texts: the same match, the same groups, and no giving up without a back-reference.
#include "core/search/compiled_regex.h"
#include "reference_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tn {
namespace {

std::string RandomText(std::mt19937& random, const std::string& alphabet, int maxLength) {
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = length(random); i > 0; --i)
        text += alphabet[pick(random)];
    return text;
}

// Patterns built from whole elements, so that groups, loops of loops and back-references are
// common rather than rare.
const std::vector<std::string> kElements = {"a",   "b",   "x",   "A",   ".",   "*",    "*",    "+",
                                            "?",   "\\(", "\\(", "\\)", "\\)", "[ab]", "[^a]", "^",
                                            "$",   "\\<", "\\>", "\\1", "\\2", "\r",   "\n",   " ",
                                            "\\t", "[",   "]",   "-",   "\\"};
// Repeated groups of repeated elements: the patterns whose plain backtracking is exponential.
const std::vector<std::string> kNestedElements = {"a",     "a*",   "a+",  "b",   ".*",
                                                  "[ab]*", "a?",   "\\(", "\\(", "\\)*",
                                                  "\\)+",  "\\)?", "\\)", "$",   "\\>"};

std::string RandomPattern(std::mt19937& random, const std::vector<std::string>& elements,
                          int maxElements) {
    std::uniform_int_distribution<int> length(0, maxElements);
    std::uniform_int_distribution<std::size_t> pick(0, elements.size() - 1);
    std::string pattern;
    for (int i = length(random); i > 0; --i)
        pattern += elements[pick(random)];
    return pattern;
}

struct Counts {
    int compared = 0;
    int unfinished = 0;
    int gaveUp = 0;
};

// One search both ways. The engine may give up only on a pattern with a back-reference, or
// when more than 4096 alternatives were pending at once. Its backtrack limit is set low for the
// match alone, so that a pattern without a back-reference giving up would show on these short
// texts; the groups are compared from a search with the usual limit, which the engine also
// uses to work out the groups of a match found with its memo.
void CompareSearch(const CompiledRegex& compiled, const std::string& text, std::int64_t start,
                   std::int64_t range, Counts& counts) {
    MatchSpans wantSpans;
    test::ReferenceOutcome want =
        test::ReferenceSearch(compiled, text, start, range, &wantSpans, 1 << 22);
    if (!want.finished) {
        ++counts.unfinished;
        return;
    }
    auto size = static_cast<std::int64_t>(text.size());
    CompiledRegex limited = compiled;
    limited.maxBacktracks = 64;
    std::int64_t got = SearchRegex(limited, text.data(), size, start, range, nullptr);
    // With the memo from the first backtrack on, and groups wanted, the same match.
    CompiledRegex remembering = compiled;
    remembering.memoAfter = 0;
    MatchSpans rememberedSpans;
    ASSERT_EQ(SearchRegex(remembering, text.data(), size, start, range, &rememberedSpans), got)
        << "remembering from the start: text '" << text << "' start " << start << " range "
        << range;
    std::string where =
        "text '" + text + "' start " + std::to_string(start) + " range " + std::to_string(range);
    if (got == -2) {
        ASSERT_TRUE(test::HasBackReference(compiled) || want.deepest > 4096) << where;
        ++counts.gaveUp;
        return;
    }
    ASSERT_EQ(got, want.result) << where;
    CompiledRegex engine = compiled;
    MatchSpans gotSpans;
    ASSERT_EQ(SearchRegex(engine, text.data(), size, start, range, &gotSpans), got) << where;
    if (got >= 0) {
        ASSERT_EQ(gotSpans.start, wantSpans.start) << where;
        ASSERT_EQ(gotSpans.end, wantSpans.end) << where;
    }
    ++counts.compared;
}

void CompareMatch(const CompiledRegex& compiled, const std::string& text, std::int64_t at) {
    CompiledRegex engine = compiled;
    MatchSpans gotSpans;
    MatchSpans wantSpans;
    test::ReferenceMatcher reference(compiled, text, 1 << 22);
    test::ReferenceOutcome want = reference.MatchAt(at, &wantSpans);
    if (!want.finished)
        return;
    std::int64_t got =
        MatchRegexAt(engine, text.data(), static_cast<std::int64_t>(text.size()), at, &gotSpans);
    CompiledRegex remembering = compiled;
    remembering.memoAfter = 0;
    remembering.maxBacktracks = 64;
    std::int64_t remembered =
        MatchRegexAt(remembering, text.data(), static_cast<std::int64_t>(text.size()), at, nullptr);
    if (remembered != -2 || !test::HasBackReference(compiled)) {
        ASSERT_EQ(remembered, want.result)
            << "remembering from the start: text '" << text << "' at " << at;
    }
    if (got == -2 && (test::HasBackReference(compiled) || want.deepest > 4096))
        return;
    ASSERT_EQ(got, want.result) << "text '" << text << "' at " << at;
    if (got >= 0) {
        ASSERT_EQ(gotSpans.start, wantSpans.start) << "text '" << text << "' at " << at;
        ASSERT_EQ(gotSpans.end, wantSpans.end) << "text '" << text << "' at " << at;
    }
}

// An optional or repeated group that begins with a byte, then a line end: the pattern may match
// empty at a line end, and whether a match begins at the end of a range depends on the rule.
std::string LineEndPattern(std::mt19937& random) {
    static const std::vector<std::string> first = {"a", "b", "[ab]", "[^b]", "\\r"};
    std::uniform_int_distribution<std::size_t> pick(0, first.size() - 1);
    std::string pattern = RandomPattern(random, kElements, 2) + "\\(" + first[pick(random)];
    pattern += RandomPattern(random, kNestedElements, 2) + "\\)";
    pattern += random() % 2 ? "*$" : "?$";
    return pattern;
}

// A repeated group that begins with a byte and holds optional or repeated parts, followed by a
// byte it cannot begin with: its loop keeps one entry (DropAndJump), which then discards the
// entries its body left, so that a failed state also drops entries older than itself.
std::string DroppingLoopPattern(std::mt19937& random) {
    static const std::vector<std::string> inner = {"a",     "b",  "b?",       "a?",        "b*",
                                                   "[ab]?", "c?", "\\(b\\)?", "\\(ab?\\)*"};
    static const std::vector<std::string> after = {"b", "c", "bc", "c*b", "$", "a"};
    std::uniform_int_distribution<std::size_t> pickInner(0, inner.size() - 1);
    std::uniform_int_distribution<std::size_t> pickAfter(0, after.size() - 1);
    std::string pattern = random() % 3 ? "" : "[ab]*";
    for (int group = 1 + static_cast<int>(random() % 2); group > 0; --group) {
        pattern += "\\(a";
        for (int i = static_cast<int>(random() % 3); i >= 0; --i)
            pattern += inner[pickInner(random)];
        pattern += random() % 3 ? "\\)*" : "\\)+";
    }
    return pattern + after[pickAfter(random)];
}

using PatternMaker = std::string (*)(std::mt19937&);

std::string AnyPattern(std::mt19937& random) {
    return RandomPattern(random, kElements, 9);
}

std::string NestedPattern(std::mt19937& random) {
    return RandomPattern(random, kNestedElements, 8);
}

void RunRounds(std::uint32_t seed, int rounds, PatternMaker makePattern,
               const std::string& textBytes, int maxText, Counts& counts) {
    std::mt19937 random(seed);
    for (int round = 0; round < rounds; ++round) {
        std::string pattern = makePattern(random);
        std::string text = RandomText(random, textBytes, maxText);
        CompiledRegex re;
        re.caseFold = round % 3 == 0;
        if (CompileRegex(pattern, re) != kRegexOk)
            continue;
        SCOPED_TRACE("pattern '" + pattern + "' fold " + std::to_string(re.caseFold));
        BuildFirstByteMap(re);
        auto size = static_cast<std::int64_t>(text.size());
        std::uniform_int_distribution<std::int64_t> startPick(0, size);
        std::int64_t start = startPick(random);
        std::uniform_int_distribution<std::int64_t> rangePick(-start, size - start);
        CompareSearch(re, text, 0, size, counts);
        CompareSearch(re, text, size, -size, counts);
        CompareSearch(re, text, start, rangePick(random), counts);
        CompareMatch(re, text, start);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

TEST(RegexRandom, SearchAgreesWithThePlainRules) {
    Counts counts;
    RunRounds(20240611, 30000, AnyPattern, "abxA \r\n_", 24, counts);
    EXPECT_GT(counts.compared, 30000);
    // The step budget of the rules is reached only by exponential cases, which are rare here.
    EXPECT_LT(counts.unfinished, counts.compared / 100);
}

// Loops of loops over long runs of one byte: the exponential cases the memo exists for, on
// texts long enough that giving up would show.
TEST(RegexRandom, ExponentialPatternsAgreeWithThePlainRules) {
    Counts counts;
    RunRounds(77, 4000, NestedPattern, "aaaaaaaaab", 20, counts);
    EXPECT_GT(counts.compared, 4000);
}

TEST(RegexRandom, LoopsThatKeepOneEntryAgreeWithThePlainRules) {
    Counts counts;
    RunRounds(1234, 6000, DroppingLoopPattern, "aabbbc", 16, counts);
    EXPECT_GT(counts.compared, 15000);
}

TEST(RegexRandom, EmptyMatchesAtTheEndOfARangeAgreeWithThePlainRules) {
    Counts counts;
    RunRounds(4711, 6000, LineEndPattern, "abab\r\n", 10, counts);
    EXPECT_GT(counts.compared, 10000);
}

} // namespace
} // namespace tn
