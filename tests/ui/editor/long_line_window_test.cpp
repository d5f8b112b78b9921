// A file of one long line, shown in rows: typing, deleting, undo, copy and saving keep its real
// bytes; lines, positions and statistics count real lines.
#include "file_edit_fixture.h"

#include "core/resources/command_ids.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tn::test {
namespace {

using ui::CTnEdit;

// About 1.5 MB in one line, with two-byte characters among the bytes, so that rows end next
// to them; ASCII from `kAsciiAt` for a few bytes.
std::string LongLine() {
    std::string line;
    for (int n = 0; line.size() < 1500000; ++n)
        line += "{\"k" + std::to_string(n) + "\":\"caf\xC3\xA9\"},";
    return line;
}

// Where two long texts first differ, with a little of each there; empty when they are equal.
std::string Difference(std::string_view actual, std::string_view expected) {
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    if (at == actual.size() && at == expected.size())
        return {};
    const std::size_t from = at < 20 ? 0 : at - 20;
    return "at " + std::to_string(at) + ": \"" + std::string(actual.substr(from, 40)) +
           "\" instead of \"" + std::string(expected.substr(from, 40)) + "\"";
}

class LongLineWindow : public FileEditTest {
protected:
    // Rows of 64 bytes in lines longer than 256: every window of the test shows the file so.
    LongLineWindow() : limits_(CTnEdit::GetDefaultBreakLimits()) {
        CTnEdit::SetDefaultBreakLimits(BreakLimits{256, 64});
    }
    ~LongLineWindow() override { CTnEdit::SetDefaultBreakLimits(limits_); }

    // Opens the file of one line without a line end (the question about it answered Yes).
    ui::CTnFileEdit* OpenLongFile() {
        path = dir.Write("long.json", text);
        messages.answers.push_back(IDYES);
        Start({path});
        ui::CTnFileEdit* window = Active();
        if (window)
            Edit().setFocus();
        return window;
    }
    CTnEdit& Edit() { return Active()->Edit(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&Edit(), static_cast<Qt::Key>(key), modifiers);
        Pump();
    }
    // Places the caret at the start of row `row` as the component counts rows.
    void CaretToRow(long row) {
        const long at = Edit().SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE,
                                             static_cast<unsigned long>(row));
        Edit().SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(at));
    }
    long Rows() { return Edit().SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT); }
    std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

    const std::string text = LongLine();
    std::string path;

private:
    BreakLimits limits_;
};

TEST_F(LongLineWindow, TypingAndSavingKeepEveryByte) {
    ASSERT_NE(OpenLongFile(), nullptr);
    ASSERT_TRUE(Edit().HasDisplayBreaks());
    EXPECT_GT(Rows(), 20000) << "shown in rows";
    EXPECT_EQ(Difference(Edit().GetText(), text), "");
    EXPECT_EQ(Edit().GetLineCount(), 1u);
    Command(kCmdFileStats);
    EXPECT_NE(StatusMessage().find(std::to_string(text.size()) + " Bytes, 1 Lines"),
              std::string::npos)
        << StatusMessage();

    // Typing in the middle.
    const TextPos middle = text.find(",", text.size() / 2) + 1;
    Edit().SetSel(middle, middle);
    Type("xy");
    std::string expected = text.substr(0, middle) + "xy" + text.substr(middle);
    EXPECT_EQ(Difference(Edit().GetText(), expected), "");
    // Backspace at the start of a row takes the row's break, not a byte of the text; Delete
    // at a row's end the same.
    CaretToRow(7);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_End);
    Key(Qt::Key_Delete);
    EXPECT_EQ(Difference(Edit().GetText(), expected), "");
    // Typing right after a break.
    CaretToRow(9);
    TextPos start, end;
    Edit().GetSel(start, end);
    Type("q");
    expected.insert(start, "q");
    EXPECT_EQ(Difference(Edit().GetText(), expected), "");

    Command(kSave);
    EXPECT_EQ(Difference(ReadFileBytes(path), expected), "");
    EXPECT_FALSE(Active()->IsModified());
}

TEST_F(LongLineWindow, CopyAndCutTakeTheRealBytesAndUndoBringsRowsBack) {
    ASSERT_NE(OpenLongFile(), nullptr);
    const long rows = Rows();
    // Across many rows, from the program's Copy and from the component's own keys.
    const TextPos from = 1000, to = 5000;
    const std::string part = text.substr(from, to - from);
    Edit().SetSel(from, to);
    Command(kCmdCopy);
    EXPECT_EQ(Clipboard(), part);
    QGuiApplication::clipboard()->clear();
    Key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(Clipboard(), part);
    Key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Clipboard(), part) << "a cut";
    EXPECT_EQ(Difference(Edit().GetText(), text.substr(0, from) + text.substr(to)), "");
    EXPECT_LT(Rows(), rows);

    // More changes, some of them to breaks alone, then every one undone and done again.
    CaretToRow(3);
    Key(Qt::Key_Backspace);
    Type("ab");
    Edit().SetSel(20000, 20500);
    Type("Z");
    Key(Qt::Key_Delete);
    const std::string edited(Edit().GetText());
    while (Edit().CanUndo())
        Command(kCmdUndo);
    EXPECT_EQ(Difference(Edit().GetText(), text), "");
    EXPECT_EQ(Rows(), rows) << "the breaks are back where they were";
    EXPECT_FALSE(Active()->IsModified());
    while (Edit().CanRedo())
        Edit().Redo();
    EXPECT_EQ(Difference(Edit().GetText(), edited), "");
    Command(kSave);
    EXPECT_EQ(Difference(ReadFileBytes(path), edited), "");
}

TEST_F(LongLineWindow, PositionsAndJumpsCountRealLinesAndColumns) {
    // A long line, a line end, a short line after it.
    path = dir.Write("two.json", text + "\r\nlast");
    Start({path});
    ASSERT_NE(Active(), nullptr);
    ASSERT_TRUE(Edit().HasDisplayBreaks());
    EXPECT_EQ(Edit().GetLineCount(), 2u);
    const TextPos inside = 700001;
    Edit().Extensions().SetSelection(inside, inside);
    const CaretPosition position = Edit().Extensions().GetCaretPosition();
    EXPECT_EQ(position.line, 1u);
    EXPECT_EQ(position.column, inside + 1);
    EXPECT_EQ(Edit().LineFromChar(inside), 0u);
    Edit().Extensions().GotoLineColumn(2, 3);
    TextPos start, end;
    Edit().GetSel(start, end);
    EXPECT_EQ(start, text.size() + 2 + 2);
    EXPECT_EQ(Edit().GetLine(1), "last");
    EXPECT_EQ(Edit().LineIndex(1), text.size() + 2);
    // Bookmarks are on real lines.
    Edit().SetLineMarked(1, true);
    EXPECT_EQ(Edit().GetMarkedLines(), std::vector<std::size_t>{1});

    // The component numbers rows, so a text in rows shows no numbers; a short file does.
    constexpr unsigned long kNumberMargin = 1;
    ASSERT_TRUE(App().settings.lineNumbers);
    EXPECT_EQ(Edit().SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, kNumberMargin), 0);
    ASSERT_TRUE(Frame().OpenFile(dir.Write("short.c", "int x;\r\n"), std::nullopt));
    EXPECT_FALSE(Edit().HasDisplayBreaks());
    EXPECT_GT(Edit().SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, kNumberMargin), 0);
}

} // namespace
} // namespace tn::test
