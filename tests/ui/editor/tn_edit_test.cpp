// The QScintilla edit control: the text buffer conformance suite, and real keys and clicks
// going through the editor's rules.
#include "ui/editor/tn_edit.h"

#include "edit_window_fake.h"
#include "text_buffer_conformance.h"
#include "ui_fakes.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tn::ui {
namespace {

// A shown control of a fixed size, so that its view has whole lines to count.
std::unique_ptr<CTnEdit> MakeShownEdit(IEditWindow& owner) {
    test::EnsureQApplication();
    auto edit = std::make_unique<CTnEdit>(owner);
    edit->resize(400, 300);
    edit->show();
    return edit;
}

test::FakeEditWindow& ConformanceOwner() {
    static test::FakeEditWindow owner;
    return owner;
}

// The control's own rectangular selection, as Alt+drag makes it.
void SelectRectangle(ITextBuffer& buffer, TextPos anchor, TextPos caret) {
    auto& edit = dynamic_cast<CTnEdit&>(buffer);
    edit.SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONANCHOR,
                       static_cast<unsigned long>(anchor));
    edit.SendScintilla(QsciScintillaBase::SCI_SETRECTANGULARSELECTIONCARET,
                       static_cast<unsigned long>(caret));
}

TARNEL_TEXT_BUFFER_CONFORMANCE(Scintilla, (test::TextBufferMaker{
                                              "Scintilla",
                                              [] {
                                                  return std::unique_ptr<ITextBuffer>(
                                                      MakeShownEdit(ConformanceOwner()));
                                              },
                                              SelectRectangle}));

// The same with every line longer than four bytes shown in rows of two: every operation
// speaks of the real text whatever the rows.
TARNEL_TEXT_BUFFER_CONFORMANCE(ScintillaInRows, (test::TextBufferMaker{
                                                    "ScintillaInRows",
                                                    [] {
                                                        auto edit = MakeShownEdit(ConformanceOwner());
                                                        edit->SetBreakLimits(BreakLimits{4, 2});
                                                        return std::unique_ptr<ITextBuffer>(
                                                            std::move(edit));
                                                    },
                                                    nullptr}));

class CountingListener final : public ITextBufferListener {
public:
    void OnTextChanged() override { ++changes; }
    int changes = 0;
};

using Range = std::pair<TextPos, TextPos>;

class EditControl : public ::testing::Test {
protected:
    EditControl() : edit(MakeShownEdit(owner)) {
        edit->SetListener(&listener);
        edit->setFocus();
    }
    ~EditControl() override { edit->SetListener(nullptr); }

    Range Sel() const {
        TextPos start, end;
        edit->GetSel(start, end);
        return {start, end};
    }
    // A point inside the text area on line `line`.
    QPoint LinePoint(int x, std::size_t line) const {
        const int y = static_cast<int>(line) * edit->LineHeight() + edit->LineHeight() / 2;
        return QPoint(x, y);
    }
    // An x inside the character at offset `at` of the first line.
    int CharX(TextPos at) const {
        return static_cast<int>(edit->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL,
                                                    static_cast<long>(at))) +
               2;
    }
    // A key that types `text` (any characters, unlike QTest's ASCII keys).
    void TypeText(const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit.get(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit.get(), &release);
        }
    }
    // A real double click: a click, then the second press that the system reports as double.
    void DoubleClick(QPoint at) {
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(edit->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    test::FakeEditWindow owner;
    std::unique_ptr<CTnEdit> edit;
    CountingListener listener;
};

TEST_F(EditControl, ShowsValidUtf8AsUtf8AndOtherBytesOneByOne) {
    const struct {
        std::string text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"plain ascii\r\n", true},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", true},
        {"caf\xe9", false},          // Latin-1
        {"\xc3", false},             // cut sequence
        {"\xc0\xaf", false},         // overlong
        {"\xed\xa0\x80", false},     // surrogate
        {"\xf4\x90\x80\x80", false}, // above U+10FFFF
        {std::string("nul\0inside", 10), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        edit->SetText(c.text);
        EXPECT_EQ(edit->ShowsUtf8(), c.utf8);
        EXPECT_EQ(edit->GetText(), c.text) << "the bytes are kept as they are";
        EXPECT_EQ(edit->GetTextLength(), c.text.size());
    }
    EXPECT_EQ(listener.changes, 0) << "loading is no change";
}

TEST_F(EditControl, TypedCharactersAreEncodedAsTheTextIsShown) {
    edit->SetText("caf\xe9 ");
    edit->SetSel(5, 5);
    TypeText(QString::fromUtf8("\xc3\xa9")); // é as the keyboard gives it
    EXPECT_EQ(edit->GetText(), "caf\xe9 \xe9") << "one byte in a Latin-1 text";
    edit->SetText("ok ");
    edit->SetSel(3, 3);
    TypeText(QString::fromUtf8("\xc3\xa9"));
    EXPECT_EQ(edit->GetText(), "ok \xc3\xa9") << "two bytes in a UTF-8 text";
}

// Keys as the user presses them, through the editor's typing rules and the control.
TEST_F(EditControl, KeysGoThroughTheTypingRules) {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        const char* text = nullptr; // typed text instead of a key
    };
    const struct {
        const char* name;
        std::string text;
        Range selection;
        unsigned flags;
        std::vector<Key> keys;
        std::string expected;
        Range expectedSelection;
    } cases[] = {
        // clang-format off
        {"plain typing", "ab", {1, 1}, 0, {{Qt::Key_unknown, {}, "xy"}}, "axyb", {3, 3}},
        {"Enter breaks with CR LF", "ab", {1, 1}, 0, {{Qt::Key_Return}}, "a\r\nb", {3, 3}},
        {"keypad Enter too", "ab", {2, 2}, 0, {{Qt::Key_Enter}}, "ab\r\n", {4, 4}},
        {"TAB replaces the selection", "abcd", {1, 3}, 0, {{Qt::Key_Tab}}, "a\td", {2, 2}},
        {"Backspace", "abc", {3, 3}, 0, {{Qt::Key_Backspace}}, "ab", {2, 2}},
        {"overtype replaces", "abc", {0, 0}, kWindowOvertype, {{Qt::Key_unknown, {}, "XY"}},
         "XYc", {2, 2}},
        {"overtype inserts at a line end", "ab\r\ncd", {2, 2}, kWindowOvertype,
         {{Qt::Key_unknown, {}, "Z"}}, "abZ\r\ncd", {3, 3}},
        {"read-only refuses letters", "text", {4, 4}, kWindowReadOnly,
         {{Qt::Key_unknown, {}, "x"}, {Qt::Key_Backspace}, {Qt::Key_Tab}, {Qt::Key_Return}},
         "text", {4, 4}},
        {"Enter keeps and adds indentation", "    if (x) {", {12, 12},
         kWindowMaintainIndent | kWindowBlockIndent, {{Qt::Key_Return}}, "    if (x) {\r\n\t",
         {15, 15}},
        {"Enter swallows the blanks after the caret", "a   b", {1, 1}, kWindowMaintainIndent,
         {{Qt::Key_Return}}, "a\r\nb", {3, 3}},
        {"smart Home", "    word", {8, 8}, 0, {{Qt::Key_Home}}, "    word", {4, 4}},
        {"smart Home twice", "    word", {8, 8}, 0, {{Qt::Key_Home}, {Qt::Key_Home}}, "    word",
         {0, 0}},
        {"Shift+Home selects to the line start", "    word", {8, 8}, 0,
         {{Qt::Key_Home, Qt::ShiftModifier}}, "    word", {0, 8}},
        {"Ctrl+End to the end", "ab\r\ncd", {1, 1}, 0, {{Qt::Key_End, Qt::ControlModifier}},
         "ab\r\ncd", {6, 6}},
        {"Ctrl with a letter types nothing", "ab", {1, 1}, 0,
         {{Qt::Key_Q, Qt::ControlModifier}}, "ab", {1, 1}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        owner.flags = c.flags;
        owner.alerts.clear();
        edit->SetText(c.text);
        edit->SetReadOnly(c.flags & kWindowReadOnly);
        edit->SetSel(c.selection.first, c.selection.second);
        for (const Key& key : c.keys) {
            if (key.text)
                QTest::keyClicks(edit.get(), key.text);
            else
                QTest::keyClick(edit.get(), key.key, key.modifiers);
        }
        EXPECT_EQ(edit->GetText(), c.expected);
        EXPECT_EQ(Sel(), c.expectedSelection);
        EXPECT_EQ(owner.alerts.empty(), !(c.flags & kWindowReadOnly));
    }
}

// Typing is undone a word or a line at a time; a replacement in between is a step of its own.
TEST_F(EditControl, TypingIsUndoneAWordOrALineAtATime) {
    owner.flags = kWindowMaintainIndent;
    edit->SetText("x");
    edit->SetSel(1, 1);
    QTest::keyClicks(edit.get(), " int main(");
    QTest::keyClick(edit.get(), Qt::Key_Return);
    QTest::keyClicks(edit.get(), "ab");
    edit->ReplaceSel("!");
    QTest::keyClicks(edit.get(), "cd");
    ASSERT_EQ(edit->GetText(), "x int main(\r\nab!cd");
    const char* steps[] = {"x int main(\r\nab!",
                           "x int main(\r\nab",
                           "x int main(\r\n",
                           "x int main(",
                           "x int ",
                           "x "};
    for (const char* text : steps) {
        ASSERT_TRUE(edit->Undo());
        EXPECT_EQ(edit->GetText(), text);
    }
    ASSERT_TRUE(edit->Undo());
    EXPECT_EQ(edit->GetText(), "x");
    EXPECT_FALSE(edit->CanUndo());
    EXPECT_FALSE(edit->GetModify());
    while (edit->Redo()) {
    }
    EXPECT_EQ(edit->GetText(), "x int main(\r\nab!cd");
    EXPECT_TRUE(edit->GetModify());
}

TEST_F(EditControl, CtrlHomeAndEndRememberThePreviousPosition) {
    edit->SetText("one\r\ntwo\r\nthree");
    edit->SetSel(6, 6);
    QTest::keyClick(edit.get(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Sel(), Range(0, 0));
    EXPECT_EQ(edit->Extensions().GetPreviousPosition(), 6u);
    EXPECT_EQ(edit->Extensions().PreviousPositionLine(), 1u);
}

TEST_F(EditControl, EveryKeyButShiftOrCtrlAloneTellsTheOwner) {
    edit->SetText("abc");
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control}) {
        owner.caretMoves = 0;
        QTest::keyClick(edit.get(), key);
        EXPECT_EQ(owner.caretMoves, 0) << key;
    }
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_A, Qt::Key_Home, Qt::Key_Right}) {
        owner.caretMoves = 0;
        QTest::keyClick(edit.get(), key);
        EXPECT_GE(owner.caretMoves, 1) << key;
    }
}

TEST_F(EditControl, ChangesReachTheListenerOnceEach) {
    edit->SetText("hello world");
    edit->SetSel(0, 5);
    edit->ReplaceSel("bye");
    EXPECT_EQ(listener.changes, 1);
    QTest::keyClicks(edit.get(), "!");
    EXPECT_GE(listener.changes, 2);
}

// A large text goes into a document without styles and gets an accessible interface without
// the text (the edit component's own counts characters from the start at every caret move);
// the control still works as before, and a small text afterwards gets the full ones back.
TEST_F(EditControl, LargeTextsGetAPlainDocumentThatWorksTheSame) {
    const std::string firstLine = "x = foo_bar2(y);\r\n";
    std::string large = firstLine;
    large.resize(CTnEdit::kPlainDocumentBytes + 1000, 'z');
    large += "\r\nend";
    edit->SetTabWidth(4);
    edit->SetText(large);
    using Base = QsciScintillaBase;
    EXPECT_EQ(edit->SendScintilla(Base::SCI_GETDOCUMENTOPTIONS),
              Base::SC_DOCUMENTOPTION_STYLES_NONE);
    EXPECT_EQ(edit->GetTextLength(), large.size());
    EXPECT_EQ(edit->GetLineCount(), 3u);
    EXPECT_EQ(edit->GetTabWidth(), 4);
    EXPECT_FALSE(edit->CanUndo());
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(edit.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->textInterface(), nullptr);

    DoubleClick(LinePoint(CharX(6), 0));
    EXPECT_EQ(Sel(), Range(4, 12)) << "the word characters hold in the new document";
    edit->SetSel(large.size(), large.size());
    TypeText("!");
    EXPECT_EQ(edit->GetTextLength(), large.size() + 1);
    EXPECT_EQ(edit->GetText().substr(large.size() - 3), "end!");
    EXPECT_GE(listener.changes, 1);
    EXPECT_TRUE(edit->GetModify());
    EXPECT_TRUE(edit->CanUndo());

    edit->SetText("small");
    EXPECT_EQ(edit->SendScintilla(Base::SCI_GETDOCUMENTOPTIONS), Base::SC_DOCUMENTOPTION_DEFAULT);
    EXPECT_EQ(edit->GetTabWidth(), 4);
    QAccessibleInterface* full = QAccessible::queryAccessibleInterface(edit.get());
    ASSERT_NE(full, nullptr);
    EXPECT_NE(full->textInterface(), nullptr);
}

// The loader of a text loading beside the view is made while the view shows the start of it:
// the lines the view hides stay hidden, and the loader fills a document of its own.
TEST_F(EditControl, MakingALoaderLeavesTheViewAlone) {
    using Base = QsciScintillaBase;
    edit->SetText("zero\r\none\r\ntwo\r\nthree\r\nfour\r\n");
    edit->SendScintilla(Base::SCI_HIDELINES, 1UL, 2L);
    ASSERT_EQ(edit->SendScintilla(Base::SCI_GETLINEVISIBLE, 1UL), 0);
    Base maker;
    ILoader* loader = edit->CreateLoader(maker, 8, false);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(edit->SendScintilla(Base::SCI_GETLINEVISIBLE, 1UL), 0);
    EXPECT_EQ(edit->SendScintilla(Base::SCI_GETLINEVISIBLE, 2UL), 0);
    EXPECT_EQ(edit->SendScintilla(Base::SCI_VISIBLEFROMDOCLINE, 3UL), 1);
    ASSERT_EQ(loader->AddData("loaded", 6), Base::SC_STATUS_OK);
    loader->Release();
    EXPECT_EQ(edit->GetText(), "zero\r\none\r\ntwo\r\nthree\r\nfour\r\n");
}

TEST_F(EditControl, ChangesAndUndoReachTheListener) {
    edit->SetText("abc");
    edit->SetSel(1, 2);
    TypeText("X");
    const int afterTyping = listener.changes;
    EXPECT_GE(afterTyping, 1);
    edit->Undo();
    EXPECT_GT(listener.changes, afterTyping) << "an undo is a change too";
    EXPECT_EQ(edit->GetText(), "abc");
}

TEST_F(EditControl, DoubleClickSelectsAWordOrOneCharacter) {
    edit->SetText("x = foo_bar2(y);");
    DoubleClick(LinePoint(CharX(6), 0));
    EXPECT_EQ(Sel(), Range(4, 12)) << "letters, digits and _";
    DoubleClick(LinePoint(CharX(12), 0));
    EXPECT_EQ(Sel(), Range(12, 13)) << "the parenthesis alone";
    owner.settings.globalFlags |= kGlobalSpaceDelimitsWords;
    DoubleClick(LinePoint(CharX(6), 0));
    EXPECT_EQ(Sel(), Range(4, 16)) << "with blanks as the only delimiters";
}

TEST_F(EditControl, RightButtonGoesToTheOwner) {
    edit->SetText("one\r\ntwo");
    edit->SetSel(1, 1);
    QTest::mouseClick(edit->viewport(), Qt::RightButton, Qt::NoModifier, LinePoint(40, 1));
    ASSERT_EQ(owner.rightClicks.size(), 1u);
    EXPECT_EQ(owner.rightClicks[0], edit->viewport()->mapToGlobal(LinePoint(40, 1)));
    EXPECT_EQ(Sel(), Range(1, 1)) << "the caret stays";
}

TEST_F(EditControl, MarginClickGoesToTheLineStartAndCtrlSelectsAll) {
    edit->SetText("first\r\nsecond\r\nthird");
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, LinePoint(2, 1));
    EXPECT_EQ(Sel(), Range(7, 7));
    owner.caretMoves = 0;
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier, LinePoint(2, 2));
    EXPECT_EQ(Sel(), Range(0, 20));
    EXPECT_GE(owner.caretMoves, 1);
}

TEST_F(EditControl, MarginDoubleClickSelectsTheLineWithItsBreak) {
    edit->SetText("first\r\nsecond\r\nthird");
    DoubleClick(LinePoint(2, 1));
    EXPECT_EQ(Sel(), Range(7, 15));
    DoubleClick(LinePoint(2, 2));
    EXPECT_EQ(Sel(), Range(15, 20)) << "the last line to the end";
}

TEST_F(EditControl, LineHeightFollowsTheFont) {
    QFont small("Monospace");
    small.setPointSize(8);
    edit->SetEditFont(small);
    const int smallHeight = edit->LineHeight();
    QFont large = small;
    large.setPointSize(20);
    edit->SetEditFont(large);
    EXPECT_GT(edit->LineHeight(), smallHeight);
}

} // namespace
} // namespace tn::ui
