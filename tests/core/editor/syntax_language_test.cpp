// Which documents are coloured as C and C++, and when the view shows colouring and numbers.
#include "core/editor/syntax_language.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(SyntaxLanguage, CAndCppByTheExtensionOfTheLastComponent) {
    const struct {
        const char* name;
        SyntaxLanguage language;
    } cases[] = {
        {"/src/main.c", SyntaxLanguage::cpp},
        {"/src/MAIN.C", SyntaxLanguage::cpp},
        {"/src/x.hpp", SyntaxLanguage::cpp},
        {"a.cc", SyntaxLanguage::cpp},
        {"/a/b.cxx", SyntaxLanguage::cpp},
        {"/a/b.h", SyntaxLanguage::cpp},
        {"/a/notes.txt", SyntaxLanguage::none},
        {"/a/Makefile", SyntaxLanguage::none},
        {"/a.c/readme", SyntaxLanguage::none},
        {"/a/.c", SyntaxLanguage::none},
        {"/a/b.c.orig", SyntaxLanguage::none},
        {"File1", SyntaxLanguage::none},
        {"", SyntaxLanguage::none},
        {"/a/b.", SyntaxLanguage::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageOfName(c.name), c.language) << c.name;
}

TEST(SyntaxLanguage, ColouringNeedsTheSwitchTheWindowAndACSource) {
    const struct {
        bool colouring, numbers, allows;
        const char* name;
        DisplayOptions expected;
    } cases[] = {
        {true, true, true, "/a/main.c", {true, true}},
        {true, false, true, "/a/main.c", {true, false}},
        {false, true, true, "/a/main.c", {false, true}},
        {true, true, false, "/a/main.c", {false, true}}, // a log window
        {true, true, true, "/a/notes.txt", {false, true}},
        {true, true, true, "File3", {false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseDisplayOptions(c.colouring, c.numbers, c.allows, c.name), c.expected)
            << c.name << " " << c.colouring << c.numbers << c.allows;
}

TEST(SyntaxLanguage, ATextPastTheLimitIsShownPlain) {
    const DisplayOptions on{true, true}, off{false, true};
    EXPECT_TRUE(ColoursText(on, 0));
    EXPECT_TRUE(ColoursText(on, kLargestColouredText));
    EXPECT_FALSE(ColoursText(on, kLargestColouredText + 1));
    EXPECT_FALSE(ColoursText(off, 10));
}

} // namespace
} // namespace tn
