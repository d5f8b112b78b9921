// The log window in the running program: output and marking clean, the refused editing
// commands, the menus, help, and the jumps from a line to a file position by right click and by
// Goto Line (a compiler message in a log made from a file, an address into the hexadecimal
// view, a line that names nothing, a log without jumping).
#include "file_edit_fixture.h"

#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/editor/tn_log.h"
#include "ui/frame/menu_bar.h"
#include "ui/viewer/hex_file_view.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QTest>

#include <filesystem>

namespace tn::test {
namespace {

constexpr unsigned kBars = 0x004 | 0x008;

class LogWindowTest : public FileEditTest {
protected:
    void SetUp() override { Start(); }

    ui::CTnLog* OutputLog(bool jump) {
        ui::CTnLog* log = ui::CTnLog::CreateForOutput(Frame(), kBars, jump);
        Pump();
        return log;
    }
    std::string Text(ui::CTnFileEdit& window) { return std::string(window.Edit().GetText()); }
    void PutCaretOnLine(ui::CTnFileEdit& window, std::size_t line) {
        const TextPos start = window.Edit().LineIndex(line);
        window.Edit().Extensions().SetSelection(start, start);
    }
    std::string Selected(ui::CTnFileEdit& window) {
        TextPos start, end;
        window.Edit().GetSel(start, end);
        return Text(window).substr(start, end - start);
    }
    CaretPosition Caret(ui::CTnFileEdit& window) {
        return window.Edit().Extensions().GetCaretPosition();
    }
};

TEST_F(LogWindowTest, OutputGoesToTheEndAndMarkingCleanLetsItCloseWithoutAQuestion) {
    ui::CTnLog* log = OutputLog(true);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->windowTitle(), "");
    log->SetTitleFormat(str::kGrepTitle, "main");
    EXPECT_EQ(log->GetDocumentName(), "GREP main");
    // Read-only and untitled, no file document, no indentation; the scroll bars as asked.
    EXPECT_EQ(log->flags & 0x3FF, 0x001u | 0x080u | kBars);
    EXPECT_EQ(log->directory, dir.path().string());
    EXPECT_EQ(PaneText(&ui::CTnApp::readOnlyPane), "Read");

    EXPECT_EQ(log->AppendText("%s(%d): %s\r\n", "a.c", 12, "x"), 12);
    log->Edit().Extensions().SetSelection(0, 0); // output still goes to the end
    EXPECT_EQ(log->AppendText("%s", ""), 0);
    log->AppendLine("second");
    EXPECT_EQ(log->AppendText("%s", std::string(600, 'y').c_str()), 511);
    EXPECT_EQ(Text(*log), "a.c(12): x\r\nsecond\r\n" + std::string(511, 'y'));
    EXPECT_TRUE(log->IsModified());

    log->MarkClean();
    EXPECT_FALSE(log->IsModified());
    log->close();
    Pump();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(Frame().Children().empty());
}

TEST_F(LogWindowTest, AModifiedLogAsksLikeAnUntitledDocument) {
    ui::CTnLog* log = OutputLog(false);
    log->SetTitleFormat(str::kCompareTitle, "/a", "/b");
    log->AppendLine("1c1");
    messages.answers = {IDNO};
    log->close();
    Pump();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Save changes to 'COMPARE /a /b'\nbefore closing?");
    EXPECT_TRUE(Frame().Children().empty());
}

// Output in blocks of many sizes, past the room reserved ahead each time: the text comes
// whole, in a document without styles that stays read-only, and the accessible interface
// with the text goes once the log is long. Shown, the finished log is painted at its end.
TEST_F(LogWindowTest, OutputOfAnyLengthGoesInWholeAndTheFinishedLogShowsItsEnd) {
    ui::CTnLog* log = OutputLog(true);
    ui::CTnEdit& edit = log->Edit();
    using Base = QsciScintillaBase;
    EXPECT_EQ(edit.SendScintilla(Base::SCI_GETDOCUMENTOPTIONS), Base::SC_DOCUMENTOPTION_STYLES_NONE);
    EXPECT_TRUE(edit.IsReadOnly());

    std::string expected;
    int number = 0;
    auto appendLines = [&](std::size_t bytes) {
        std::string block;
        while (block.size() < bytes)
            block += "a.c(" + std::to_string(++number) + "): some text\r\n";
        log->AppendBlock(block);
        expected += block;
    };
    appendLines(1);
    QAccessibleInterface* full = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(full, nullptr);
    EXPECT_NE(full->textInterface(), nullptr) << "a short log keeps the text interface";
    for (std::size_t bytes : {std::size_t{40}, std::size_t{70000}, std::size_t{1}, std::size_t{200000},
                              std::size_t{300000}, std::size_t{5000}})
        appendLines(bytes);
    EXPECT_EQ(Text(*log), expected);
    EXPECT_EQ(edit.GetLineCount(), static_cast<std::size_t>(number) + 1);
    EXPECT_TRUE(edit.IsReadOnly());
    EXPECT_TRUE(log->IsModified());
    QAccessibleInterface* plain = QAccessible::queryAccessibleInterface(&edit);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->textInterface(), nullptr) << "a long log";
    TextPos start, end;
    edit.GetSel(start, end);
    EXPECT_EQ(start, expected.size());
    EXPECT_EQ(end, expected.size());

    log->ShowOutput();
    EXPECT_TRUE(edit.updatesEnabled());
    EXPECT_GE(edit.GetFirstVisibleLine() + edit.GetVisibleLineCount(),
              static_cast<std::size_t>(number));
}

TEST_F(LogWindowTest, OutputStopsOnceTheControlRanOutOfMemory) {
    ui::CTnLog* log = OutputLog(true);
    log->AppendLine("kept");
    log->OnOutOfSpace();
    EXPECT_EQ(log->AppendText("%s", "more"), -1);
    log->AppendLine("more");
    EXPECT_EQ(Text(*log), "kept\r\n");
}

TEST_F(LogWindowTest, OutputThatWouldPassTheLimitIsTheControlRunningOutOfMemory) {
    ui::CTnLog* log = OutputLog(true);
    log->SetOutputLimit(12);
    log->AppendLine("1234567890"); // 12 bytes with its line break: still fits
    beeper.beeps.clear();
    log->AppendLine("x");
    EXPECT_EQ(Text(*log), "1234567890\r\n");
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONHAND});
    EXPECT_EQ(StatusMessage(), "Out of memory on local heap");
    EXPECT_EQ(log->AppendText("%s", "y"), -1);
}

TEST_F(LogWindowTest, EditingCommandsOnlyBeepAndTheTextStays) {
    ui::CTnLog* log = OutputLog(true);
    log->AppendLine("    indented line");
    log->MarkClean();
    log->Edit().Extensions().SetSelection(0, 8);
    QGuiApplication::clipboard()->setText("pasted");
    beeper.beeps.clear();
    Key(Qt::Key_Z, Qt::ControlModifier); // Undo
    Key(Qt::Key_X, Qt::ControlModifier); // Cut
    Key(Qt::Key_V, Qt::ControlModifier); // Paste
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    for (unsigned id : {kCmdAlign, kCmdIndent, kCmdReadOnly})
        Command(id);
    Type("typed");
    // Each typed character beeps too.
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>(8 + 5, MB_ICONEXCLAMATION));
    EXPECT_EQ(Text(*log), "    indented line\r\n");
    EXPECT_EQ(log->flags & 0x231, 0x001u); // still read-only, unmodified, no indentation
    // Copy works.
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "    inde");
}

TEST_F(LogWindowTest, MenusOfferCopyAndGotoLineOnlyWhenItJumps) {
    ui::CTnLog* log = OutputLog(true);
    log->AppendLine("a.c(1): x");
    log->Edit().Extensions().SetSelection(0, 3);
    for (unsigned id :
         {kCmdSave, kCmdSaveAs, kCmdUndo, kCmdCut, kCmdPaste, kCmdShiftRight, kCmdReplace,
          kCmdMatchBrace, kCmdAlign, kCmdReadOnly, kCmdClean, kCmdFileStats})
        EXPECT_FALSE(MenuItem(Frame(), id)->isEnabled()) << id;
    EXPECT_TRUE(MenuItem(Frame(), kCmdReadOnly)->isChecked());
    EXPECT_TRUE(MenuItem(Frame(), kCmdCopy)->isEnabled());
    EXPECT_TRUE(MenuItem(Frame(), kCmdFind)->isEnabled());
    EXPECT_TRUE(MenuItem(Frame(), kCmdGotoLine)->isEnabled());
    OutputLog(false);
    EXPECT_FALSE(MenuItem(Frame(), kCmdGotoLine)->isEnabled());

    Key(Qt::Key_F1);
    Pump();
    EXPECT_EQ(help.calls, std::vector<std::string>{"context " + App().helpPath + " 5"});
}

TEST_F(LogWindowTest, ARightClickOnACompilerMessageOpensTheFileAtItsLineAndColumn) {
    std::string source;
    for (int i = 1; i <= 20; ++i)
        source += "line " + std::to_string(i) + " of the source file\n";
    const std::string sourcePath = GetFullPath(dir.Write("main.c", source));
    const std::string output =
        dir.Write("build.out", "main.c: In function 'main':\n"
                               "main.c:12:6: error: 'x' undeclared (first use in this "
                               "function)\n"
                               "make: *** [all] Error 1\n");
    ui::CTnLog* log = ui::CTnLog::CreateOnFile(Frame(), output, kBars);
    ASSERT_NE(log, nullptr);
    log->SetTitleFormat(str::kProjectErrorLog);
    Pump();
    EXPECT_TRUE(log->JumpEnabled());
    EXPECT_EQ(log->flags & 0x0C1, 0x081u);
    for (const std::string& recent : App().settings.mruFiles)
        EXPECT_NE(recent, GetFullPath(output));

    RightClickLine(*log, 1);
    ui::CTnFileEdit* opened = Active();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->GetDocumentName(), sourcePath);
    EXPECT_EQ(Caret(*opened), (CaretPosition{12, 6}));
    EXPECT_FALSE(opened->flags & 0x001); // a line opens the file for editing
    // The log shows what it recognised.
    EXPECT_EQ(Selected(*log), "main.c:12:6:");

    // Lines that name no position beep and open nothing; the caret stays on the line clicked.
    for (std::size_t line : {0u, 2u}) {
        Frame().MdiArea()->setActiveSubWindow(log);
        beeper.beeps.clear();
        RightClickLine(*log, line);
        EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION}) << line;
        EXPECT_EQ(Active(), log);
        EXPECT_EQ(Caret(*log).line, line + 1);
    }
    EXPECT_EQ(Frame().Children().size(), 2u);
}

TEST_F(LogWindowTest, GotoLineJumpsFromTheCaretsLineAndAColumnPastTheLineStaysOnIt) {
    const std::string sourcePath = GetFullPath(dir.Write("tabs.c", "a\n\tb;\nc\n"));
    ui::CTnLog* log = OutputLog(true);
    log->AppendLine("tabs.c(3): c");
    log->AppendLine("tabs.c:2:9: error: a column counted with the tab's width");
    PutCaretOnLine(*log, 0);
    Key(Qt::Key_G, Qt::ControlModifier);
    Pump();
    ASSERT_NE(Active(), log);
    EXPECT_EQ(Active()->GetDocumentName(), sourcePath);
    EXPECT_EQ(Caret(*Active()), (CaretPosition{3, 1}));

    Frame().MdiArea()->setActiveSubWindow(log);
    PutCaretOnLine(*log, 1);
    Key(Qt::Key_G, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(Frame().Children().size(), 2u); // the open window is used again
    EXPECT_EQ(Caret(*Active()), (CaretPosition{2, 4}));
}

TEST_F(LogWindowTest, AnAddressOpensTheFileReadOnlyInTheHexadecimalView) {
    const std::string binary = GetFullPath(dir.Write("prog.bin", std::string(0x400, 'x')));
    ui::CTnLog* log = OutputLog(true);
    log->AppendLine("prog.bin(0x01a3): xxxx");
    log->AppendLine("gone.bin(0x0010): xxxx");
    RightClickLine(*log, 0);
    auto* view = dynamic_cast<ui::CHexFileView*>(Frame().ActiveChild());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocumentName(), binary);
    EXPECT_EQ(view->Model().Caret(), (ui::RecordPosition{0x1A, 16}));
    EXPECT_EQ(view->flags & 0x003, 0x003u);

    // A missing file is reported, never offered to be made.
    Frame().MdiArea()->setActiveSubWindow(log);
    RightClickLine(*log, 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("Error accessing '" + dir / "gone.bin" + "'", 0), 0u);
    EXPECT_EQ(Frame().Children().size(), 2u);
}

TEST_F(LogWindowTest, NamesWithBlanksParenthesesAndColonsJumpToTheirFiles) {
    std::string source;
    for (int i = 1; i <= 9; ++i)
        source += "line " + std::to_string(i) + "\n";
    std::filesystem::create_directory(dir.path() / "sp ace");
    const std::string grepped = GetFullPath(dir.Write("my file (1).c", source));
    const std::string compiled = GetFullPath(dir.Write("sp ace/x: \xC3\xA9.c", source));
    ui::CTnLog* log = OutputLog(true);
    log->AppendLine("my file (1).c(3): line 3 (4)");
    log->AppendLine(compiled + ":7:2: error: expected ';'");
    log->AppendLine("new file (2).c(6): x");
    RightClickLine(*log, 0);
    ASSERT_NE(Active(), log);
    EXPECT_EQ(Active()->GetDocumentName(), grepped);
    EXPECT_EQ(Caret(*Active()), (CaretPosition{3, 1}));

    Frame().MdiArea()->setActiveSubWindow(log);
    RightClickLine(*log, 1);
    ASSERT_NE(Active(), log);
    EXPECT_EQ(Active()->GetDocumentName(), compiled);
    EXPECT_EQ(Caret(*Active()), (CaretPosition{7, 2}));

    // A name that does not exist is offered whole for creation.
    Frame().MdiArea()->setActiveSubWindow(log);
    messages.answers = {IDNO};
    RightClickLine(*log, 2);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find(dir / "new file (2).c"), std::string::npos)
        << messages.shown[0].text;
    EXPECT_TRUE(messages.shown[0].text.find("'file'") == std::string::npos);
}

TEST_F(LogWindowTest, AMissingFileOfALineIsOfferedToBeMade) {
    ui::CTnLog* log = OutputLog(true);
    log->AppendLine("new.c(4): x");
    messages.answers = {IDNO};
    RightClickLine(*log, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_FALSE(std::filesystem::exists(dir / "new.c"));
    EXPECT_EQ(Active(), log);
}

TEST_F(LogWindowTest, ALogWithoutJumpingIgnoresRightClicksAndBeepsOnGotoLine) {
    dir.Write("a.c", "one\ntwo\n");
    ui::CTnLog* log = OutputLog(false);
    log->AppendLine("first");
    log->AppendLine("a.c(2): two");
    PutCaretOnLine(*log, 0);
    RightClickLine(*log, 1);
    EXPECT_EQ(Caret(*log).line, 1u); // the click did not move the caret
    EXPECT_TRUE(beeper.beeps.empty());
    PutCaretOnLine(*log, 1);
    Key(Qt::Key_G, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    EXPECT_EQ(Frame().Children().size(), 1u);
}

TEST_F(LogWindowTest, ALogOfAFileThatCannotBeReadIsNotMade) {
    EXPECT_EQ(ui::CTnLog::CreateOnFile(Frame(), dir / "missing.out", kBars), nullptr);
    Pump();
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(Frame().Children().empty());
}

} // namespace
} // namespace tn::test
