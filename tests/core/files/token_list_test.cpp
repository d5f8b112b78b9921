// Tests of splitting texts into words and of wildcard matching.
#include "core/files/token_list.h"
#include "core/files/wildcard.h"

#include <gtest/gtest.h>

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
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchWildcard(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

} // namespace
} // namespace tn
