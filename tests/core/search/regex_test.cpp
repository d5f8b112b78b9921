// The regular-expression engine: syntax edge cases, spans and groups, errors.
#include "core/search/compiled_regex.h"
#include "reference_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tn {
namespace {

struct Found {
    std::int64_t pos = -1;
    std::int64_t length = -1;
    MatchSpans spans{};
};

std::string Repeat(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += part;
    return text;
}

int Compile(CompiledRegex& re, const std::string& pattern, bool fold = false) {
    re.caseFold = fold ? 1 : 0;
    return CompileRegex(pattern, re);
}

// Forward search over the whole text.
Found Search(const std::string& pattern, const std::string& text, bool fold = false) {
    CompiledRegex re;
    EXPECT_EQ(Compile(re, pattern, fold), kRegexOk) << pattern;
    BuildFirstByteMap(re);
    Found found;
    auto size = static_cast<std::int64_t>(text.size());
    found.pos = SearchRegex(re, text.data(), size, 0, size, &found.spans);
    if (found.pos >= 0)
        found.length = found.spans.end[0] - found.spans.start[0];
    return found;
}

struct Group {
    int number;
    std::int64_t start;
    std::int64_t end;
};

struct MatchCase {
    const char* pattern;
    std::string text;
    bool fold;
    std::int64_t pos;
    std::int64_t length;
    std::vector<Group> groups;
};

TEST(Regex, EdgeCaseTable) {
    const MatchCase cases[] = {
        {"", "abc", false, 0, 0, {}},
        {"*abc", "x*abc", false, 1, 4, {}},
        {"\\(*a\\)", "b*a", false, 1, 2, {{1, 1, 3}}},
        {"a**", "baaab", false, 0, 0, {}},
        {"xa**", "xaaab", false, 0, 4, {}},
        {"ab+", "abbb", false, 0, 4, {}},
        {"ab+", "abab", false, 0, 2, {}},
        {"\\(ab\\)+", "ababab", false, 0, 6, {{1, 0, 6}}},
        {"a^b", "ab a^b", false, 3, 3, {}},
        {"\\(^a\\)", "ba\r\na", false, 4, 1, {{1, 4, 5}}},
        {"a$b", "ab a$b", false, 3, 3, {}},
        {"\\(a$\\)", "ab a\r\n", false, 3, 1, {{1, 3, 4}}},
        {"[]a]", "xy]", false, 2, 1, {}},
        {"[]a]", "xya", false, 2, 1, {}},
        {"[^]]", "]]x", false, 2, 1, {}},
        {"[a-]", "x-", false, 1, 1, {}},
        {"[z-a]", "az-", false, -1, -1, {}},
        {"\\(a\\1\\)", "a1", false, 0, 2, {{1, 0, 2}}},
        {"\\(a\\)\\2", "a2", false, 0, 2, {{1, 0, 1}}},
        {"abc", "xABC", true, 1, 3, {}},
        {"abc", "xAbC", true, 1, 3, {}},
        {"\xc3\xa9", "\xc3\x89", true, -1, -1, {}},
        {"[a-z]", "123hello", true, 3, 1, {}},
        {".", "\r\n", false, -1, -1, {}},
        {"a[^x]*b", "a\r\nb", false, 0, 4, {}},
        {"\\<word", "word and more", false, 0, 4, {}},
        {"word\\>", "the last word", false, 9, 4, {}},
        {"\\(a*\\)a", "aaa", false, 0, 3, {{1, 0, 2}}},
        {"$", "ab\r\ncd", false, 2, 0, {}},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.pattern);
        Found found = Search(c.pattern, c.text, c.fold);
        EXPECT_EQ(found.pos, c.pos);
        EXPECT_EQ(found.length, c.length);
        for (const Group& g : c.groups) {
            EXPECT_EQ(found.spans.start[g.number], g.start) << "group " << g.number;
            EXPECT_EQ(found.spans.end[g.number], g.end) << "group " << g.number;
        }
    }
}

TEST(Regex, CompileErrors) {
    const struct {
        std::string pattern;
        int result;
        const char* message;
    } cases[] = {
        {"[a", kRegexInvalid, "Invalid regular expression"},
        {"[a-", kRegexInvalid, "Invalid regular expression"},
        {"[^]", kRegexInvalid, "Invalid regular expression"},
        {"ab\\", kRegexInvalid, "Invalid regular expression"},
        {Repeat("\\(", 11) + "a" + Repeat("\\)", 11), kRegexTooComplex,
         "Regular expression too complex"},
        {std::string(20000, 'a'), kRegexTooComplex, "Regular expression too complex"},
        {"\\)", kRegexUnmatchedClose, "Unmatched '\\)'"},
        {"\\(a", kRegexUnmatchedOpen, "Unmatched '\\('"},
        {"\\(a\\)\\)\\(", kRegexUnmatchedClose, "Unmatched '\\)'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern.substr(0, 30));
        CompiledRegex re;
        EXPECT_EQ(Compile(re, c.pattern), c.result);
        EXPECT_EQ(CompileErrorText(c.result), c.message);
    }
    EXPECT_EQ(CompileErrorText(kRegexNoMemory), "Out of memory on local heap");
}

TEST(Regex, TenOpenGroupsAreAllowedAndLaterGroupsDoNotRecord) {
    std::string pattern = Repeat("\\(", 10) + "a" + Repeat("\\)", 10);
    Found found = Search(pattern, "xa");
    EXPECT_EQ(found.pos, 1);
    EXPECT_EQ(found.spans.start[9], 1);
    EXPECT_EQ(found.spans.end[9], 2);
}

TEST(Regex, CodeSizeLimitIsTheSameForEitherStartingBlock) {
    // Room is made before each element while more than capacity - 10 bytes are in use; the
    // capacity stops at 16384, so at most 16374 bytes may be in use before an element.
    for (int capacity : {0, 40}) {
        CompiledRegex re;
        re.capacity = capacity;
        re.code.assign(static_cast<std::size_t>(capacity), 0);
        // One run of 127 literal bytes takes 129 bytes of code.
        std::string pattern(127 * 126, 'a'); // 126 runs: 16254 bytes
        EXPECT_EQ(Compile(re, pattern), kRegexOk);
        EXPECT_EQ(re.used, 126 * 129);
        EXPECT_EQ(re.capacity, kMaxRegexCode);
        // A new run of b (3 bytes), then one byte for each further b.
        EXPECT_EQ(Compile(re, pattern + std::string(119, 'b')), kRegexOk);
        EXPECT_EQ(re.used, 16375);
        EXPECT_EQ(Compile(re, pattern + std::string(120, 'b')), kRegexTooComplex);
    }
}

TEST(Regex, CaseFoldingOfEscapesAndSets) {
    // The byte after a backslash is examined unfolded: \t is TAB, \T a literal T.
    EXPECT_EQ(Search("a\\tb", "xa\tb", true).pos, 1);
    EXPECT_EQ(Search("\\T", "xt", true).pos, 1);
    EXPECT_EQ(Search("\\n", "xN", true).pos, 1);
    EXPECT_EQ(Search("[\\t]", "x\t", true).pos, 1);
    // A backslash before anything but t is a backslash member of the set.
    EXPECT_EQ(Search("[\\]x", "a\\x", false).pos, 1);
    EXPECT_EQ(Search("[\\n]", "n", false).pos, 0);
    EXPECT_EQ(Search("[\\n]", "\\", false).pos, 0);
    // Negated sets fold too.
    EXPECT_EQ(Search("[^a]", "aAb", true).pos, 2);
    // Back-references compare folded.
    EXPECT_EQ(Search("\\(ab\\)\\1", "abAB", true).length, 4);
    EXPECT_EQ(Search("\\(ab\\)\\1", "abAB", false).pos, -1);
}

TEST(Regex, AnchorsAndWords) {
    const struct {
        const char* pattern;
        std::string text;
        std::int64_t pos;
    } cases[] = {
        {"^b", "ab\r\nb", 4},
        {"b$", "ba\r\nb", 4},
        {"^$", "a\r\n\r\nb", 3},
        {"\\<b", "ab b", 3},
        {"a\\>", "ab a", 3},
        {"\\<_x1\\>", "a_x1 _x1", 5},
        {"\\>", "", -1},
        {"\\<", "", -1},
        {"^", "", -1},
        {"x\n^y", "x\ny", 0},
        {"a$\nb", "a\nb", -1},
        {"\\(x\\)^", "x^", 0},
        {"\\<\xc3\xa9", "a\xc3\xa9", -1},
        // Bytes of UTF-8 characters are word characters: no boundary falls inside a word.
        {"\\<\xc3\xa9", " \xc3\xa9", 1},
        {"caf\xc3\xa9\\>", "caf\xc3\xa9 x", 0},
        {"\\<caf\\>", "caf\xc3\xa9", -1},
        {"\\<\xc3\xbc"
         "ber\\>",
         "x \xc3\xbc"
         "ber",
         2},
        {"\\(a\\)\\1$", "aa\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Search(c.pattern, c.text).pos, c.pos);
    }
}

TEST(Regex, RepetitionRuns) {
    const struct {
        const char* pattern;
        std::string text;
        std::int64_t pos;
        std::int64_t length;
    } cases[] = {
        {"xa*?", "xaa", 0, 3},  {"xa+?", "xaa", 0, 3},  {"xa+?", "x", 0, 1},
        {"xa??", "xaa", 0, 2},  {"xa++", "xaa", 0, 3},  {"xa++", "x", -1, -1},
        {"ab*", "abbb", 0, 4},  {"abc?d", "abd", 0, 3}, {"\\(ab\\)*c", "ababc", 0, 5},
        {".*x", "abxcx", 0, 5}, {"a.+b", "ab", -1, -1}, {"[0-9]+", "ab123c", 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        Found found = Search(c.pattern, c.text);
        EXPECT_EQ(found.pos, c.pos);
        EXPECT_EQ(found.length, c.length);
    }
    // A run of operators compiles as the one operator it stands for.
    CompiledRegex star;
    CompiledRegex stars;
    Compile(star, "a*");
    Compile(stars, "a**");
    ASSERT_EQ(star.used, stars.used);
    EXPECT_TRUE(std::equal(star.code.begin(), star.code.begin() + star.used, stars.code.begin()));
}

TEST(Regex, LiteralRunsRepeatOnlyTheirLastByte) {
    // In ab*, ab+ and ab? only b repeats; and a run never holds more than 127 bytes.
    EXPECT_EQ(Search("ab*", "aab").length, 1);
    EXPECT_EQ(Search("ab?c", "ac").length, 2);
    CompiledRegex re;
    Compile(re, std::string(130, 'q'));
    EXPECT_EQ(re.code[0], 1);
    EXPECT_EQ(re.code[1], 127);
    EXPECT_EQ(re.code[129], 1);
    EXPECT_EQ(re.code[130], 3);
    EXPECT_EQ(re.used, 129 + 5);
}

TEST(Regex, CompiledLayouts) {
    using Bytes = std::vector<std::uint8_t>;
    const struct {
        const char* pattern;
        Bytes code;
    } cases[] = {
        // PushAlternative(+6) Literal a LoopJump(-9)
        {"a*", {5, 6, 0, 1, 1, 'a', 7, 0xF7, 0xFF}},
        // MarkAndJump(+3) PushAlternative(+6) Literal a LoopJump(-9)
        {"a+", {8, 3, 0, 5, 6, 0, 1, 1, 'a', 7, 0xF7, 0xFF}},
        // PushAlternative(+3) Literal a
        {"a?", {5, 3, 0, 1, 1, 'a'}},
        // the group's start is outside the loop
        {"\\(a\\)*", {12, 1, 5, 8, 0, 1, 1, 'a', 13, 1, 7, 0xF5, 0xFF}},
        {"[a]", {10, 13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"[^\\t]", {11, 2, 0, 2}},
        {"^a$", {2, 1, 1, 'a', 3}},
        {"\\<\\>", {18, 19}},
        {"\\(x\\)\\1", {12, 1, 1, 1, 'x', 13, 1, 14, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        CompiledRegex re;
        ASSERT_EQ(Compile(re, c.pattern), kRegexOk);
        EXPECT_EQ(Bytes(re.code.begin(), re.code.begin() + re.used), c.code);
    }
    CompiledRegex re;
    Compile(re, "^a");
    EXPECT_EQ(re.hasLineStart, 1);
    Compile(re, "a^");
    EXPECT_EQ(re.hasLineStart, 0);
}

TEST(Regex, LoopJumpsDecideTheirFormOnTheFirstRun) {
    const struct {
        const char* pattern;
        std::string text;
        std::uint8_t form; // 4 Jump, 6 DropAndJump
    } cases[] = {
        {"a*", "aa", 6},   // end of the code
        {"a*b", "aab", 6}, // b cannot begin the body
        {"a*a", "aaa", 4}, // a can
        {"[a-c]*d", "abd", 6},  {"[a-c]*b", "abb", 4},
        {"[^x]*$", "ab", 4}, // CR satisfies the negated set
        {"a*$", "aa", 6},       {".*b", "ab", 4},
        {"\\(a*\\)b", "ab", 6}, // group ends are stepped over
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        CompiledRegex re;
        ASSERT_EQ(Compile(re, c.pattern), kRegexOk);
        int loop = -1;
        for (int i = 0; i < re.used; ++i)
            if (re.code[i] == 7)
                loop = i;
        ASSERT_GE(loop, 0);
        auto size = static_cast<std::int64_t>(c.text.size());
        EXPECT_GE(MatchRegexAt(re, c.text.data(), size, 0, nullptr), 0);
        EXPECT_EQ(re.code[loop], c.form);
        // The rewritten code still gives the same result.
        EXPECT_GE(MatchRegexAt(re, c.text.data(), size, 0, nullptr), 0);
    }
}

TEST(Regex, FirstByteMap) {
    const struct {
        const char* pattern;
        bool fold;
        std::uint8_t emptyMatch;
        std::string mapped; // the bytes in the map, checked when emptyMatch is not 1
    } cases[] = {
        {"abc", false, 0, "a"},
        {"abc", true, 0, "A"},
        {"[a-c]x", false, 0, "abc"},
        {"b?a", false, 0, "ab"},
        {"a*b", false, 0, "ab"},
        {"$", false, 2, "\r"},
        {"a?$", false, 2, "a\r"},
        {"x+", false, 0, "x"},
        {"a?", false, 1, ""},
        {"", false, 1, ""},
        {"\\(a\\)\\1", false, 0, "a"},
        {"^#inc", false, 0, "#"},
        {"\\<w", false, 0, "w"},
        {"\\(x\\)*y", false, 0, "xy"},
        {"[0-9]+x", false, 0, "0123456789"},
        {"\\(a*\\)+b", false, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        CompiledRegex re;
        ASSERT_EQ(Compile(re, c.pattern, c.fold), kRegexOk);
        EXPECT_EQ(re.firstByteMapValid, 0);
        BuildFirstByteMap(re);
        EXPECT_EQ(re.firstByteMapValid, 1);
        EXPECT_EQ(re.emptyMatch, c.emptyMatch);
        if (c.emptyMatch == 1)
            continue;
        std::string mapped;
        for (int b = 0; b < 256; ++b)
            if (re.firstByteMap[b])
                mapped += static_cast<char>(b);
        std::string expected = c.mapped;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(mapped, expected);
    }
    // "." marks every byte but CR and LF.
    CompiledRegex re;
    Compile(re, ".");
    BuildFirstByteMap(re);
    EXPECT_EQ(re.emptyMatch, 0);
    EXPECT_EQ(re.firstByteMap['\r'] + re.firstByteMap['\n'], 0);
    EXPECT_EQ(re.firstByteMap['x'] + re.firstByteMap[0] + re.firstByteMap[255], 3);
}

TEST(Regex, ManyEmptyOptionalGroupsEnd) {
    // Groups from the tenth on record nothing, so each of these is an alternative with an empty
    // body: the map walk's pending stack grows past 123 entries, and plain backtracking grows
    // exponentially with their number. The walk gives up on the map; the match remembers the
    // states that failed and ends with the match.
    const std::string nine = Repeat("\\(\\)", 9);
    const std::string text = "aaaz";
    CompiledRegex few;
    ASSERT_EQ(Compile(few, nine + Repeat("\\(\\)?", 16) + "z"), kRegexOk);
    EXPECT_EQ(SearchRegex(few, text.data(), 4, 0, 4, nullptr), 3);
    CompiledRegex many;
    ASSERT_EQ(Compile(many, nine + Repeat("\\(\\)?", 200) + "z"), kRegexOk);
    BuildFirstByteMap(many);
    EXPECT_EQ(many.emptyMatch, 1);
    EXPECT_EQ(SearchRegex(many, text.data(), 4, 0, 4, nullptr), 3);
}

TEST(Regex, SearchRanges) {
    CompiledRegex re;
    Compile(re, "abc");
    std::string text = "xxabcxabc";
    auto size = static_cast<std::int64_t>(text.size());
    MatchSpans spans;
    // A range ending inside a match still reports it.
    EXPECT_EQ(SearchRegex(re, text.data(), size, 0, 3, &spans), 2);
    EXPECT_EQ(spans.end[0], 5);
    // Only where a match begins is bounded: start + range itself is not tried.
    EXPECT_EQ(SearchRegex(re, text.data(), size, 0, 2, nullptr), -1);
    EXPECT_EQ(SearchRegex(re, text.data(), size, 3, 3, nullptr), -1);
    EXPECT_EQ(SearchRegex(re, text.data(), size, 3, 4, nullptr), 6);
    EXPECT_EQ(SearchRegex(re, text.data(), size, 0, 0, nullptr), -1);
    // Backward from p with range -p tries p down to 0.
    EXPECT_EQ(SearchRegex(re, text.data(), size, 8, -8, nullptr), 6);
    EXPECT_EQ(SearchRegex(re, text.data(), size, 5, -5, nullptr), 2);
    EXPECT_EQ(SearchRegex(re, text.data(), size, 1, -1, nullptr), -1);
    EXPECT_EQ(SearchRegex(re, text.data(), size, 6, -3, nullptr), 6);
    EXPECT_EQ(SearchRegex(re, text.data(), size, 5, -3, nullptr), -1);
    CompiledRegex x;
    Compile(x, "x");
    EXPECT_EQ(SearchRegex(x, text.data(), size, 9, -9, nullptr), 5);
    CompiledRegex xx;
    Compile(xx, "xx");
    EXPECT_EQ(SearchRegex(xx, text.data(), size, 4, -4, nullptr), 0);
    // Callers that overshoot the text are held to it.
    EXPECT_EQ(SearchRegex(re, text.data(), size, 7, 100, nullptr), -1);
    EXPECT_EQ(SearchRegex(re, text.data(), size, 20, 1, nullptr), -1);
}

TEST(Regex, EmptyMatchesAtLineEndsAndTextEnd) {
    const struct {
        const char* pattern;
        std::string text;
        std::int64_t start;
        std::int64_t range;
        std::int64_t pos;
    } cases[] = {
        {"$", "ab\r\ncd", 4, 2, 6},  // the end of a last line without CR
        {"$", "ab\r\ncd", 1, 1, 2},  // the scan runs out at start + range, which is tried
        {"$", "ab\r\ncd", 0, 1, -1}, // it runs out at 1, where $ does not hold
        {"x*", "aaa", 0, 3, 0},
        {"x*", "", 0, 0, -1},
        {"$", "abc", 3, -3, 3},
        {"^", "ab\r\ncd", 5, -5, 4},
        // The end of the range is tried whatever the byte before it: a byte of the map that
        // fails must not hide the empty match after it.
        {"\\(ab\\)*$", "xa", 0, 2, 2},
        {"\\(ab\\)*$", "xb", 0, 2, 2},
        {"\\(ab\\)*$", "xa\r\n", 0, 2, 2},
        {"\\(ab\\)?$", "ba\r\n", 1, 1, 2},
        {"\\(ab\\)*$", "xab", 0, 1, 1}, // a match beginning at the end of the range
        {"ab", "xab", 0, 1, -1},        // but without an empty match it is not tried
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        CompiledRegex re;
        Compile(re, c.pattern);
        EXPECT_EQ(SearchRegex(re, c.text.data(), static_cast<std::int64_t>(c.text.size()), c.start,
                              c.range, nullptr),
                  c.pos);
    }
}

TEST(Regex, BacktrackSpaceGrowsTo4096Entries) {
    // ".*x" keeps one entry per byte of the loop: fine within 4096, -2 beyond.
    CompiledRegex re;
    Compile(re, ".*x");
    std::string fits = std::string(4000, 'a') + "x";
    EXPECT_EQ(MatchRegexAt(re, fits.data(), static_cast<std::int64_t>(fits.size()), 0, nullptr),
              4001);
    std::string tooLong = std::string(5000, 'a') + "x";
    auto size = static_cast<std::int64_t>(tooLong.size());
    EXPECT_EQ(MatchRegexAt(re, tooLong.data(), size, 0, nullptr), -2);
    EXPECT_EQ(SearchRegex(re, tooLong.data(), size, 0, size, nullptr), -2);
    // A DropAndJump loop keeps one entry however long it runs.
    CompiledRegex drop;
    Compile(drop, "a*b");
    EXPECT_EQ(MatchRegexAt(drop, tooLong.data(), size, 0, nullptr), -1);
    std::string many = std::string(100000, 'a') + "b";
    EXPECT_EQ(MatchRegexAt(drop, many.data(), static_cast<std::int64_t>(many.size()), 0, nullptr),
              100001);
}

TEST(Regex, PatternsWithoutBackReferencesNeverGiveUp) {
    const struct {
        const char* pattern;
        std::string text;
        std::int64_t pos;
        std::int64_t length;
        std::int64_t group1Start;
        std::int64_t group1End;
    } cases[] = {
        // Plain backtracking tries every way of sharing the a's between the loops.
        {"\\(a*\\)*b", std::string(30, 'a') + "cab", 31, 2, 31, 32},
        {"\\(a*a*\\)*b", std::string(30, 'a') + "cab", 31, 2, 31, 32},
        {"\\(.*\\)*x", std::string(30, 'a') + "\r\nax", 32, 2, 32, 33},
        {"a*a*a*a*b", std::string(300, 'a'), -1, -1, -1, -1},
        {"a*a*a*a*b", std::string(300, 'a') + "b", 0, 301, -1, -1},
        // Every attempt fails after a long run; failures are remembered across attempts.
        {"\\(a*\\)*b", std::string(3000, 'a') + "cb", 3001, 1, 3001, 3001},
        {"\\(\\(a*\\)*\\)*$x", std::string(40, 'a') + "$x", 0, 42, 0, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        CompiledRegex re;
        ASSERT_EQ(Compile(re, c.pattern), kRegexOk);
        re.maxBacktracks = 1000; // not theirs to reach
        MatchSpans spans;
        auto size = static_cast<std::int64_t>(c.text.size());
        ASSERT_EQ(SearchRegex(re, c.text.data(), size, 0, size, &spans), c.pos);
        if (c.pos < 0)
            continue;
        EXPECT_EQ(spans.end[0] - spans.start[0], c.length);
        EXPECT_EQ(spans.start[1], c.group1Start);
        EXPECT_EQ(spans.end[1], c.group1End);
        EXPECT_EQ(MatchRegexAt(re, c.text.data(), size, c.pos, nullptr), c.length);
    }
}

TEST(Regex, BackReferencesKeepTheBacktrackLimit) {
    // At 0 the loop takes the three b's, then gives them back one by one looking for the a of
    // the reference: four backtracks and no match. Every other position fails without one.
    CompiledRegex re;
    ASSERT_EQ(Compile(re, "\\(a\\)b*\\1"), kRegexOk);
    const std::string text = "abbb";
    re.maxBacktracks = 4; // exactly reached: not yet out of space
    EXPECT_EQ(MatchRegexAt(re, text.data(), 4, 0, nullptr), -1);
    EXPECT_EQ(SearchRegex(re, text.data(), 4, 0, 4, nullptr), -1);
    re.maxBacktracks = 3;
    EXPECT_EQ(MatchRegexAt(re, text.data(), 4, 0, nullptr), -2);
    EXPECT_EQ(SearchRegex(re, text.data(), 4, 0, 4, nullptr), -2);
    // With the a there, one backtrack finds it.
    const std::string found = "abbba";
    re.maxBacktracks = 1;
    EXPECT_EQ(MatchRegexAt(re, found.data(), 5, 0, nullptr), 5);
    re.maxBacktracks = 0;
    EXPECT_EQ(MatchRegexAt(re, found.data(), 5, 0, nullptr), -2);
    // An exponential pattern with a reference still gives up at the limit, past the share of
    // backtracks plain attempts get before a memo would be used.
    CompiledRegex heavy;
    ASSERT_EQ(Compile(heavy, "\\(a*\\)*b\\1"), kRegexOk);
    heavy.maxBacktracks = 100000;
    std::string run = std::string(25, 'a') + "cab";
    auto size = static_cast<std::int64_t>(run.size());
    EXPECT_EQ(SearchRegex(heavy, run.data(), size, 0, size, nullptr), -2);
}

// The attempts of one line share a budget: four attempts of four backtracks each give up on
// a line, though each attempt alone stays within its limit; each line has its own budget.
TEST(Regex, TheAttemptsOfALineShareOneBudget) {
    CompiledRegex re;
    ASSERT_EQ(Compile(re, "\\(a\\)b*\\1"), kRegexOk);
    re.maxBacktracks = 10;
    re.searchBacktracks = 10;
    const struct {
        const char* title;
        std::string text;
        std::int64_t forward, backward;
    } cases[] = {
        {"two costly attempts on a line", "abbb abbb", -1, -1},
        {"three costly attempts on a line", "abbb abbb abbb", -2, -2},
        {"two lines of two", "abbb abbb\r\nabbb abbb", -1, -1},
        {"a match after two lines of two", "abbb abbb\r\nabbb abbb\r\naba", 22, 22},
        {"a match after the line that gives up", "abbb abbb abbb\r\naba", -2, 16},
    };
    for (const auto& c : cases) {
        const auto size = static_cast<std::int64_t>(c.text.size());
        EXPECT_EQ(SearchRegex(re, c.text.data(), size, 0, size, nullptr), c.forward) << c.title;
        EXPECT_EQ(SearchRegex(re, c.text.data(), size, size, -size, nullptr), c.backward)
            << c.title;
    }
    // A caller trying offsets one by one shares a budget of its own through MatchRegexAt.
    const std::string text = "abbb abbb abbb";
    std::int64_t budget = 10;
    EXPECT_EQ(MatchRegexAt(re, text.data(), 14, 0, nullptr, &budget), -1);
    EXPECT_EQ(budget, 6);
    EXPECT_EQ(MatchRegexAt(re, text.data(), 14, 5, nullptr, &budget), -1);
    EXPECT_EQ(MatchRegexAt(re, text.data(), 14, 10, nullptr, &budget), -2);
    EXPECT_EQ(MatchRegexAt(re, text.data(), 14, 10, nullptr), -1) << "a budget of its own";
}

TEST(Regex, FuzzerFoundLoopsOverNulRunsAgreeWithTheRules) {
    // Found by the fuzzer as a hang: loops over runs of NUL bytes.
    const std::string pattern(
        "\000*\000\000*.+\000W\000+\010\010\022'\010\377\000\366\377\322\000\0059.\306+\000\000",
        29);
    const std::string text = std::string(
        "\366\377$\322\000\005\00079.+\000\000*.+\000W\000\022'\010\377\000\366\377\322\000\0059.+"
        "\000\000\366\377$\322\000\005\00079.+\000W\000+\010\010\322\000\0059.++"
        "\000\000\010\000\010\022'W\000+\010\010\022'\010\377\000\366\377\000.\000\322\005+"
        "\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000"
        "\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000"
        "\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000"
        "\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000"
        "\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\0009\000+\010\010\022'"
        "\010\377\377\377",
        198);
    CompiledRegex re;
    ASSERT_EQ(CompileRegex(pattern, re), kRegexOk);
    BuildFirstByteMap(re);
    test::ReferenceOutcome want = test::ReferenceSearch(re, text, 0, 198, nullptr);
    ASSERT_TRUE(want.finished);
    EXPECT_EQ(SearchRegex(re, text.data(), 198, 0, 198, nullptr), want.result);
}

TEST(Regex, AnyCharInsideAPatternNeverMatchesALineBreak) {
    const struct {
        const char* pattern;
        std::string text;
        bool fold;
        std::int64_t pos;
    } cases[] = {
        {"a.b", "a\rb axb", false, 4},    {"a.b", "a\nb", false, -1},
        {"a..b", "a\r\nb", false, -1},    {"a.b", "A\rB", true, -1},
        {"a.*b", "a\rb", false, -1},      {"a.+b", "ax\rb", false, -1},
        {"x\\(.\\)y", "x\ry", false, -1}, {"a.?b", "a\rb ab", false, 4},
        {"a.$", "ab\r\n", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Search(c.pattern, c.text, c.fold).pos, c.pos);
    }
}

TEST(Regex, BackReferenceNineNeedsTheNinthGroupClosed) {
    const std::string nine = "\\(a\\)\\(b\\)\\(c\\)\\(d\\)\\(e\\)\\(f\\)\\(g\\)\\(h\\)\\(i\\)";
    const struct {
        std::string pattern;
        std::string text;
        std::int64_t pos;
        std::int64_t length;
    } cases[] = {
        {nine + "\\9", "xabcdefghii", 1, 10},
        {nine + "\\9", "abcdefghia", -1, -1},
        {nine + "\\8", "abcdefghih", 0, 10},
        // Before the ninth group is closed the digit is itself.
        {"\\(a\\)\\9", "aa a9", 3, 2},
        {"\\(a\\)\\(b\\)\\(c\\)\\(d\\)\\(e\\)\\(f\\)\\(g\\)\\(h\\)\\(i\\9\\)", "abcdefghi9", 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        Found found = Search(c.pattern, c.text);
        EXPECT_EQ(found.pos, c.pos);
        EXPECT_EQ(found.length, c.length);
    }
    Found found = Search(nine + "\\9", "abcdefghii");
    EXPECT_EQ(found.spans.start[9], 8);
    EXPECT_EQ(found.spans.end[9], 9);
}

TEST(Regex, LoopsOverEmptyBodiesEnd) {
    const struct {
        const char* pattern;
        std::string text;
        std::int64_t pos;
        std::int64_t length;
    } cases[] = {
        {"\\(a*\\)*", "b", 0, 0},       {"\\(a*\\)*", "aab", 0, 2},
        {"\\(a*\\)*b", "aab", 0, 3},    {"\\(a*\\)+", "b", 0, 0},
        {"\\(a?\\)*b", "ccb", 2, 1},    {"\\(\\)*x", "yx", 1, 1},
        {"\\(x*\\)*$", "ab\r\n", 2, 0}, {"\\(\\(a*\\)*\\)*c", "aac", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        Found found = Search(c.pattern, c.text);
        EXPECT_EQ(found.pos, c.pos);
        EXPECT_EQ(found.length, c.length);
    }
}

TEST(Regex, BackReferenceToAGroupWithoutAnEndStaysInTheText) {
    // Group 1 starts, its body fails, so it records no end: the reference matches empty.
    Found found = Search("\\(a\\)*b\\1", "b");
    EXPECT_EQ(found.pos, 0);
    EXPECT_EQ(found.length, 1);
    EXPECT_EQ(found.spans.start[1], -1);
    EXPECT_EQ(found.spans.end[1], -1);
    // A recorded group longer than the rest of the text fails rather than reading on.
    EXPECT_EQ(Search("\\(abc\\)\\1", "abcab").pos, -1);
}

// An attempt whose leading tests run into the end of the text fails without reading past it
// (a buffer of exactly the text's size, so that the address sanitizer sees an overrun), and
// one that passes them goes on to the rest of the pattern.
TEST(Regex, AttemptsNearTheEndOfTheTextStayInIt) {
    const struct {
        const char* pattern;
        const char* text;
        std::int64_t position;
        std::int64_t length;
    } cases[] = {
        {"abc", "xab", 1, -1},   {"abc", "xabc", 1, 3},   {"[ab]c", "xa", 1, -1},
        {"a.c", "xab", 1, -1},   {"a.c", "xa\rc", 1, -1}, {"[^a]b", "xcb", 1, 2},
        {"[^a]b", "xab", 1, -1}, {"ab*", "xa", 1, 1},     {"ABC", "xab", 1, -1},
    };
    for (const auto& c : cases) {
        CompiledRegex re;
        ASSERT_EQ(Compile(re, c.pattern, std::string(c.pattern) == "ABC"), kRegexOk);
        const std::size_t size = std::strlen(c.text);
        const auto exact = std::make_unique<char[]>(size);
        std::memcpy(exact.get(), c.text, size);
        EXPECT_EQ(
            MatchRegexAt(re, exact.get(), static_cast<std::int64_t>(size), c.position, nullptr),
            c.length)
            << c.pattern << " on " << c.text;
    }
}

TEST(Regex, SpansOfUnrecordedGroupsAreMinusOne) {
    Found found = Search("x\\(a\\)*\\(b\\)", "xb");
    EXPECT_EQ(found.pos, 0);
    EXPECT_EQ(found.spans.start[1], -1);
    EXPECT_EQ(found.spans.end[1], -1);
    EXPECT_EQ(found.spans.start[2], 1);
    EXPECT_EQ(found.spans.end[2], 2);
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(found.spans.end[i], -1);
}

TEST(Regex, SearchBuildsTheMapWhenNeeded) {
    CompiledRegex re;
    Compile(re, "b");
    std::string text = "ab";
    EXPECT_EQ(SearchRegex(re, text.data(), 2, 0, 0, nullptr), -1);
    EXPECT_EQ(re.firstByteMapValid, 1);
    EXPECT_EQ(SearchRegex(re, text.data(), 2, 0, 2, nullptr), 1);
}

TEST(Regex, MapStaysSoundAfterAnEmptyMatchAtALineEnd) {
    // The optional group may be skipped, so an LF can begin the match even though the walk
    // meets "." after a line-end anchor.
    EXPECT_EQ(Search("\\(\\($\\)?.\\)?\n", "\n").pos, 0);
    EXPECT_EQ(Search("\\(\\($\\)?.\\)?\n", "ab\n").pos, 1);
}

TEST(Regex, WrapPatternForWholeWords) {
    EXPECT_EQ(WrapPattern("if", true), "\\<if\\>");
    EXPECT_EQ(WrapPattern("if", false), "if");
    EXPECT_EQ(Search(WrapPattern("if", true), "elif if").pos, 5);
}

} // namespace
} // namespace tn
