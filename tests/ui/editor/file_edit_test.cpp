// The file edit window in a running program: loading and saving, names and titles, closing,
// the Settings commands and the status bar, the statistics and the session.
#include "file_edit_fixture.h"

#include "core/resources/string_ids.h"
#include "core/settings/global_flags.h"
#include "ui/editor/file_edit_factory.h"

#include "ui/frame/menu_bar.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace tn::test {
namespace {

using ui::CTnApp;

constexpr unsigned kSave = 1004, kSaveAs = 1005, kNew = 1001, kExit = 1009;

class FileEditWindow : public FileEditTest {};

QAction* MenuItem(ui::CTnFrame& frame, unsigned command);

TEST_F(FileEditWindow, EachFormatLoadsAndSavesInItsOwnConvention) {
    const struct {
        const char* format;
        std::string bytes;
        std::string expected; // after typing "X" at the start of the second line
        FileFormat detected;
    } cases[] = {
        {"DOS", "one\r\ntwo\r\n", "one\r\nXtwo\r\n", kFormatDos},
        {"Unix", "one\ntwo\n", "one\nXtwo\n", kFormatUnix},
        {"Mac", "one\rtwo\r", "one\rXtwo\r", kFormatMac},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string path = dir.Write(std::string(c.format) + ".c", c.bytes);
        ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
        ui::CTnFileEdit* window = Active();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Format(), c.detected);
        EXPECT_EQ(window->Edit().GetText(), "one\r\ntwo\r\n") << "the buffer holds CR LF";
        window->Edit().Extensions().SetSelection(5, 5);
        Type("X");
        Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ReadFileBytes(path), c.expected);
        EXPECT_FALSE(window->IsModified());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileEditWindow, SaveAsUnixWritesTheSameBytesAsWereLoaded) {
    std::string unix;
    for (int n = 0; n < 1000; ++n)
        unix += "line " + std::to_string(n) + "\n";
    const std::string path = dir.Write("unix.txt", unix);
    Start({path});
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->Edit().GetTextLength(), unix.size() + 1000);
    dialogs.answers.push_back(ChooseFile(dir / "copy.txt", kFormatUnix));
    Command(kSaveAs);
    EXPECT_EQ(ReadFileBytes(dir / "copy.txt"), unix) << "Save As writes even when unchanged";
    EXPECT_EQ(Active()->GetDocumentName(), dir / "copy.txt");
    dialogs.answers.push_back(ChooseFile(dir / "mac.txt", kFormatMac));
    Command(kSaveAs);
    std::string mac = unix;
    for (char& c : mac)
        if (c == '\n')
            c = '\r';
    EXPECT_EQ(ReadFileBytes(dir / "mac.txt"), mac);
    EXPECT_EQ(Active()->Format(), kFormatMac) << "the chosen format stays the window's";
}

TEST_F(FileEditWindow, SavingAnUnchangedDocumentOnlyBeeps) {
    const std::string path = dir.Write("same.c", "same\r\n");
    Start({path});
    beeper.beeps.clear();
    Command(kSave);
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    EXPECT_TRUE(dialogs.titles.empty());
}

TEST_F(FileEditWindow, SaveAsToANameOpenElsewhereIsRefused) {
    const std::string first = dir.Write("first.c", "1\r\n");
    const std::string second = dir.Write("second.c", "2\r\n");
    Start({first, second});
    ui::CTnFileEdit* window = Active();
    ASSERT_EQ(window->GetDocumentName(), second);
    dialogs.answers.push_back(ChooseFile(first));
    EXPECT_FALSE(window->SaveDocument(true));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot save '" + first + "' whilst open in another window");
    EXPECT_EQ(messages.shown[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(window->GetDocumentName(), second) << "the window keeps its name";
    EXPECT_EQ(ReadFileBytes(first), "1\r\n");
    dialogs.answers.push_back(ChooseFile(second));
    EXPECT_TRUE(window->SaveDocument(true)) << "its own name is allowed";
}

TEST_F(FileEditWindow, OpeningAnOpenFileActivatesItsWindow) {
    const std::string a = dir.Write("a.c", "a\r\n");
    const std::string b = dir.Write("b.c", "b\r\n");
    Start({a, b});
    ASSERT_EQ(Windows().size(), 2u);
    ASSERT_EQ(Active()->GetDocumentName(), b);
    Active()->Edit().Extensions().SetSelection(1, 1);
    ASSERT_TRUE(Frame().OpenFile(dir / "./a.c", std::nullopt));
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Active()->GetDocumentName(), a);
    ASSERT_TRUE(Frame().OpenFile(b, ui::kOpenReadOnly | ui::kOpenVScroll));
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_FALSE(Active()->flags & ui::kOpenReadOnly) << "the read-only request is not applied";
}

TEST_F(FileEditWindow, ViewInHexReplacesTheTextWindowAfterAsking) {
    const std::string path = dir.Write("data.bin", "hex\r\n");
    Start({path});
    Type("changed ");
    messages.answers = {IDNO};
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenReadOnly | ui::kOpenHexView));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Save changes to '" + path + "'\nbefore closing?");
    Settle();
    ASSERT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(Active(), nullptr) << "a hexadecimal view, not a text window";
    EXPECT_TRUE(Frame().ActiveChild()->flags & ui::kOpenHexView);
    EXPECT_EQ(ReadFileBytes(path), "hex\r\n");
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenReadOnly | ui::kOpenHexView));
    EXPECT_EQ(Frame().Children().size(), 1u) << "the same kind is only brought to the top";
    ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
    Settle();
    ASSERT_NE(Active(), nullptr) << "text again";
    EXPECT_EQ(Frame().Children().size(), 1u);
}

TEST_F(FileEditWindow, WithoutTheHexViewViewInHexOpensReadOnlyText) {
    const std::string path = dir.Write("data.bin", "abc\r\n");
    factory.SetHexViewOpener(nullptr);
    Start();
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenHexView));
    ASSERT_NE(Active(), nullptr);
    EXPECT_TRUE(Active()->Edit().IsReadOnly());
}

TEST_F(FileEditWindow, UntitledNamesAreNeverReused) {
    Start();
    Command(kNew);
    Command(kNew);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"File2", "File1"}));
    ui::CTnFileEdit* first = Windows()[1];
    first->close();
    Settle();
    Command(kNew);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"File3", "File2"}));
    EXPECT_TRUE(Active()->flags & ui::kOpenMaintainIndent) << "the defaults of new windows";
}

TEST_F(FileEditWindow, ClosingAsksToSaveChanges) {
    const std::string path = dir.Write("notes.txt", "notes\n");
    Start({path});
    Type("new ");
    const struct {
        int answer;
        bool closed;
        std::string onDisk;
    } cases[] = {
        {IDCANCEL, false, "notes\n"},
        {IDYES, true, "new notes\n"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        messages.answers = {c.answer};
        Active()->close();
        Settle();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Save changes to '" + path + "'\nbefore closing?");
        EXPECT_EQ(messages.shown[0].style, unsigned{MB_YESNOCANCEL | MB_ICONQUESTION});
        EXPECT_EQ(Windows().empty(), c.closed);
        EXPECT_EQ(ReadFileBytes(path), c.onDisk);
    }
}

TEST_F(FileEditWindow, ClosingAndAnsweringNoDiscardsTheChanges) {
    const std::string path = dir.Write("keep.txt", "keep\r\n");
    Start({path});
    Type("lost ");
    messages.answers = {IDNO};
    Active()->close();
    Settle();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(ReadFileBytes(path), "keep\r\n");
}

TEST_F(FileEditWindow, AutoSaveClosesAnUntitledDocumentThroughSaveAs) {
    Start();
    App().settings.flags |= kFlagAutoSave;
    Command(kNew);
    Type("draft");
    dialogs.answers.push_back(Cancel());
    Active()->close();
    Settle();
    EXPECT_TRUE(messages.shown.empty()) << "no question first";
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Save As"});
    EXPECT_EQ(Windows().size(), 1u) << "cancelling keeps the window";
    dialogs.answers.push_back(ChooseFile(dir / "draft.txt"));
    Active()->close();
    Settle();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(ReadFileBytes(dir / "draft.txt"), "draft");
    EXPECT_EQ(App().settings.mruFiles[0], dir / "draft.txt");
}

TEST_F(FileEditWindow, BlockIndentAndMaintainIndentationGoTogether) {
    Start();
    App().settings.flags &= ~(kFlagMaintainIndent | kFlagBlockIndent);
    Command(kNew);
    ui::CTnFileEdit* window = Active();
    const unsigned both = ui::kOpenMaintainIndent | ui::kOpenBlockIndent;
    ASSERT_EQ(window->flags & both, 0u);
    EXPECT_EQ(PaneText(&CTnApp::indentPane), " ");
    Command(4002);
    EXPECT_EQ(window->flags & both, both) << "block indent turns maintain on";
    EXPECT_EQ(PaneText(&CTnApp::indentPane), "Indent");
    Command(4002);
    EXPECT_EQ(window->flags & both, unsigned{ui::kOpenMaintainIndent});
    EXPECT_EQ(PaneText(&CTnApp::indentPane), "Align");
    Command(4002);
    Command(4001);
    EXPECT_EQ(window->flags & both, 0u) << "maintain off turns block indent off";
    EXPECT_EQ(PaneText(&CTnApp::indentPane), " ");
    Command(4001);
    EXPECT_EQ(window->flags & both, unsigned{ui::kOpenMaintainIndent});
}

TEST_F(FileEditWindow, StatusPanesFollowTheActiveWindow) {
    const std::string plain = dir.Write("plain.c", "x\r\n");
    const std::string locked = dir.Write("locked.c", "y\r\n");
    Start({plain});
    ASSERT_TRUE(Frame().OpenFile(locked, ui::kOpenReadOnly | ui::kOpenVScroll));
    Key(Qt::Key_Insert); // overtype in the read-only window
    EXPECT_EQ(PaneText(&CTnApp::insertPane), "Ovr");
    EXPECT_EQ(PaneText(&CTnApp::readOnlyPane), "Read");
    EXPECT_EQ(PaneText(&CTnApp::indentPane), " ");
    Frame().MdiArea()->setActiveSubWindow(Windows()[1]);
    Settle();
    ASSERT_EQ(Active()->GetDocumentName(), plain);
    EXPECT_EQ(PaneText(&CTnApp::insertPane), "Ins");
    EXPECT_EQ(PaneText(&CTnApp::readOnlyPane), "Edit");
    EXPECT_EQ(PaneText(&CTnApp::indentPane), "Align");
    EXPECT_EQ(PaneText(&CTnApp::modifiedPane), "Clean");
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(PaneText(&CTnApp::positionPane).find("2"), 0u) << PaneText(&CTnApp::positionPane);
    Type("z");
    EXPECT_EQ(PaneText(&CTnApp::modifiedPane), "Modified");
    Command(4004);
    EXPECT_EQ(PaneText(&CTnApp::modifiedPane), "Clean");
    EXPECT_FALSE(Active()->IsModified());
    Frame().MdiArea()->setActiveSubWindow(Windows()[1]);
    Settle();
    EXPECT_EQ(PaneText(&CTnApp::readOnlyPane), "Read");
    EXPECT_EQ(PaneText(&CTnApp::insertPane), "Ovr");
}

TEST_F(FileEditWindow, ReadOnlyWindowRefusesTyping) {
    const std::string path = dir.Write("ro.c", "text\r\n");
    Start();
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenReadOnly));
    beeper.beeps.clear();
    Type("abc");
    EXPECT_EQ(Active()->Edit().GetText(), "text\r\n");
    EXPECT_EQ(beeper.beeps.size(), 3u);
    Command(4003);
    Type("a");
    EXPECT_EQ(Active()->Edit().GetText(), "atext\r\n");
    EXPECT_EQ(PaneText(&CTnApp::readOnlyPane), "Edit");
    Command(4003);
    EXPECT_FALSE(MenuItem(Frame(), 2001)->isEnabled()) << "no undo in a read-only window";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().GetText(), "atext\r\n");
}

TEST_F(FileEditWindow, FileStatisticsCountBytesAndLines) {
    const std::string path = dir.Write("two.txt", "ab\ncd\n");
    Start();
    Command(kNew);
    Command(8006);
    EXPECT_EQ(StatusMessage(), "FILE: File1, 0 Bytes, 1 Lines");
    ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
    EXPECT_EQ(StatusMessage(), "FILE: " + path + ", 8 Bytes, 3 Lines")
        << "shown after loading, CR LF counted as 2";
}

TEST_F(FileEditWindow, MissingFilesAreOfferedOrRefused) {
    Start();
    const std::string missing = dir / "new.c";
    messages.answers = {IDNO};
    EXPECT_FALSE(Frame().OpenFile(missing, std::nullopt));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "OK to create new\n'" + missing + "'");
    messages.shown.clear();
    EXPECT_FALSE(Frame().OpenFile(missing, ui::kOpenReadOnly));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("The file could not be located"), std::string::npos);
    messages.answers = {IDYES};
    EXPECT_TRUE(Frame().OpenFile(missing, std::nullopt));
    EXPECT_EQ(Titles(), std::vector<std::string>{missing});
    EXPECT_EQ(ReadFileBytes(missing), "");
}

TEST_F(FileEditWindow, AFailedLoadLeavesNoWindow) {
    const std::string path = dir.Write("binary.dat", std::string("\x01\x02zz", 4));
    Start();
    messages.answers = {IDNO};
    EXPECT_FALSE(Frame().OpenFile(path, std::nullopt));
    Settle();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(Frame().CurrentMenu(), 3u);
}

TEST_F(FileEditWindow, TheSessionKeepsPathsAndOptions) {
    const std::string a = dir.Write("a,b.c", "a\r\n");
    const std::string b = dir.Write("b.c", "b\r\n");
    Start();
    ASSERT_TRUE(Frame().OpenFile(a, ui::kOpenReadOnly | ui::kOpenVScroll));
    ASSERT_TRUE(
        Frame().OpenFile(b, ui::kOpenHScroll | ui::kOpenMaintainIndent | ui::kOpenBlockIndent));
    Command(kNew);
    ASSERT_TRUE(Exit());
    const std::string ini = IniText();
    EXPECT_NE(ini.find("EditCount=2"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Edit01=" + b + ",52"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Edit02=" + a + ",9"), std::string::npos) << ini;
    Start();
    ASSERT_EQ(Titles().size(), 2u);
    std::vector<unsigned> options;
    for (ui::CTnFileEdit* window : Windows())
        options.push_back(window->flags & 0x3F);
    // Opened in the stored order, so the last entry ends on top.
    EXPECT_EQ(Titles(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(options, (std::vector<unsigned>{9, 52}));
    EXPECT_TRUE(Windows()[0]->Edit().IsReadOnly());
}

TEST_F(FileEditWindow, ExitAsksEveryModifiedWindow) {
    const std::string path = dir.Write("x.c", "x\r\n");
    Start({path});
    Type("y");
    messages.answers = {IDCANCEL};
    EXPECT_FALSE(Exit());
    EXPECT_EQ(Windows().size(), 1u);
    messages.answers = {IDYES};
    EXPECT_TRUE(Exit());
    EXPECT_EQ(ReadFileBytes(path), "yx\r\n");
}

// The item of `command` in the current menu bar, with the enabling of its pop-up done as when
// it opens.
QAction* MenuItem(ui::CTnFrame& frame, unsigned command) {
    ui::CMenuBar* bar = frame.CurrentMenuBar();
    const int index = bar->PopupOfItem(command);
    if (index < 0)
        return nullptr;
    frame.InitMenuPopup(bar->Popup(index));
    return ui::FindMenuItem(bar->Popup(index), command);
}

TEST_F(FileEditWindow, EditingCommandsComeFromKeysMenusAndThePopup) {
    const std::string path = dir.Write("words.c", "abc\r\nxy\r\n");
    Start({path});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    window->Edit().Extensions().SetSelection(0, 0);
    for (int n = 0; n < 3; ++n)
        Key(Qt::Key_U, Qt::ControlModifier); // Upper Case
    EXPECT_EQ(window->Edit().GetText(), "ABC\r\nxy\r\n");
    window->Edit().Extensions().SetSelection(6, 6);
    QAction* transpose = MenuItem(Frame(), 2013);
    ASSERT_NE(transpose, nullptr);
    ASSERT_TRUE(transpose->isEnabled());
    transpose->trigger();
    Settle();
    EXPECT_EQ(window->Edit().GetText(), "ABC\r\nyx\r\n");
    // The right button's pop-up: enabled for the window, its commands going to it.
    window->Edit().Extensions().SetSelection(0, 3);
    const QPoint inside = window->Edit().viewport()->rect().center();
    QTest::mouseClick(window->Edit().viewport(), Qt::RightButton, Qt::NoModifier, inside);
    Settle();
    QMenu* popup = Frame().EditPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    QAction* lower = ui::FindMenuItem(popup, 2010);
    ASSERT_NE(lower, nullptr);
    EXPECT_TRUE(lower->isEnabled());
    EXPECT_TRUE(ui::FindMenuItem(popup, 2004)->isEnabled()) << "Copy with a selection";
    EXPECT_FALSE(ui::FindMenuItem(popup, 2013)->isEnabled()) << "Transpose needs no selection";
    lower->trigger();
    popup->hide();
    Settle();
    EXPECT_EQ(window->Edit().GetText(), "abc\r\nyx\r\n");
    Key(Qt::Key_Z, Qt::ControlModifier); // Undo
    EXPECT_EQ(window->Edit().GetText(), "ABC\r\nyx\r\n");
    window->Edit().Extensions().SetSelection(0, 0);
    Key(Qt::Key_F, Qt::ControlModifier); // Edit:MoveFwdStart
    TextPos start, end;
    window->Edit().GetSel(start, end);
    EXPECT_EQ(start, 5u);
    Key(Qt::Key_Tab, Qt::ControlModifier); // Shift Right
    EXPECT_EQ(window->Edit().GetText(), "ABC\r\n    yx\r\n");
    Key(Qt::Key_Backtab, Qt::ShiftModifier); // Shift Left
    EXPECT_EQ(window->Edit().GetText(), "ABC\r\nyx\r\n");
}

TEST_F(FileEditWindow, MenusFollowTheDocumentsState) {
    const std::string path = dir.Write("state.c", "text\r\n");
    Start({path});
    EXPECT_FALSE(MenuItem(Frame(), kSave)->isEnabled()) << "unchanged";
    EXPECT_TRUE(MenuItem(Frame(), kSaveAs)->isEnabled());
    EXPECT_FALSE(MenuItem(Frame(), 4004)->isEnabled()) << "Mark Clean";
    EXPECT_FALSE(MenuItem(Frame(), 2004)->isEnabled()) << "Copy without a selection";
    Type("x");
    EXPECT_TRUE(MenuItem(Frame(), kSave)->isEnabled());
    EXPECT_TRUE(MenuItem(Frame(), 4004)->isEnabled());
    EXPECT_TRUE(MenuItem(Frame(), 2001)->isEnabled()) << "Undo";
    EXPECT_TRUE(MenuItem(Frame(), 4001)->isChecked()) << "Maintain Indentation";
    Command(4003);
    EXPECT_TRUE(MenuItem(Frame(), 4003)->isChecked());
    EXPECT_FALSE(MenuItem(Frame(), 4004)->isEnabled()) << "Mark Clean of a read-only document";
    EXPECT_FALSE(MenuItem(Frame(), 2008)->isEnabled()) << "Paste File";
    EXPECT_FALSE(MenuItem(Frame(), 2011)->isEnabled()) << "Shift Left";
    EXPECT_FALSE(MenuItem(Frame(), 3004)->isEnabled()) << "Replace";
    EXPECT_TRUE(MenuItem(Frame(), 3008)->isEnabled()) << "Goto Line";
    Command(kNew);
    EXPECT_FALSE(MenuItem(Frame(), kSave)->isEnabled()) << "untitled";
    EXPECT_FALSE(MenuItem(Frame(), 2010)->isEnabled()) << "Lower Case of an empty text";
    EXPECT_TRUE(MenuItem(Frame(), 2012)->isEnabled()) << "Shift Right";
    EXPECT_TRUE(MenuItem(Frame(), 8006)->isEnabled()) << "File Statistics";
}

TEST_F(FileEditWindow, PasteFileInsertsAFileInItsOwnConvention) {
    const std::string target = dir.Write("target.c", "start\r\nend\r\n");
    const std::string piece = dir.Write("piece.txt", "one\ntwo\n");
    Start({target});
    Active()->Edit().Extensions().SetSelection(7, 7);
    dialogs.answers.push_back(ChooseFile(piece));
    Command(2008);
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Open"});
    EXPECT_EQ(Active()->Edit().GetText(), "start\r\none\r\ntwo\r\nend\r\n");
    EXPECT_EQ(Active()->Format(), kFormatDos) << "the document keeps its format";
    EXPECT_TRUE(Active()->IsModified());
}

TEST_F(FileEditWindow, GotoLineJumpsAndOffersThePreviousLine) {
    std::string text;
    for (int n = 1; n <= 50; ++n)
        text += "line " + std::to_string(n) + "\r\n";
    const std::string path = dir.Write("lines.txt", text);
    Start({path});
    dialogs.answers.push_back([](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        EXPECT_EQ(field->text().toStdString(), "1");
        field->setText("30");
        return static_cast<int>(QDialog::Accepted);
    });
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().LineFromChar(kNoPos), 29u);
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Goto Line"});
    dialogs.answers.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>()->text().toStdString(), "1")
            << "the line the caret came from";
        return static_cast<int>(QDialog::Accepted);
    });
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().LineFromChar(kNoPos), 0u);
}

TEST_F(FileEditWindow, TheHorizontalBarShowsItselfOnSidewaysScrolling) {
    Start();
    App().settings.flags |= kFlagNoHorizontalScroll;
    Command(kNew);
    ui::CTnFileEdit* window = Active();
    ASSERT_FALSE(window->flags & ui::kOpenHScroll);
    EXPECT_FALSE(window->Edit().IsScrollBarShown(ScrollBar::horizontal));
    Type(std::string(400, 'w'));
    EXPECT_TRUE(window->flags & ui::kOpenHScroll);
    EXPECT_TRUE(window->Edit().IsScrollBarShown(ScrollBar::horizontal));
}

TEST_F(FileEditWindow, FileOpenTakesSeveralFilesAndTheReadOnlyChoice) {
    const std::string a = dir.Write("one.c", "1\r\n");
    const std::string b = dir.Write("two.c", "2\r\n");
    Start();
    dialogs.answers.push_back(ChooseFile("\"one.c\" \"two.c\"", -1, true));
    Command(1002);
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Open"});
    ASSERT_EQ(Titles(), (std::vector<std::string>{b, a}));
    for (ui::CTnFileEdit* window : Windows())
        EXPECT_TRUE(window->Edit().IsReadOnly()) << window->GetDocumentName();
    dialogs.answers.push_back(Cancel());
    App().settings.mruDirty = 0;
    Command(1002);
    EXPECT_EQ(App().settings.mruDirty, 1) << "a cancelled dialog has the recent files rebuilt";
}

TEST_F(FileEditWindow, DroppedFilesOpenInTheOrderDropped) {
    std::vector<std::string> names;
    QList<QUrl> urls;
    for (const char* name : {"c.c", "a.c", "b.c"}) {
        names.push_back(dir.Write(name, std::string(name) + "\r\n"));
        urls << QUrl::fromLocalFile(QString::fromStdString(names.back()));
    }
    Start();
    Frame().showMinimized();
    Settle();
    ASSERT_TRUE(Frame().isMinimized());
    QMimeData data;
    data.setUrls(urls);
    // As the system delivers a drop: the drag enters the frame, then the files are let go.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    Settle();
    EXPECT_EQ(Titles(), (std::vector<std::string>{names[2], names[1], names[0]}));
    EXPECT_FALSE(Frame().isMinimized()) << "the frame comes back to take the files";
}

TEST_F(FileEditWindow, FilesDroppedOnTheTextGoToTheFrame) {
    const std::string open = dir.Write("open.c", "o\r\n");
    const std::string dropped = dir.Write("dropped.c", "d\r\n");
    Start({open});
    QWidget* text = Active()->Edit().viewport();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(dropped))});
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(text, &drop);
    Settle();
    EXPECT_EQ(Titles(), (std::vector<std::string>{dropped, open}));
    EXPECT_EQ(Windows()[1]->Edit().GetText(), "o\r\n") << "the file's name is not pasted";
}

TEST_F(FileEditWindow, CommandLineFilesAreArrangedAsAsked) {
    const std::string a = dir.Write("a.c", "a\r\n");
    const std::string b = dir.Write("b.c", "b\r\n");
    Start({"-ac", a, b});
    ASSERT_EQ(Titles(), (std::vector<std::string>{b, a}));
    EXPECT_EQ(App().settings.arrange, 1);
    for (ui::CTnFileEdit* window : Windows())
        EXPECT_FALSE(window->isMaximized()) << "cascaded";
}

TEST_F(FileEditWindow, MinimisedTitlesBreakBeforeTheFileName) {
    const std::string path = dir.Write("my main.c", "m\r\n");
    Start();
    App().settings.arrange = 1;
    ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
    ui::CTnFileEdit* window = Active();
    window->showMinimized();
    Settle();
    std::string shown = path;
    shown[shown.rfind('/')] = ' ';
    EXPECT_EQ(window->windowTitle().toStdString(), shown);
    const ui::CTnChild& child = *window;
    EXPECT_EQ(child.GetDocumentName(), path) << "names compare as the real path, blanks and all";
    EXPECT_EQ(ui::FindFileWindow(Frame(), path), window);
    EXPECT_EQ(Frame().DocumentWindows().at(0).path, path) << "as the session stores it";
    window->showNormal();
    Settle();
    EXPECT_EQ(window->windowTitle().toStdString(), path);
}

TEST_F(FileEditWindow, TabStopsAndFontFollowTheSettings) {
    Start();
    Command(kNew);
    ui::CTnFileEdit* window = Active();
    EXPECT_EQ(window->Edit().GetTabWidth(), 8);
    App().settings.tabSize = 4;
    window->ApplyTabs();
    EXPECT_EQ(window->Edit().GetTabWidth(), 4);
    QFont large = App().screenFont;
    large.setPointSize(large.pointSize() > 0 ? large.pointSize() * 3 : 30);
    const int before = window->Edit().LineHeight();
    App().screenFont = large;
    window->ApplyFont(true);
    EXPECT_GT(window->Edit().LineHeight(), before);
}

TEST_F(FileEditWindow, TheClipboardCarriesCharactersBetweenEncodings) {
    const std::string latin = dir.Write("latin.txt", "caf\xe9\r\n");
    Start({latin});
    ASSERT_FALSE(Active()->Edit().ShowsUtf8());
    Active()->Edit().Extensions().SetSelection(0, 4);
    Key(Qt::Key_C, Qt::ControlModifier);
    Command(kNew);
    ASSERT_TRUE(Active()->Edit().ShowsUtf8());
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().GetText(), "caf\xc3\xa9") << "the same character in UTF-8";
    Active()->Edit().Extensions().SetSelection(0, kNoPos);
    Key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().GetText(), "");
    Frame().MdiArea()->setActiveSubWindow(Windows()[1]);
    Settle();
    Active()->Edit().Extensions().SetSelection(0, 0);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().GetText(), "caf\xe9"
                                          "caf\xe9\r\n")
        << "back to one byte";
}

TEST_F(FileEditWindow, HelpOnTheWordReachesTheHelpService) {
    const std::string path = dir.Write("help.c", "while (x)\r\n");
    Start({path});
    Active()->Edit().Extensions().SetSelection(2, 2);
    Key(Qt::Key_F1, Qt::ControlModifier); // Help:Environment
    ASSERT_EQ(help.calls.size(), 1u);
    EXPECT_EQ(help.calls[0].rfind("key ", 0), 0u) << help.calls[0];
    EXPECT_NE(help.calls[0].find("msc.hlp while"), std::string::npos) << help.calls[0];
}

} // namespace
} // namespace tn::test
