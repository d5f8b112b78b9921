// The colouring in slices: the view first, the rest in later turns of the event loop, with the
// same styles as colouring the whole text at once, whatever changes come meanwhile.
#include "ui/editor/tn_edit.h"

#include "edit_window_fake.h"
#include "lexed_text.h"
#include "ui_fakes.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tn::ui {
namespace {

using Base = QsciScintillaBase;

// C text whose constructs cross line ends (block comments, continued preprocessor lines, raw
// strings), so that most slices start inside one.
std::string Source(int blocks) {
    std::string text;
    for (int i = 0; i < blocks; ++i) {
        const std::string n = std::to_string(i);
        text += "/* block " + n + "\r\n   spans lines */\r\n"
                "#define TWICE(x) \\\r\n    ((x) * 2)\r\n"
                "const char* raw = R\"x(first \"\r\nsecond)x\";\r\n"
                "int value_" + n + " = 0x1F; // done\r\n";
    }
    return text;
}

const DisplayOptions kColoured{true, false, false};

std::unique_ptr<CTnEdit> MakeEdit(test::FakeEditWindow& owner, const std::string& text) {
    test::EnsureQApplication();
    auto edit = std::make_unique<CTnEdit>(owner);
    edit->SetDisplayOptions(kColoured);
    edit->SetText(text);
    edit->resize(400, 300);
    edit->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
    return edit;
}

std::vector<int> StylesOf(const Base& edit) {
    return Read(edit).styles;
}

std::vector<long> LevelsOf(const Base& edit) {
    return Read(edit).levels;
}

// The styles and the fold levels of the same text coloured at once by the lexer in the
// document itself.
std::vector<int> StylesColouredAtOnce(const std::string& text) {
    return LexedAtOnce(text, false).styles;
}

std::vector<long> LevelsFoldedAtOnce(const std::string& text) {
    return LexedAtOnce(text, true).levels;
}

class BackgroundColouring : public ::testing::Test {
protected:
    BackgroundColouring() : text(Source(2000)), edit(MakeEdit(owner, text)) {
        // No time to spare: each paint and each turn colours one smallest slice.
        edit->Colouring().SetBudget({CBackgroundColouring::Micro{0}, CBackgroundColouring::Micro{0}, 0});
        edit->viewport()->repaint();
    }
    long Length() const { return edit->SendScintilla(Base::SCI_GETLENGTH); }
    void CtrlEnd() {
        edit->SendScintilla(Base::SCI_DOCUMENTEND);
        edit->viewport()->repaint();
    }
    // Runs the event loop until the colouring is done; false when it never is.
    bool Finish() {
        for (int turn = 0; turn < 100000; ++turn) {
            if (!edit->Colouring().Busy())
                return true;
            QCoreApplication::processEvents();
        }
        return false;
    }
    std::string Text() const { return std::string(edit->GetText()); }

    test::FakeEditWindow owner;
    std::string text;
    std::unique_ptr<CTnEdit> edit;
};

TEST_F(BackgroundColouring, TheViewComesFirstAndTheRestInLaterTurnsAsAtOnce) {
    ASSERT_FALSE(edit->Colouring().Busy()) << "the first page fits in a paint";
    const long firstPage = edit->Colouring().ColouredTo();
    EXPECT_GT(firstPage, 0);
    EXPECT_LT(firstPage, Length() / 10) << "only the view was coloured";

    CtrlEnd();
    ASSERT_TRUE(edit->Colouring().Busy());
    EXPECT_EQ(edit->SendScintilla(Base::SCI_GETENDSTYLED), Length())
        << "the component is left nothing to colour on its own";
    long reached = edit->Colouring().ColouredTo();
    EXPECT_LT(reached, Length() / 10);
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
        EXPECT_GT(edit->Colouring().ColouredTo(), reached) << "turn " << turn;
        reached = edit->Colouring().ColouredTo();
    }
    EXPECT_LT(reached, Length());
    ASSERT_TRUE(Finish());
    EXPECT_EQ(edit->Colouring().ColouredTo(), Length());
    EXPECT_EQ(FirstDifference(StylesOf(*edit), StylesColouredAtOnce(text)), -1);
}

// Folding needs every line's fold level: the text past the view is coloured in later turns
// too, without a jump there, so that a fold all finds the levels known.
TEST_F(BackgroundColouring, FoldingColoursPastTheViewWhileIdle) {
    edit->SetDisplayOptions({true, false, true});
    edit->viewport()->repaint();
    ASSERT_TRUE(edit->Colouring().Busy());
    EXPECT_LT(edit->Colouring().ColouredTo(), Length() / 10);
    ASSERT_TRUE(Finish());
    EXPECT_EQ(edit->Colouring().ColouredTo(), Length());
    EXPECT_EQ(FirstDifference(StylesOf(*edit), StylesColouredAtOnce(text)), -1);
}

// Changes made while the colouring is under way, before the point it has reached or after it,
// still end in the styles of the changed text coloured at once.
TEST_F(BackgroundColouring, ChangesMeanwhileEndInTheStylesOfTheChangedText) {
    const struct {
        const char* name;
        std::function<void(CTnEdit&, long reached)> change;
    } cases[] = {
        {"a comment opened at the start, which reaches far",
         [](CTnEdit& e, long) { e.SendScintilla(Base::SCI_INSERTTEXT, 0UL, "/* open\r\n"); }},
        {"a line deleted just before the point reached",
         [](CTnEdit& e, long reached) {
             const long line = e.SendScintilla(Base::SCI_LINEFROMPOSITION,
                                               static_cast<unsigned long>(reached)) - 1;
             e.SendScintilla(Base::SCI_SETSEL, static_cast<unsigned long>(e.SendScintilla(
                                                   Base::SCI_POSITIONFROMLINE, line - 1)),
                             e.SendScintilla(Base::SCI_POSITIONFROMLINE, line));
             e.ReplaceSel("");
         }},
        {"typing at the end, in the view, far past the point reached",
         [](CTnEdit& e, long) {
             e.SendScintilla(Base::SCI_DOCUMENTEND);
             e.ReplaceSel("int late = 1; /* still open");
         }},
        {"a string closed in the middle, past the point reached",
         [](CTnEdit& e, long) {
             e.SendScintilla(Base::SCI_INSERTTEXT,
                             static_cast<unsigned long>(e.SendScintilla(Base::SCI_GETLENGTH) / 2),
                             "\"\r\n");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetText(text);
        edit->viewport()->repaint();
        CtrlEnd();
        QCoreApplication::processEvents();
        ASSERT_TRUE(edit->Colouring().Busy());
        c.change(*edit, edit->Colouring().ColouredTo());
        edit->viewport()->repaint();
        ASSERT_TRUE(Finish());
        EXPECT_EQ(FirstDifference(StylesOf(*edit), StylesColouredAtOnce(Text())), -1);
    }
}

// Once the whole text is coloured, a change colours on only until the styles come out as they
// were, past every change made since; a change whose effect goes on colours to the end.
TEST_F(BackgroundColouring, AChangeColoursOnUntilTheStylesSettle) {
    const DisplayOptions folded{true, false, true};
    // The offset of the third block's line of code.
    const auto codeLine = [](const CTnEdit& e) {
        return static_cast<unsigned long>(std::string(e.GetText()).find("int value_3 ="));
    };
    const struct {
        const char* name;
        std::function<void(CTnEdit&)> change;
        bool settles;       // before the end, coloured only
        bool settlesFolded; // the same, folded
    } cases[] = {
        {"a letter typed in a name near the start",
         [&](CTnEdit& e) { e.SendScintilla(Base::SCI_INSERTTEXT, codeLine(e) + 5, "x"); }, true,
         true},
        {"a line of code deleted near the start",
         [&](CTnEdit& e) {
             e.SendScintilla(Base::SCI_DELETERANGE, codeLine(e),
                             static_cast<long>(std::string("int value_3 = 0x1F; // done\r\n").size()));
         }, true, true},
        {"a block opened near the start, which moves every fold after it",
         [&](CTnEdit& e) { e.SendScintilla(Base::SCI_INSERTTEXT, codeLine(e), "{"); }, true, false},
        {"a raw string opened near the start and never closed",
         [&](CTnEdit& e) { e.SendScintilla(Base::SCI_INSERTTEXT, codeLine(e), "R\"q("); }, false,
         false},
        {"a string opened far below, then a letter typed near the start",
         [&](CTnEdit& e) {
             const long far = e.SendScintilla(Base::SCI_POSITIONFROMLINE,
                                              static_cast<unsigned long>(e.SendScintilla(
                                                  Base::SCI_GETLINECOUNT) * 3 / 4));
             e.SendScintilla(Base::SCI_INSERTTEXT, static_cast<unsigned long>(far), "\"");
             e.SendScintilla(Base::SCI_INSERTTEXT, codeLine(e) + 5, "x");
         }, false, false},
        {"the same through the editor's own changes, as typing makes them",
         [&](CTnEdit& e) {
             const auto far = static_cast<TextPos>(e.SendScintilla(
                 Base::SCI_POSITIONFROMLINE,
                 static_cast<unsigned long>(e.SendScintilla(Base::SCI_GETLINECOUNT) * 3 / 4)));
             e.SetSel(far, far);
             e.ReplaceSel("\"");
             const auto near = static_cast<TextPos>(codeLine(e) + 5);
             e.SetSel(near, near);
             e.ReplaceSel("x");
             e.SendScintilla(Base::SCI_DOCUMENTEND); // back to the end, as the others stay
         }, false, false},
    };
    for (const bool folding : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (folding ? ", folded" : ""));
            edit->SetDisplayOptions(folding ? folded : kColoured);
            edit->SetText(text);
            CtrlEnd();
            ASSERT_TRUE(Finish());
            c.change(*edit); // the view stays at the end
            edit->viewport()->repaint();
            int turns = 0;
            for (; turns < 100000 && edit->Colouring().Busy(); ++turns)
                QCoreApplication::processEvents();
            EXPECT_EQ(edit->Colouring().ColouredTo(), Length());
            if (folding ? c.settlesFolded : c.settles) {
                EXPECT_LE(turns, 2);
            } else {
                EXPECT_GT(turns, 10);
            }
            EXPECT_EQ(FirstDifference(StylesOf(*edit), StylesColouredAtOnce(Text())), -1);
            if (folding) {
                EXPECT_EQ(FirstDifference(LevelsOf(*edit), LevelsFoldedAtOnce(Text())), -1);
            }
        }
    }
}

// A new text or the colouring switched off drops what was under way; the component's mark is
// true again, so that the text is coloured in full once it is shown coloured.
TEST_F(BackgroundColouring, ANewTextOrTheSwitchDropsWhatWasUnderWay) {
    CtrlEnd();
    ASSERT_TRUE(edit->Colouring().Busy());
    edit->SetDisplayOptions({});
    EXPECT_FALSE(edit->Colouring().Busy());
    EXPECT_EQ(StylesOf(*edit), std::vector<int>(static_cast<std::size_t>(Length()), 0));
    edit->SetDisplayOptions(kColoured);
    edit->viewport()->repaint();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(FirstDifference(StylesOf(*edit), StylesColouredAtOnce(text)), -1)
        << "coloured again in full";

    edit->SetText(text);
    edit->viewport()->repaint();
    CtrlEnd();
    ASSERT_TRUE(edit->Colouring().Busy());
    const std::string other = Source(1500) + "/* unclosed\r\nint tail;\r\n";
    edit->SetText(other);
    EXPECT_FALSE(edit->Colouring().Busy());
    edit->viewport()->repaint();
    CtrlEnd();
    ASSERT_TRUE(Finish());
    EXPECT_EQ(FirstDifference(StylesOf(*edit), StylesColouredAtOnce(other)), -1);
}

// Folding reads the fold levels up to the caret: a fold closed at the end while the colouring
// is under way colours what it needs first, and the colouring still ends as at once.
TEST_F(BackgroundColouring, AFoldClosedMeanwhileColoursWhatItNeedsFirst) {
    const DisplayOptions folded{true, false, true};
    edit->SetDisplayOptions(folded);
    edit->SetText(text);
    edit->viewport()->repaint();
    CtrlEnd();
    ASSERT_TRUE(edit->Colouring().Busy());
    // Into the last block comment: its second line, six lines before the empty last one.
    const long lastLine = edit->SendScintilla(Base::SCI_GETLINECOUNT) - 1;
    edit->SendScintilla(Base::SCI_GOTOLINE, static_cast<unsigned long>(lastLine - 6));
    const long caret = edit->SendScintilla(Base::SCI_GETCURRENTPOS);
    EXPECT_TRUE(edit->ToggleFoldAtCaret()) << "the block is found";
    EXPECT_GE(edit->Colouring().ColouredTo(), caret);
    EXPECT_TRUE(edit->ToggleFoldAtCaret());
    ASSERT_TRUE(Finish());
    test::FakeEditWindow owner2;
    CTnEdit once(owner2);
    once.SetDisplayOptions(folded);
    once.SetText(text);
    once.SendScintilla(Base::SCI_COLOURISE, 0UL, -1L);
    EXPECT_EQ(FirstDifference(StylesOf(*edit), StylesOf(once)), -1);
    EXPECT_EQ(FirstDifference(LevelsOf(*edit), LevelsFoldedAtOnce(text)), -1);
}

// A second view of the same document: the view that colours goes while it is under way, and
// the other one colours what is left once it is shown.
TEST_F(BackgroundColouring, AViewClosedMeanwhileLeavesTheRestToAnotherView) {
    test::FakeEditWindow otherOwner;
    auto other = std::make_unique<CTnEdit>(otherOwner);
    other->SetDisplayOptions(kColoured);
    const long document = edit->SendScintilla(Base::SCI_GETDOCPOINTER);
    other->SendScintilla(Base::SCI_SETDOCPOINTER, 0UL, document);
    CtrlEnd();
    ASSERT_TRUE(edit->Colouring().Busy());
    edit.reset();
    other->resize(400, 300);
    other->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other.get()));
    other->SendScintilla(Base::SCI_DOCUMENTEND);
    other->viewport()->repaint();
    for (int turn = 0; turn < 100000 && other->Colouring().Busy(); ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(FirstDifference(StylesOf(*other), StylesColouredAtOnce(text)), -1);
}

// Two views on one text: the one colouring goes before it is done, and the other colours the
// rest, as the component's mark of the styled text no longer stands past what is coloured.
TEST_F(BackgroundColouring, AViewThatGoesMidwayLeavesTheRestToTheOther) {
    test::FakeEditWindow otherOwner;
    auto other = std::make_unique<CTnEdit>(otherOwner);
    other->SetDisplayOptions(kColoured);
    other->ShareDocument(*edit);
    other->resize(400, 300);
    other->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(other.get()));
    // The first view shows the end: it colours a slice and goes on in later turns.
    CtrlEnd();
    ASSERT_TRUE(edit->Colouring().Busy());
    edit.reset();
    for (int turn = 0; turn < 100000 && (turn == 0 || other->Colouring().Busy()); ++turn) {
        other->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    other->SendScintilla(Base::SCI_DOCUMENTEND);
    other->viewport()->repaint();
    for (int turn = 0; turn < 100000 && other->Colouring().Busy(); ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(FirstDifference(StylesOf(*other), StylesColouredAtOnce(text)), -1);
}

} // namespace
} // namespace tn::ui
