// The file edit window in a running program: its commands from keys, menus and the pop-up,
// the menus' enabling, the Settings toggles and the status bar, the dialogs, dropped files.
#include "file_edit_fixture.h"
#include "ui/app/fixed_font_dialog.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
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

#include <functional>

namespace tn::test {
namespace {

class FileEditCommands : public FileEditTest {};

TEST_F(FileEditCommands, BlockIndentAndMaintainIndentationGoTogether) {
    Start();
    App().settings.flags &= ~(kFlagMaintainIndent | kFlagBlockIndent);
    Command(kNew);
    ui::CTnFileEdit* window = Active();
    const unsigned both = ui::kOpenMaintainIndent | ui::kOpenBlockIndent;
    ASSERT_EQ(window->flags & both, 0u);
    EXPECT_EQ(PaneText(&CTnApp::indentPane), " ");
    Command(kCmdIndent);
    EXPECT_EQ(window->flags & both, both) << "block indent turns maintain on";
    EXPECT_EQ(PaneText(&CTnApp::indentPane), "Indent");
    Command(kCmdIndent);
    EXPECT_EQ(window->flags & both, unsigned{ui::kOpenMaintainIndent});
    EXPECT_EQ(PaneText(&CTnApp::indentPane), "Align");
    Command(kCmdIndent);
    Command(kCmdAlign);
    EXPECT_EQ(window->flags & both, 0u) << "maintain off turns block indent off";
    EXPECT_EQ(PaneText(&CTnApp::indentPane), " ");
    Command(kCmdAlign);
    EXPECT_EQ(window->flags & both, unsigned{ui::kOpenMaintainIndent});
}

// The panes show the window's state from the start, before any key or click, and are blank
// once no window is left, however the windows went.
TEST_F(FileEditCommands, StatusPanesShowTheFirstWindowAndClearWithTheLast) {
    const std::string first = dir.Write("first.c", "x\r\ny\r\n");
    const std::string second = dir.Write("second.c", "z\r\n");
    Start({first, second});
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(PaneText(&CTnApp::positionPane), "1 : 1");
    EXPECT_EQ(PaneText(&CTnApp::insertPane), "Ins");
    EXPECT_EQ(PaneText(&CTnApp::indentPane), "Align");
    EXPECT_EQ(PaneText(&CTnApp::readOnlyPane), "Edit");
    EXPECT_EQ(PaneText(&CTnApp::modifiedPane), "Clean");
    Key(Qt::Key_Down);
    Key(Qt::Key_Insert);
    ASSERT_EQ(PaneText(&CTnApp::positionPane), "2 : 1");
    struct Ending {
        const char* name;
        std::function<void()> close;
    } endings[] = {
        {"Close All", [&] { Command(kCmdCloseAll); }},
        {"the frame's CloseAll", [&] { Frame().CloseAll(); }},
        {"closing each window", [&] {
             while (!Windows().empty()) {
                 Windows().front()->close();
                 Pump();
             }
         }},
    };
    for (const Ending& ending : endings) {
        if (Windows().empty()) {
            ASSERT_TRUE(Frame().OpenFile(first, std::nullopt));
            Pump();
            EXPECT_EQ(PaneText(&CTnApp::insertPane), "Ins") << "shown again with a window";
            EXPECT_EQ(PaneText(&CTnApp::positionPane), "1 : 1");
        }
        Pump();
        ending.close();
        Pump();
        ASSERT_TRUE(Windows().empty()) << ending.name;
        EXPECT_EQ(StatusMessage(), LoadString(str::kBanner)) << ending.name;
        for (int CTnApp::*pane : {&CTnApp::positionPane, &CTnApp::insertPane, &CTnApp::indentPane,
                                  &CTnApp::readOnlyPane, &CTnApp::modifiedPane}) {
            EXPECT_EQ(PaneText(pane), "") << ending.name;
        }
    }
}

TEST_F(FileEditCommands, StatusPanesFollowTheActiveWindow) {
    const std::string plain = dir.Write("plain.c", "x\r\n");
    const std::string locked = dir.Write("locked.c", "y\r\n");
    Start({plain});
    ASSERT_TRUE(Frame().OpenFile(locked, ui::kOpenReadOnly | ui::kOpenVScroll));
    Key(Qt::Key_Insert); // overtype in the read-only window
    EXPECT_EQ(PaneText(&CTnApp::insertPane), "Ovr");
    EXPECT_EQ(PaneText(&CTnApp::readOnlyPane), "Read");
    EXPECT_EQ(PaneText(&CTnApp::indentPane), " ");
    Frame().MdiArea()->setActiveSubWindow(Windows()[1]);
    Pump();
    ASSERT_EQ(Active()->GetDocumentName(), plain);
    EXPECT_EQ(PaneText(&CTnApp::insertPane), "Ins");
    EXPECT_EQ(PaneText(&CTnApp::readOnlyPane), "Edit");
    EXPECT_EQ(PaneText(&CTnApp::indentPane), "Align");
    EXPECT_EQ(PaneText(&CTnApp::modifiedPane), "Clean");
    Key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(PaneText(&CTnApp::positionPane).find("2"), 0u) << PaneText(&CTnApp::positionPane);
    Type("z");
    EXPECT_EQ(PaneText(&CTnApp::modifiedPane), "Modified");
    Command(kCmdClean);
    EXPECT_EQ(PaneText(&CTnApp::modifiedPane), "Clean");
    EXPECT_FALSE(Active()->IsModified());
    Frame().MdiArea()->setActiveSubWindow(Windows()[1]);
    Pump();
    EXPECT_EQ(PaneText(&CTnApp::readOnlyPane), "Read");
    EXPECT_EQ(PaneText(&CTnApp::insertPane), "Ovr");
}

TEST_F(FileEditCommands, ReadOnlyWindowRefusesTyping) {
    const std::string path = dir.Write("ro.c", "text\r\n");
    Start();
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenReadOnly));
    beeper.beeps.clear();
    Type("abc");
    EXPECT_EQ(Active()->Edit().GetText(), "text\r\n");
    EXPECT_EQ(beeper.beeps.size(), 3u);
    Command(kCmdReadOnly);
    Type("a");
    EXPECT_EQ(Active()->Edit().GetText(), "atext\r\n");
    EXPECT_EQ(PaneText(&CTnApp::readOnlyPane), "Edit");
    Command(kCmdReadOnly);
    EXPECT_FALSE(MenuItem(Frame(), 2001)->isEnabled()) << "no undo in a read-only window";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().GetText(), "atext\r\n");
}

TEST_F(FileEditCommands, FileStatisticsCountBytesAndLines) {
    const std::string path = dir.Write("two.txt", "ab\ncd\n");
    Start();
    Command(kNew);
    Command(kCmdFileStats);
    EXPECT_EQ(StatusMessage(), "FILE: File1, 0 Bytes, 1 Lines");
    ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
    EXPECT_EQ(StatusMessage(), "FILE: " + path + ", 8 Bytes, 3 Lines")
        << "shown after loading, CR LF counted as 2";
}

TEST_F(FileEditCommands, EditingCommandsComeFromKeysMenusAndThePopup) {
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
    Pump();
    EXPECT_EQ(window->Edit().GetText(), "ABC\r\nyx\r\n");
    // The right button's pop-up: enabled for the window, its commands going to it.
    window->Edit().Extensions().SetSelection(0, 3);
    const QPoint inside = window->Edit().viewport()->rect().center();
    QTest::mouseClick(window->Edit().viewport(), Qt::RightButton, Qt::NoModifier, inside);
    Pump();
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
    Pump();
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

TEST_F(FileEditCommands, UndoAndRedoWalkBackToTheSavedTextAndForward) {
    const std::string path = dir.Write("undo.c", "int x;\r\n");
    Start({path});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    window->Edit().Extensions().SetSelection(6, 6);
    Type(" int y;");
    EXPECT_EQ(window->Edit().GetText(), "int x; int y;\r\n");
    EXPECT_EQ(PaneText(&CTnApp::modifiedPane), "Modified");
    QAction* redo = MenuItem(Frame(), kCmdRedo);
    ASSERT_NE(redo, nullptr);
    EXPECT_FALSE(redo->isEnabled()) << "nothing undone yet";
    EXPECT_EQ(redo->text().toStdString(), "&Redo\tCtrl+Y");
    QAction* undo = MenuItem(Frame(), kCmdUndo);
    ASSERT_FALSE(undo->associatedObjects().isEmpty());
    const QList<QAction*> edit =
        qobject_cast<QWidget*>(undo->associatedObjects().front())->actions();
    ASSERT_GT(edit.indexOf(redo), 0);
    EXPECT_EQ(edit.indexOf(redo), edit.indexOf(undo) + 1) << "Redo follows Undo";
    int undos = 0;
    while (window->Edit().CanUndo()) {
        Key(Qt::Key_Z, Qt::ControlModifier);
        ++undos;
    }
    EXPECT_EQ(window->Edit().GetText(), "int x;\r\n");
    EXPECT_GE(undos, 2) << "a word at a time";
    EXPECT_FALSE(window->IsModified()) << "back at the saved text";
    EXPECT_EQ(PaneText(&CTnApp::modifiedPane), "Clean");
    EXPECT_FALSE(MenuItem(Frame(), kSave)->isEnabled());
    EXPECT_TRUE(MenuItem(Frame(), kCmdRedo)->isEnabled());
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(window->IsModified());
    MenuItem(Frame(), kCmdRedo)->trigger();
    Pump();
    while (window->Edit().CanRedo())
        Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(window->Edit().GetText(), "int x; int y;\r\n");
    beeper.beeps.clear();
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(beeper.beeps.size(), 1u) << "nothing left to redo beeps";
}

TEST_F(FileEditCommands, MenusFollowTheDocumentsState) {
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
    Command(kCmdReadOnly);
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

TEST_F(FileEditCommands, PasteFileInsertsAFileInItsOwnConvention) {
    const std::string target = dir.Write("target.c", "start\r\nend\r\n");
    const std::string piece = dir.Write("piece.txt", "one\ntwo\n");
    Start({target});
    Active()->Edit().Extensions().SetSelection(7, 7);
    dialogs.script.push_back(ChooseFile(piece));
    Command(kCmdPasteFile);
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Open"});
    EXPECT_EQ(Active()->Edit().GetText(), "start\r\none\r\ntwo\r\nend\r\n");
    EXPECT_EQ(Active()->Format(), kFormatDos) << "the document keeps its format";
    EXPECT_TRUE(Active()->IsModified());
}

TEST_F(FileEditCommands, GotoLineJumpsAndOffersThePreviousLine) {
    std::string text;
    for (int n = 1; n <= 50; ++n)
        text += "line " + std::to_string(n) + "\r\n";
    const std::string path = dir.Write("lines.txt", text);
    Start({path});
    dialogs.script.push_back([](QDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        EXPECT_EQ(field->text().toStdString(), "1");
        field->setText("30");
        return static_cast<int>(QDialog::Accepted);
    });
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().LineFromChar(kNoPos), 29u);
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Goto Line"});
    dialogs.script.push_back([](QDialog& dialog) {
        EXPECT_EQ(dialog.findChild<QLineEdit*>()->text().toStdString(), "1")
            << "the line the caret came from";
        return static_cast<int>(QDialog::Accepted);
    });
    Key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().LineFromChar(kNoPos), 0u);
}

TEST_F(FileEditCommands, TheHorizontalBarShowsItselfOnSidewaysScrolling) {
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

TEST_F(FileEditCommands, FileOpenTakesSeveralFilesAndTheReadOnlyChoice) {
    const std::string a = dir.Write("one.c", "1\r\n");
    const std::string b = dir.Write("two.c", "2\r\n");
    Start();
    dialogs.script.push_back(ChooseFile("\"one.c\" \"two.c\"", -1, true));
    Command(kCmdOpen);
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Open"});
    ASSERT_EQ(Titles(), (std::vector<std::string>{b, a}));
    for (ui::CTnFileEdit* window : Windows())
        EXPECT_TRUE(window->Edit().IsReadOnly()) << window->GetDocumentName();
    dialogs.script.push_back(Cancel());
    App().settings.mruDirty = 0;
    Command(kCmdOpen);
    EXPECT_EQ(App().settings.mruDirty, 1) << "a cancelled dialog has the recent files rebuilt";
}

TEST_F(FileEditCommands, DroppedFilesOpenInTheOrderDropped) {
    std::vector<std::string> names;
    QList<QUrl> urls;
    for (const char* name : {"c.c", "a.c", "b.c"}) {
        names.push_back(dir.Write(name, std::string(name) + "\r\n"));
        urls << QUrl::fromLocalFile(QString::fromStdString(names.back()));
    }
    Start();
    Frame().showMinimized();
    Pump();
    ASSERT_TRUE(Frame().isMinimized());
    QMimeData data;
    data.setUrls(urls);
    // As the system delivers a drop: the drag enters the frame, then the files are let go.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Frame(), &drop);
    Pump();
    EXPECT_EQ(Titles(), (std::vector<std::string>{names[2], names[1], names[0]}));
    EXPECT_FALSE(Frame().isMinimized()) << "the frame comes back to take the files";
}

TEST_F(FileEditCommands, FilesDroppedOnTheTextGoToTheFrame) {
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
    Pump();
    EXPECT_EQ(Titles(), (std::vector<std::string>{dropped, open}));
    EXPECT_EQ(Windows()[1]->Edit().GetText(), "o\r\n") << "the file's name is not pasted";
}

TEST_F(FileEditCommands, TabStopsAndFontFollowTheSettings) {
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

TEST_F(FileEditCommands, TheClipboardCarriesCharactersBetweenEncodings) {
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
    Pump();
    Active()->Edit().Extensions().SetSelection(0, 0);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Active()->Edit().GetText(), "caf\xe9"
                                          "caf\xe9\r\n")
        << "back to one byte";
}

TEST_F(FileEditCommands, OutOfSpaceIsReportedAndRemembered) {
    Start();
    Command(kNew);
    beeper.beeps.clear();
    Active()->OnOutOfSpace();
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONHAND});
    EXPECT_EQ(StatusMessage(), "Out of memory on local heap");
    EXPECT_TRUE(Active()->OutOfMemory());
}

TEST_F(FileEditCommands, TheFontCommandAppliesTheChosenFont) {
    Start();
    Command(kNew);
    const int before = Active()->Edit().LineHeight();
    dialogs.script.push_back([](QDialog& dialog) {
        auto* fonts = dynamic_cast<ui::CFixedFontDialog*>(&dialog);
        if (!fonts)
            return static_cast<int>(QDialog::Rejected);
        QFont large = fonts->currentFont();
        large.setPointSize(40);
        fonts->setCurrentFont(large);
        fonts->accept();
        return fonts->result();
    });
    Command(kCmdFont);
    EXPECT_GT(Active()->Edit().LineHeight(), before);
    EXPECT_EQ(Active()->windowFont.pointSize(), 40);
}

TEST_F(FileEditCommands, HelpOnTheWordReachesTheHelpService) {
    const std::string path = dir.Write("help.c", "while (x)\r\n");
    Start({path});
    Active()->Edit().Extensions().SetSelection(2, 2);
    Key(Qt::Key_F1, Qt::ControlModifier); // Help:Environment
    ASSERT_EQ(help.calls.size(), 1u);
    EXPECT_EQ(help.calls[0].rfind("partialkey ", 0), 0u) << help.calls[0];
    EXPECT_NE(help.calls[0].find("keywords.hlp while"), std::string::npos) << help.calls[0];
}

// Undo and Redo are the user's changes too: a read-only text stays as it is, whether they are
// asked for by command or of the edit control itself.
TEST_F(FileEditCommands, UndoAndRedoLeaveAReadOnlyTextAlone) {
    const std::string path = dir.Write("ro.c", "text\r\n");
    Start();
    ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
    Type("a");
    ASSERT_TRUE(Active()->Edit().Undo());
    ASSERT_EQ(Active()->Edit().GetText(), "text\r\n");
    Command(kCmdReadOnly);
    EXPECT_FALSE(Active()->Edit().Redo());
    Command(kCmdRedo);
    EXPECT_EQ(Active()->Edit().GetText(), "text\r\n");
    Command(kCmdReadOnly);
    ASSERT_TRUE(Active()->Edit().Redo());
    ASSERT_EQ(Active()->Edit().GetText(), "atext\r\n");
    Command(kCmdReadOnly);
    EXPECT_FALSE(Active()->Edit().Undo());
    Command(kCmdUndo);
    EXPECT_EQ(Active()->Edit().GetText(), "atext\r\n");
}

} // namespace
} // namespace tn::test
