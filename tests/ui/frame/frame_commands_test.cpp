// The frame's commands: the Window menu and the arrangement, the close-down and its refusal,
// Save All, help, About, alerts, and the document window base's own commands.
#include "app_fixture.h"

#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/qt_user_interface.h"
#include "ui/frame/about_dialog.h"
#include "ui/frame/caption_flasher.h"

#include <QApplication>
#include <QMdiArea>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>

namespace tn::test {
namespace {

using CommandTest = AppTest;

TEST_F(CommandTest, WindowCommandsArrangeTheWindowsAndRememberHow) {
    ASSERT_TRUE(Start());
    Frame().resize(800, 600);
    Pump();
    ui::CTnChild* first = NewWindow();
    ui::CTnChild* second = NewWindow();
    EXPECT_EQ(App().settings.arrange, 2);
    EXPECT_TRUE(second->isMaximized()); // windows open maximized while the arrangement is 2

    Frame().OnCommand(kCmdTileVert); // Tile Across: side by side
    EXPECT_EQ(App().settings.arrange, 0);
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(first->geometry().top(), second->geometry().top());
    EXPECT_NE(first->geometry().left(), second->geometry().left());
    EXPECT_EQ(first->height(), Frame().MdiArea()->viewport()->height());

    Frame().OnCommand(kCmdTileHorz); // Tile Down: one above the other
    EXPECT_EQ(App().settings.arrange, 3);
    EXPECT_EQ(first->geometry().left(), second->geometry().left());
    EXPECT_NE(first->geometry().top(), second->geometry().top());
    EXPECT_EQ(first->width(), Frame().MdiArea()->viewport()->width());

    Frame().OnCommand(kCmdCascade);
    EXPECT_EQ(App().settings.arrange, 1);
    Frame().OnCommand(kCmdArrangeIcons);
    EXPECT_EQ(App().settings.arrange, 1);

    // Maximizing a window remembers "maximized"; restoring it again, "cascade".
    App().settings.arrange = 0;
    second->showMaximized();
    Pump();
    EXPECT_EQ(App().settings.arrange, 2);
    second->showNormal();
    Pump();
    EXPECT_EQ(App().settings.arrange, 1);
}

// A question asked while documents are opened in a batch (as at start-up, before the frame
// has been activated) is centred over the frame, and the frame paints behind it.
TEST_F(CommandTest, AQuestionDuringABatchShowsOverThePaintedFrame) {
    ASSERT_TRUE(Start());
    Frame().setGeometry(100, 80, 800, 600);
    Pump();
    Frame().BeginBatch(true);
    QApplication::setActiveWindow(nullptr);
    ui::QtMessageBox box; // no owner yet, as while the program starts
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(shown);
        asked = true;
        EXPECT_EQ(shown->parentWidget(), &Frame());
        EXPECT_TRUE(Frame().MdiArea()->updatesEnabled()) << "the document area paints";
        const QPoint offset = shown->geometry().center() - Frame().geometry().center();
        EXPECT_LE(offset.manhattanLength(), 8)
            << "centred over the frame: " << offset.x() << "," << offset.y();
        shown->done(QMessageBox::Yes);
    });
    EXPECT_EQ(box.ShowMessage("Convert?", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_TRUE(asked);
    Frame().EndBatch();
    EXPECT_TRUE(Frame().MdiArea()->updatesEnabled());
}

TEST_F(CommandTest, CloseAllAsksEveryWindowFirst) {
    ScriptedFactory factory;
    documents = &factory;
    ASSERT_TRUE(Start());
    auto* first = static_cast<ScriptedChild*>(NewWindow());
    auto* second = static_cast<ScriptedChild*>(NewWindow());
    first->mayClose = false;
    Frame().OnCommand(kCmdCloseAll);
    Pump();
    EXPECT_EQ(Frame().Children().size(), 2u);
    EXPECT_EQ(second->queries, 1); // asked first: it is on top
    EXPECT_EQ(first->queries, 1);
    first->mayClose = true;
    Frame().OnCommand(kCmdCloseAll);
    Pump();
    EXPECT_TRUE(Frame().Children().empty());
    EXPECT_EQ(Frame().CurrentMenu(), 3u);
}

TEST_F(CommandTest, AWindowThatRefusesStopsTheCloseDown) {
    ScriptedFactory factory;
    documents = &factory;
    ASSERT_TRUE(Start());
    auto* child = static_cast<ScriptedChild*>(NewWindow());
    child->mayClose = false;
    Frame().OnCommand(kCmdExit);
    Pump();
    EXPECT_FALSE(Frame().ClosedDown());
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(Ini(), ""); // nothing was saved
    EXPECT_TRUE(App().statusBar.Exists());
    Frame().close(); // closing the window is the same close-down
    EXPECT_FALSE(Frame().ClosedDown());
    child->mayClose = true;
    Frame().close();
    EXPECT_TRUE(Frame().ClosedDown());
    EXPECT_NE(Ini().find("[Settings]"), std::string::npos);
}

// Exit with a settings file that cannot be written tells the user instead of losing the
// settings silently, and leaves what is there alone.
TEST_F(CommandTest, ExitTellsWhenTheSettingsCannotBeSaved) {
    ASSERT_TRUE(Start());
    std::filesystem::remove(ini);
    std::filesystem::create_directory(ini);
    Frame().OnCommand(kCmdExit);
    Pump();
    EXPECT_TRUE(Frame().ClosedDown());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Error saving the settings to '" + ini +
                  "'\nThe file could not be read, so it was not written over\n"
                  "The settings, the window layout and the recent files were not saved.");
    EXPECT_TRUE(std::filesystem::is_directory(ini));
}

TEST_F(CommandTest, SaveAllStopsAtTheFirstWindowThatFails) {
    ScriptedFactory factory;
    documents = &factory;
    ASSERT_TRUE(Start());
    auto* first = static_cast<ScriptedChild*>(NewWindow());
    auto* second = static_cast<ScriptedChild*>(NewWindow());
    second->maySave = false;
    EXPECT_FALSE(Frame().SaveAll(0));
    EXPECT_EQ(second->saves, 1);
    EXPECT_EQ(first->saves, 0);
    Frame().OnCommand(kCmdSaveAll);
    EXPECT_EQ(second->saves, 2);
}

TEST_F(CommandTest, HelpCommandsOpenTheProgramsHelpFile) {
    ASSERT_TRUE(Start());
    std::string file = App().helpPath;
    Frame().OnCommand(kCmdHelpContents);
    Frame().OnCommand(kCmdHelpSearch);
    Frame().OnCommand(kCmdHelpContext); // no document window: the contents
    EXPECT_EQ(help.calls, (std::vector<std::string>{"index " + file, "partialkey " + file + " ",
                                                    "index " + file}));
}

TEST_F(CommandTest, AboutShowsTheMemoryFigures) {
    ASSERT_TRUE(Start());
    std::string memory;
    dialogs.script.push_back([&](QDialog& dialog) {
        memory = static_cast<ui::CAboutDialog&>(dialog).MemoryText();
        return QDialog::Accepted;
    });
    Frame().OnCommand(kCmdAbout);
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"300"});
    EXPECT_NE(memory.find("\tTotal Memory:\t\t"), std::string::npos);
    EXPECT_EQ(ui::FormatMemoryText({2048, 512, 75}),
              "\tTotal Memory:\t\t2048 KB\n\tFree Memory:\t\t512 KB\n\tMemory Load:\t\t75%");
}

TEST(MemoryStatus, ReadsTheKernelsFigures) {
    auto status = ui::ParseMemInfo("MemTotal:       16000 kB\nMemFree:  1000 kB\n"
                                   "MemAvailable:    4000 kB\n");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->totalKb, 16000u);
    EXPECT_EQ(status->freeKb, 4000u);
    EXPECT_EQ(status->loadPercent, 75u);
    auto old = ui::ParseMemInfo("MemTotal: 100 kB\nMemFree: 100 kB\n");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->loadPercent, 0u);
    EXPECT_FALSE(ui::ParseMemInfo(""));
    EXPECT_FALSE(ui::ParseMemInfo("MemTotal: 0 kB\n"));
    EXPECT_FALSE(ui::ParseMemInfo("MemTotal: lots\n"));
    auto odd = ui::ParseMemInfo("MemTotal: 10 kB\nMemAvailable: 50 kB\n");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->freeKb, 10u); // never more free than there is
}

TEST_F(CommandTest, CommandsThatCannotActOnlyBeep) {
    ASSERT_TRUE(Start());
    // No document to search.
    EXPECT_TRUE(Frame().OnCommand(kCmdFind));
    EXPECT_EQ(beeper.beeps.size(), 1u);
    EXPECT_FALSE(Frame().OnCommand(kCmdCut)); // a document window's command with none open
}

TEST_F(CommandTest, FileOpenCompareAndExtractStringsWorkWhateverMakesTheDocuments) {
    ASSERT_TRUE(Start()); // plain document windows, not file edit windows
    for (unsigned id : {kCmdOpen, kCmdCompare, kCmdExtractStrings})
        EXPECT_TRUE(Frame().OnCommand(id)) << id;
    EXPECT_TRUE(beeper.beeps.empty());
    ASSERT_EQ(dialogs.titles.size(), 3u);
    EXPECT_EQ(dialogs.titles[0], "Open");
}

TEST_F(CommandTest, ProjectCommandsWithoutAProjectOnlyAlert) {
    ASSERT_TRUE(Start());
    for (unsigned id : {kCmdConfigureProject, kCmdCompile, kCmdLink, kCmdBuild, kCmdBuildTarget,
                        kCmdDebug, kCmdTest, kCmdViewLog})
        EXPECT_TRUE(Frame().OnCommand(id)) << id;
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>(8, MB_ICONEXCLAMATION));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(Projects().Runner().running);
}

TEST_F(CommandTest, VisibleAlertsFlashTheCaptionTwice) {
    ASSERT_TRUE(Start());
    Frame().Alert(0);
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{0});
    EXPECT_EQ(Frame().windowTitle(), "Tarnel"); // no flash without visible alerts

    App().settings.flags |= 0x100;
    Frame().Alert(0x30);
    std::vector<QString> titles{Frame().windowTitle()};
    for (int i = 0; i < 4; ++i) {
        clock.Advance(ui::CaptionFlasher::kStepMilliseconds);
        titles.push_back(Frame().windowTitle());
    }
    EXPECT_EQ(titles, (std::vector<QString>{"", "Tarnel", "", "Tarnel", "Tarnel"}));

    // A normal document window flashes its own caption, and keeps its title.
    ui::CTnChild* child = NewWindow();
    child->showNormal();
    Pump();
    QColor highlight = child->palette().color(QPalette::Active, QPalette::Highlight);
    child->Alert(0x30);
    EXPECT_NE(child->palette().color(QPalette::Active, QPalette::Highlight), highlight);
    EXPECT_EQ(child->windowTitle(), "File1");
    clock.Advance(4 * ui::CaptionFlasher::kStepMilliseconds);
    EXPECT_EQ(child->palette().color(QPalette::Active, QPalette::Highlight), highlight);
    EXPECT_EQ(Frame().windowTitle(), "Tarnel");
}

TEST_F(CommandTest, TheBaseWindowTogglesItsScrollBarFlagsAndKeepsItsTitle) {
    ASSERT_TRUE(Start());
    ui::CTnChild* child = NewWindow();
    EXPECT_EQ(child->flags, 0x008u | 0x010u | 0x080u); // vertical bar, maintain indent, untitled
    Frame().OnCommand(kCmdShowHScroll);
    EXPECT_EQ(child->flags & 0x004u, 0x004u);
    Frame().OnCommand(kCmdShowHScroll);
    EXPECT_EQ(child->flags & 0x004u, 0u);
    EXPECT_EQ(App().settings.flags & 0x008u, 0x008u); // the default for new windows is unchanged
    child->SetTitleFormat(587, "x.c");
    EXPECT_EQ(child->windowTitle(), "GREP x.c");
    EXPECT_EQ(child->GetDocumentName(), child->windowTitle().toStdString());
}

TEST_F(CommandTest, OpenAtLineOpensTheFileInTheRequestedView) {
    ScriptedFactory factory;
    documents = &factory;
    ASSERT_TRUE(Start());
    Frame().OpenAtLine({12, 3, false, dir / "a.c"});
    Frame().OpenAtLine({0x40, 0, true, dir / "a.exe"});
    Frame().OpenAtLine({1, 0, false, ""});
    // Vertical scroll bar and maintained indentation as for new windows; read-only and
    // hexadecimal view for an address.
    EXPECT_EQ(factory.opened, (std::vector<std::string>{dir / "a.c,24", dir / "a.exe,27"}));
}

TEST_F(CommandTest, TheActiveWindowsDirectoryBecomesCurrent) {
    ASSERT_TRUE(Start());
    std::filesystem::create_directory(dir / "one");
    std::filesystem::create_directory(dir / "two");
    ui::CTnChild* first = NewWindow();
    first->directory = dir / "one";
    ui::CTnChild* second = NewWindow();
    second->directory = dir / "two";
    App().settings.mruDirty = 0;
    second->SyncDirectory();
    EXPECT_EQ(GetCurrentDir(), dir / "two");
    EXPECT_EQ(App().settings.mruDirty, 1);
    Frame().MdiArea()->setActiveSubWindow(first);
    first->setFocus();
    Pump();
    EXPECT_EQ(GetCurrentDir(), dir / "one");
}

TEST_F(CommandTest, TheStatusBarFollowsTheFocusedWindowsFlags) {
    ASSERT_TRUE(Start());
    ui::CTnChild* child = NewWindow();
    ui::CStatusBar& status = App().statusBar;
    EXPECT_EQ(status.PaneText(App().indentPane), "Align");
    EXPECT_EQ(status.PaneText(App().readOnlyPane), "Edit");
    child->flags |= 0x001 | 0x020 | 0x100 | 0x200;
    child->OnSetFocus();
    EXPECT_EQ(status.PaneText(App().insertPane), "Ovr");
    EXPECT_EQ(status.PaneText(App().indentPane), "Indent");
    EXPECT_EQ(status.PaneText(App().readOnlyPane), "Read");
    EXPECT_EQ(status.PaneText(App().modifiedPane), "Modified");
    Frame().ShowPosition(12, 5);
    EXPECT_EQ(status.PaneText(App().positionPane), "12 : 5");
    child->showMinimized();
    Pump();
    EXPECT_EQ(status.PaneText(App().positionPane), "");
}

} // namespace
} // namespace tn::test
