// The QScintilla edit control: the text buffer conformance suite, and what only it promises.
#include "ui/editor/tn_edit.h"

#include "text_buffer_conformance.h"
#include "ui_fakes.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tn::ui {
namespace {

// A shown control of a fixed size, so that its view has whole lines to count.
std::unique_ptr<CTnEdit> MakeShownEdit() {
    test::EnsureQApplication();
    auto edit = std::make_unique<CTnEdit>();
    edit->resize(400, 300);
    edit->show();
    return edit;
}

TARNEL_TEXT_BUFFER_CONFORMANCE(Scintilla, (test::TextBufferMaker{"Scintilla", [] {
                                   return std::unique_ptr<ITextBuffer>(MakeShownEdit());
                               }}));

class RecordingNotify final : public IEditNotify, public ITextBufferListener {
public:
    void OnCaretMoved() override { ++caretMoves; }
    void OnHorizontalScroll() override { ++hscrolls; }
    void OnOutOfSpace() override { ++outOfSpace; }
    void OnRightButton(QPoint at) override { rightClicks.push_back(at); }
    void OnTextChanged() override { ++changes; }
    int caretMoves = 0, hscrolls = 0, outOfSpace = 0, changes = 0;
    std::vector<QPoint> rightClicks;
};

using Range = std::pair<TextPos, TextPos>;

class EditControl : public ::testing::Test {
protected:
    EditControl() : edit(MakeShownEdit()) {
        edit->SetNotify(&notify);
        edit->SetListener(&notify);
        edit->setFocus();
    }
    ~EditControl() override {
        edit->SetNotify(nullptr);
        edit->SetListener(nullptr);
    }
    std::pair<TextPos, TextPos> Sel() const {
        TextPos start, end;
        edit->GetSel(start, end);
        return {start, end};
    }
    // A real double click: a click, then the second press that the system reports as double.
    void DoubleClick(QPoint at) {
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(edit->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    // A point inside the text area on line `line`.
    QPoint LinePoint(int x, std::size_t line) const {
        const int y = static_cast<int>(line) * edit->LineHeight() + edit->LineHeight() / 2;
        return QPoint(x, y);
    }

    std::unique_ptr<CTnEdit> edit;
    RecordingNotify notify;
};

TEST_F(EditControl, ShowsValidUtf8AsUtf8AndOtherBytesOneByOne) {
    const struct {
        std::string text;
        bool utf8;
    } cases[] = {
        {"", true},
        {"plain ascii\r\n", true},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", true},
        {"caf\xe9", false},              // Latin-1
        {"\xc3", false},                 // cut sequence
        {"\xc0\xaf", false},             // overlong
        {"\xed\xa0\x80", false},         // surrogate
        {std::string("nul\0inside", 10), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        edit->SetText(c.text);
        EXPECT_EQ(edit->ShowsUtf8(), c.utf8);
        EXPECT_EQ(edit->GetText(), c.text) << "the bytes are kept as they are";
        EXPECT_EQ(edit->GetTextLength(), c.text.size());
    }
    EXPECT_EQ(notify.changes, 0) << "loading is no change";
}

TEST_F(EditControl, TypedKeysChangeTheTextAndPostTheCaretMove) {
    edit->SetText("ab");
    edit->SetSel(1, 1);
    QTest::keyClicks(edit.get(), "xy");
    EXPECT_EQ(edit->GetText(), "axyb");
    EXPECT_GE(notify.changes, 2);
    EXPECT_EQ(notify.caretMoves, 0) << "posted, not sent";
    QApplication::processEvents();
    EXPECT_GE(notify.caretMoves, 1);
    QTest::keyClick(edit.get(), Qt::Key_Return);
    EXPECT_EQ(edit->GetText(), "axy\r\nb") << "Enter inserts CR LF";
    QApplication::processEvents();
    notify.caretMoves = 0;
    QTest::keyClick(edit.get(), Qt::Key_Shift);
    QApplication::processEvents();
    EXPECT_EQ(notify.caretMoves, 0) << "Shift alone moves nothing";
}

TEST_F(EditControl, ReadOnlyRefusesTypingButNotReplaceSel) {
    edit->SetText("text");
    edit->SetReadOnly(true);
    edit->SetSel(4, 4);
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    EXPECT_EQ(edit->GetText(), "text");
    edit->ReplaceSel("!");
    EXPECT_EQ(edit->GetText(), "text!");
    EXPECT_TRUE(edit->IsReadOnly());
}

TEST_F(EditControl, RightButtonGoesToTheOwner) {
    edit->SetText("one\r\ntwo");
    edit->SetSel(1, 1);
    QTest::mouseClick(edit->viewport(), Qt::RightButton, Qt::NoModifier, LinePoint(40, 1));
    ASSERT_EQ(notify.rightClicks.size(), 1u);
    EXPECT_EQ(notify.rightClicks[0], edit->viewport()->mapToGlobal(LinePoint(40, 1)));
    EXPECT_EQ(Sel(), Range(1, 1)) << "the caret stays";
}

TEST_F(EditControl, MarginClickGoesToTheLineStartAndCtrlSelectsAll) {
    edit->SetText("first\r\nsecond\r\nthird");
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, LinePoint(2, 1));
    EXPECT_EQ(Sel(), Range(7, 7));
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::ControlModifier, LinePoint(2, 2));
    EXPECT_EQ(Sel(), Range(0, 20));
    QApplication::processEvents();
    EXPECT_GE(notify.caretMoves, 1);
}

TEST_F(EditControl, MarginDoubleClickSelectsTheLineWithItsBreak) {
    edit->SetText("first\r\nsecond\r\nthird");
    DoubleClick(LinePoint(2, 1));
    EXPECT_EQ(Sel(), Range(7, 15));
    DoubleClick(LinePoint(2, 2));
    EXPECT_EQ(Sel(), Range(15, 20)) << "the last line to the end";
}

} // namespace
} // namespace tn::ui
