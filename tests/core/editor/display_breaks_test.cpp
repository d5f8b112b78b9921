// Display breaks: how the loader splits long lines, how breaks move with edits and come back
// with undo, and the mapping of offsets and lines between the shown and the real text.
#include "core/editor/display_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tn {
namespace {

constexpr BreakLimits kSmall{8, 4};

std::string Load(const std::vector<std::string>& pieces, CDisplayBreaks& breaks,
                 BreakLimits limits = kSmall) {
    std::string shown;
    CBreakingLoader loader(breaks, limits, [&](std::string_view part) { shown += part; });
    for (const std::string& piece : pieces)
        loader.Feed(piece);
    loader.Finish();
    return shown;
}

TEST(DisplayBreaks, LoaderSplitsOnlyLongLinesAtCharacterBoundaries) {
    const struct {
        const char* name;
        std::string real;
        std::string shown; // breaks are the lone "\n"
    } cases[] = {
        {"a line of the limit stays whole", "abcdefgh", "abcdefgh"},
        {"one byte more splits it from its start", "abcdefghi", "abcd\nefgh\ni"},
        {"the line end ends the splitting", "abcdefghi\r\nxy", "abcd\nefgh\ni\r\nxy"},
        {"a long line after a short one", "abcdefgh\r\nabcdefghij", "abcdefgh\r\nabcd\nefgh\nij"},
        {"a lone CR ends a line too", "abcdefghi\rabc", "abcd\nefgh\ni\rabc"},
        {"a row never ends inside a character", "abc\xC3\xA9" "defgh", "abc\xC3\xA9\ndefg\nh"},
        {"a four-byte character at the row end", "abc\xF0\x9F\x98\x80xyzw",
         "abc\xF0\x9F\x98\x80\nxyzw"},
        {"stray continuation bytes split after three more", std::string(10, '\x80'),
         std::string(7, '\x80') + "\n" + std::string(3, '\x80')},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDisplayBreaks whole;
        const std::string shown = Load({c.real}, whole);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(whole.RealText(shown, 0, shown.size()), c.real);
        for (TextPos at : whole.Positions())
            EXPECT_EQ(shown[at], kBreakByte);
        // Pieces of one byte give the same text and breaks.
        std::vector<std::string> bytes;
        for (char byte : c.real)
            bytes.emplace_back(1, byte);
        CDisplayBreaks pieces;
        EXPECT_EQ(Load(bytes, pieces), c.shown);
        EXPECT_EQ(pieces.Positions(), whole.Positions());
    }
}

// Lines of every length around the limit, with each kind of line end, cut into pieces of
// several sizes: the runs of short lines taken at once give what a byte at a time gives.
TEST(DisplayBreaks, LoaderGivesTheSameRowsForAnyPieces) {
    std::string real;
    const char* ends[] = {"\r\n", "\r", "\n", "\r\n\r\n"};
    for (std::size_t length = 0; length <= 20; ++length)
        for (const char* end : ends)
            real += std::string(length, static_cast<char>('a' + length)) + end;
    real += "abc\xC3\xA9" "defghijk\r\n" + std::string(30, 'z'); // ends inside a long line
    std::vector<std::string> bytes;
    for (char byte : real)
        bytes.emplace_back(1, byte);
    CDisplayBreaks expected;
    const std::string shown = Load(bytes, expected);
    EXPECT_EQ(expected.RealText(shown, 0, shown.size()), real);
    for (std::size_t size : {2, 3, 7, 8, 9, 17, 64, 100000}) {
        SCOPED_TRACE(size);
        std::vector<std::string> pieces;
        for (std::size_t at = 0; at < real.size(); at += size)
            pieces.push_back(real.substr(at, size));
        CDisplayBreaks breaks;
        EXPECT_EQ(Load(pieces, breaks), shown);
        EXPECT_EQ(breaks.Positions(), expected.Positions());
    }
}

// A shown text with its breaks, changed as the display would change it, with the display's
// undo: each change is one step.
class Display {
public:
    explicit Display(const std::string& real) { shown = Load({real}, breaks, BreakLimits{4, 4}); }

    void Insert(TextPos at, const std::string& text) {
        breaks.Inserted(at, text.size(), ChangeOrigin::user, true, text);
        shown.insert(at, text);
        steps_.resize(done_);
        steps_.push_back({true, at, text});
        ++done_;
    }
    void Delete(TextPos at, std::size_t length) {
        breaks.Deleted(at, length, ChangeOrigin::user, true);
        steps_.resize(done_);
        steps_.push_back({false, at, shown.substr(at, length)});
        shown.erase(at, length);
        ++done_;
    }
    void Undo() {
        const Step& step = steps_[--done_];
        Apply(!step.insertion, step, ChangeOrigin::undo);
    }
    void Redo() {
        const Step& step = steps_[done_++];
        Apply(step.insertion, step, ChangeOrigin::redo);
    }
    std::string Real() const { return breaks.RealText(shown, 0, shown.size()); }

    std::string shown;
    CDisplayBreaks breaks;

private:
    struct Step {
        bool insertion;
        TextPos at;
        std::string text;
    };
    void Apply(bool insert, const Step& step, ChangeOrigin origin) {
        if (insert) {
            breaks.Inserted(step.at, step.text.size(), origin, true, step.text);
            shown.insert(step.at, step.text);
        } else {
            breaks.Deleted(step.at, step.text.size(), origin, true);
            shown.erase(step.at, step.text.size());
        }
    }
    std::vector<Step> steps_;
    std::size_t done_ = 0;
};

TEST(DisplayBreaks, EditsMoveBreaksAndUndoBringsThemBack) {
    // Shown "abcd\nefgh\nij": breaks at 4 and 9.
    const std::string real = "abcdefghij";
    const struct {
        const char* name;
        bool insert;
        TextPos at;
        std::string text;   // inserted
        std::size_t length; // deleted
        std::string shown, real;
    } cases[] = {
        {"insert before a break", true, 2, "X", 0, "abXcd\nefgh\nij", "abXcdefghij"},
        {"insert at a break, the row's end", true, 4, "XY", 0, "abcdXY\nefgh\nij", "abcdXYefghij"},
        {"insert after a break, the next row's start", true, 5, "X", 0, "abcd\nXefgh\nij",
         "abcdXefghij"},
        {"insert a real line break", true, 6, "\r\n", 0, "abcd\ne\r\nfgh\nij", "abcde\r\nfghij"},
        {"insert after the breaks", true, 12, "X", 0, "abcd\nefgh\nijX", "abcdefghijX"},
        {"delete across a break", false, 3, "", 3, "abcfgh\nij", "abcfghij"},
        {"delete a break alone: the rows join, the text stays", false, 4, "", 1, "abcdefgh\nij",
         "abcdefghij"},
        {"delete both breaks", false, 2, "", 9, "abj", "abj"},
        {"delete after the breaks", false, 11, "", 1, "abcd\nefgh\ni", "abcdefghi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Display display(real);
        ASSERT_EQ(display.shown, "abcd\nefgh\nij");
        const std::vector<TextPos> loaded = display.breaks.Positions();
        if (c.insert)
            display.Insert(c.at, c.text);
        else
            display.Delete(c.at, c.length);
        EXPECT_EQ(display.shown, c.shown);
        EXPECT_EQ(display.Real(), c.real);
        const std::vector<TextPos> edited = display.breaks.Positions();
        display.Undo();
        EXPECT_EQ(display.shown, "abcd\nefgh\nij");
        EXPECT_EQ(display.Real(), real);
        EXPECT_EQ(display.breaks.Positions(), loaded);
        display.Redo();
        EXPECT_EQ(display.Real(), c.real);
        EXPECT_EQ(display.breaks.Positions(), edited);
    }
}

TEST(DisplayBreaks, UndoOfSeveralStepsInTurn) {
    Display display("abcdefghij");
    display.Delete(4, 1);   // a break alone
    display.Insert(3, "XY"); // "abcXYdefgh\nij"
    display.Delete(2, 6);   // "abgh\nij", across the other break's row
    EXPECT_EQ(display.Real(), "abghij");
    display.Undo();
    display.Undo();
    display.Undo();
    EXPECT_EQ(display.shown, "abcd\nefgh\nij");
    EXPECT_EQ(display.Real(), "abcdefghij");
    display.Redo();
    display.Redo();
    EXPECT_EQ(display.Real(), "abcXYdefghij");
    // A new change after an undo forgets what could be redone, and its own undo still works.
    display.Undo();
    display.Delete(0, 1);
    display.Undo();
    display.Undo();
    EXPECT_EQ(display.shown, "abcd\nefgh\nij");
    EXPECT_EQ(display.breaks.Count(), 2u);
}

TEST(DisplayBreaks, AnUndoOutOfStepTakesLoneLineFeedsAsBreaks) {
    CDisplayBreaks breaks;
    std::string shown = Load({"abcdefghi\r\nz"}, breaks, BreakLimits{4, 4});
    ASSERT_EQ(shown, "abcd\nefgh\ni\r\nz");
    // "d\nefgh\ni\r\n" goes, the history is lost, then the deletion is undone.
    breaks.Deleted(3, 10, ChangeOrigin::user, true);
    const std::string removed = shown.substr(3, 10);
    shown.erase(3, 10);
    breaks.ForgetHistory();
    breaks.Inserted(3, removed.size(), ChangeOrigin::undo, true, removed);
    shown.insert(3, removed);
    EXPECT_EQ(breaks.RealText(shown, 0, shown.size()), "abcdefghi\r\nz");
    EXPECT_EQ(breaks.Count(), 2u);
}

TEST(DisplayBreaks, OffsetsAndLinesMapBetweenShownAndReal) {
    CDisplayBreaks breaks;
    const std::string shown = Load({"ab\r\nabcdefghij\r\nxy"}, breaks, BreakLimits{4, 4});
    ASSERT_EQ(shown, "ab\r\nabcd\nefgh\nij\r\nxy");
    // Both ends of a break byte are one real offset; a real offset there is the row's end.
    const struct {
        TextPos shown, real;
    } offsets[] = {{0, 0}, {8, 8}, {9, 8}, {10, 9}, {13, 12}, {14, 12}, {15, 13}, {20, 18}};
    for (const auto& o : offsets) {
        EXPECT_EQ(breaks.ToReal(o.shown), o.real) << o.shown;
        if (o.shown != 9 && o.shown != 14) {
            EXPECT_EQ(breaks.ToShown(o.real), o.shown) << o.real;
        }
    }
    EXPECT_EQ(breaks.RealText(shown, 6, 16), "cdefghij");
    // Rows as the display counts them: CR LF, a lone CR and a lone LF each end one.
    auto rowOf = [&](TextPos at) {
        std::size_t row = 0;
        for (TextPos i = 0; i < at; ++i)
            if (shown[i] == '\n' || (shown[i] == '\r' && shown[i + 1] != '\n'))
                ++row;
        return row;
    };
    EXPECT_EQ(breaks.FirstRowOf(0, rowOf), 0u);
    EXPECT_EQ(breaks.FirstRowOf(1, rowOf), 1u);
    EXPECT_EQ(breaks.FirstRowOf(2, rowOf), 4u);
    EXPECT_EQ(breaks.RealLineOfRow(3, 14), 1u);
    EXPECT_EQ(breaks.RealLineOfRow(4, 18), 2u);
}

} // namespace
} // namespace tn
