// The required literal of a pattern and the scan for it: every match holds the literal, so a
// text without it is never searched.
#include "core/search/compiled_regex.h"
#include "core/search/piece_filter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace tn {
namespace {

CompiledRegex Compiled(const std::string& pattern, bool matchCase = true) {
    CompiledRegex re;
    EXPECT_EQ(CompileSearchPattern(pattern, matchCase, false, re), kRegexOk) << pattern;
    return re;
}

TEST(PieceFilter, TheLongestLiteralOnEveryPath) {
    const struct {
        const char* pattern;
        bool matchCase;
        const char* literal;
    } cases[] = {
        {"QString", true, "QString"},
        {"qstring", false, "QSTRING"},
        {"Q[A-Z][a-z]*Widget", true, "Widget"},
        {"^#include", true, "#include"},
        {"ab*cde", true, "cde"},      // the b is repeated, so a and cde are apart
        {"\\(ab\\)cd", true, "abcd"}, // a group's bounds consume nothing
        {"x\\(abc\\)*y", true, "x"},  // a repeated group is not on every path
        {"x\\(abcd\\)+y", true, "x"}, // nor, to keep it simple, one repeated at least once
        {"wo?rd", true, "rd"},
        {"a.bc", true, "bc"},
        {"[ab]*", true, ""},
        {"\\(a\\)\\1zz", true, "zz"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindRequiredLiteral(Compiled(c.pattern, c.matchCase)), c.literal) << c.pattern;
}

// Random patterns and texts over a small alphabet: whenever a text has a match, the filter
// finds a candidate in it, never past the first match's end.
// Before its first literal a match holds only bytes the code before the literal takes.
TEST(PieceFilter, TheEarliestStartOfALine) {
    const struct {
        const char* pattern;
        bool matchCase;
        const char* line;
        std::size_t earliest;
    } cases[] = {
        {"[a-z][a-z]*_t", true, "typedef unsigned size_t;", 17},
        {"[a-z]*_t", false, "x = SIZE_T", 4},
        {"QString", true, "  QString s;", 2},
        {"^#include", true, "#include <x>", 0},
        {"ab*cde", true, "zz abbbcde", 3}, // a and b lead to cde
        {".*cde", true, "xx\rcde", 3},     // any byte but CR and LF
        {"[^x]*cde", true, "x1cde", 1},
        {"\\(a\\)\\1zz", true, "aazz", 0}, // a back-reference may take anything
    };
    for (const auto& c : cases) {
        CompiledRegex re = Compiled(c.pattern, c.matchCase);
        CPieceFilter filter(re);
        EXPECT_EQ(filter.EarliestStart(c.line, filter.FindCandidate(c.line)), c.earliest)
            << c.pattern;
    }
}

// The scan takes many positions at a time: the literal is found first wherever it stands in a
// text of any length, after decoys with its first and last bytes but not its middle, and with
// or without case.
TEST(PieceFilter, TheLiteralIsFoundFirstAtEveryOffset) {
    struct Case {
        const char* pattern;
        bool matchCase;
        const char* placed; // the literal as it stands in the text
        const char* decoy;
    };
    const Case cases[] = {
        {"QString", true, "QString", "QStrinX QxxxxxgQ"},
        {"qstring", false, "QsTrInG", "qstrinX Qxxxxxg"},
        {"QSTRING", false, "qStRiNg", "QSTRINX qXXXXXG"},
        {"Q[A-Z][a-z]*Widget", true, "Widget", "Wxxxxt"},
        {"_t", true, "_t", "_T t_"},
    };
    for (const Case& c : cases) {
        CompiledRegex re = Compiled(c.pattern, c.matchCase);
        CPieceFilter filter(re);
        for (std::size_t at = 0; at < 140; ++at) {
            std::string text;
            while (text.size() < at)
                text += c.decoy;
            text.resize(at);
            std::string tail = text; // decoys after the literal too
            text += c.placed;
            text += tail.substr(0, at % 70);
            EXPECT_EQ(filter.FindCandidate(text), at) << c.pattern << " at " << at;
            // Without the literal, nothing in the text is a candidate.
            std::string without = text.substr(0, at) + text.substr(at + std::strlen(c.placed));
            EXPECT_EQ(filter.FindCandidate(without), without.size()) << c.pattern << " at " << at;
        }
    }
}

TEST(PieceFilter, NoTextWithAMatchIsSkipped) {
    std::mt19937 random(5);
    const char* atoms[] = {"a", "b", "ab", "ba",  ".",   "[ab]", "[^a]", "\\(", "\\)",  "*", "+",
                           "?", "^", "$",  "\\<", "\\>", "A",    "bb",   "\\1", "abab", "a*"};
    for (int round = 0; round < 3000; ++round) {
        std::string pattern;
        for (int n = 1 + random() % 7; n > 0; --n)
            pattern += atoms[random() % std::size(atoms)];
        CompiledRegex re;
        if (CompileSearchPattern(pattern, random() % 2 == 0, false, re) != kRegexOk)
            continue;
        CPieceFilter filter(re);
        for (int t = 0; t < 20; ++t) {
            std::string text;
            for (int n = random() % 40; n > 0; --n)
                text += "abAB \r"[random() % 6];
            MatchSpans spans;
            auto size = static_cast<std::int64_t>(text.size());
            std::int64_t at = SearchRegex(re, text.data(), size, 0, size, &spans);
            if (at < 0)
                continue;
            std::size_t candidate = filter.FindCandidate(text);
            EXPECT_LE(candidate, static_cast<std::size_t>(std::max<std::int64_t>(spans.end[0], 0)))
                << pattern << " on " << text;
            // Nor does a search of a line from its earliest start pass its first match by.
            EXPECT_LE(filter.EarliestStart(text, candidate), static_cast<std::size_t>(at))
                << pattern << " on " << text;
        }
    }
}

} // namespace
} // namespace tn
