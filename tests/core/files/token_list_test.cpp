// Tests of splitting texts into words and of wildcard matching.
#include "core/files/token_list.h"
#include "core/files/utf8_text.h"
#include "core/files/wildcard.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tn {
namespace {

using Words = std::vector<std::string>;

TEST(TokenListTest, SplitsAtBlanksOnly) {
    struct Case {
        std::string text;
        Words words;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"   ", {}},
        {"a.c", {"a.c"}},
        {"  a.c   b.c  ", {"a.c", "b.c"}},
        {"a.c\tb.c", {"a.c\tb.c"}},
        {"/src *.c *.h", {"/src", "*.c", "*.h"}},
        {"x\ny", {"x\ny"}},
    };
    for (const Case& c : cases) {
        CTokenList list;
        EXPECT_EQ(list.Split(c.text), static_cast<int>(c.words.size())) << c.text;
        EXPECT_EQ(list.Words(), c.words) << c.text;
    }
}

TEST(TokenListTest, SplitsSeveralTextsInOrderAndReplacesOldWords) {
    CTokenList list;
    list.Split("old words here");
    EXPECT_EQ(list.Split({"/src ", "", " *.c  *.h"}), 3);
    EXPECT_EQ(list.Words(), (Words{"/src", "*.c", "*.h"}));
}

TEST(TokenListTest, NextEndsOnceThenStartsAgain) {
    CTokenList list;
    list.Split("one two");
    EXPECT_EQ(list.Next(), "one");
    EXPECT_EQ(list.Next(), "two");
    EXPECT_EQ(list.Next(), std::nullopt);
    EXPECT_EQ(list.Next(), "one");
    list.Split("three");
    EXPECT_EQ(list.Next(), "three");
    CTokenList empty;
    EXPECT_EQ(empty.Next(), std::nullopt);
    EXPECT_EQ(empty.Next(), std::nullopt);
}

TEST(WildcardTest, MatchesStarAndQuestionMark) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    const Case cases[] = {
        {"*.c", "a.c", true},
        {"*.c", "a.h", false},
        {"*.c", ".c", true},
        {"*.c", "a.C", false},
        {"*.C", "Main.C", true},
        {"*.*", "Makefile", true},
        {"*.*", ".profile", true},
        {"*.*", "a.b.c", true},
        {"*", "anything at all", true},
        {"*", "", true},
        {"**", "abc", true},
        {"a*", "a", true},
        {"*x", "", false},
        {"?", "", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a?c", "abbc", false},
        {"*a*b", "xaybzb", true},
        {"a*b*c", "abxbc", true},
        {"a*b*c", "abxbcx", false},
        {"*.", "a.", true},
        {"*.", "a", false},
        {"main.c", "main.c", true},
        {"main.c", "main.cc", false},
        {"?.c", "\xc3\xa9.c", true},
        {"??.c", "\xc3\xa9.c", false},
        {"*\xc3\xa9", "caf\xc3\xa9", true},
        {"?", "\xff", true},
        {"??", "\xc3", false},
        {"*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false},
        // A star gives back whole characters, never stopping inside one.
        {"*\xa9", "\xc3\xa9", false},
        {"*\xb8\xad", "a\xe4\xb8\xad", false},
        {"*\xe4\xb8\xad", "\xe4\xb8\xad\xe4\xb8\xad", true},
        {"*?x", "\xf0\x9f\x98\x80\xf0\x9f\x98\x80x", true},
        {"*??x", "\xf0\x9f\x98\x80x", false},
        {"*\xc3\xa9?", "\xc3\xa9\xc3\xa9\xe4\xb8\xad", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

// The characters of `text`: whole UTF-8 sequences, any other byte on its own.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> chars;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = Utf8CharLength(text, at);
        chars.push_back(text.substr(at, length));
        at += length;
    }
    return chars;
}

// A plain recursive matcher over characters, for patterns whose literals are whole characters.
bool PlainMatch(const std::vector<std::string>& pattern, std::size_t p,
                const std::vector<std::string>& name, std::size_t n) {
    if (p == pattern.size())
        return n == name.size();
    if (pattern[p] == "*")
        return PlainMatch(pattern, p + 1, name, n) ||
               (n < name.size() && PlainMatch(pattern, p, name, n + 1));
    if (n == name.size())
        return false;
    return (pattern[p] == "?" || pattern[p] == name[n]) && PlainMatch(pattern, p + 1, name, n + 1);
}

// Random names and patterns of one- to four-byte characters and stray bytes, against the plain
// matcher: the star's backtracking steps over whole characters.
TEST(WildcardTest, StarBacktracksOverWholeCharacters) {
    const char* pieces[] = {"a",    "b",   "\xc3\xa9", "\xe4\xb8\xad", "\xf0\x9f\x98\x80",
                            "\xa9", "\xff"};
    std::mt19937 random(3);
    for (int round = 0; round < 20000; ++round) {
        std::string name, pattern;
        for (int n = random() % 6; n > 0; --n)
            name += pieces[random() % std::size(pieces)];
        for (int n = 1 + random() % 5; n > 0; --n) {
            int pick = random() % (std::size(pieces) + 3);
            pattern += pick < 2 ? "*" : pick == 2 ? "?" : pieces[pick - 3];
        }
        if (pattern == "*.*")
            continue;
        EXPECT_EQ(MatchWildcard(pattern, name),
                  PlainMatch(Characters(pattern), 0, Characters(name), 0))
            << pattern << " " << name;
    }
}

} // namespace
} // namespace tn
