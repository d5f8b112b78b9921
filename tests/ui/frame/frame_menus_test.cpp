// The frame's menus: both bars as the tables say, switching between them, greying the
// Project pop-up, the recent files, menu help, key texts and the Window list.
#include "app_fixture.h"

#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/menu_table.h"
#include "core/resources/string_table.h"
#include "ui/frame/menu_logic.h"

#include <QMenuBar>

#include <fstream>

namespace tn::test {
namespace {

using MenuTest = AppTest;

// Every pop-up and item of a bar as built, against its table.
void ExpectBarAsTable(ui::CMenuBar& bar, unsigned id) {
    const MenuResource* resource = FindMenuResource(id);
    ASSERT_NE(resource, nullptr);
    ASSERT_EQ(bar.PopupCount(), static_cast<int>(resource->popups.size()));
    for (int p = 0; p < bar.PopupCount(); ++p) {
        const MenuPopup& source = resource->popups[static_cast<std::size_t>(p)];
        QMenu* popup = bar.Popup(p);
        EXPECT_EQ(popup->title().toStdString(), source.title);
        QList<QAction*> actions = popup->actions();
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(source.items.size())) << source.title;
        for (std::size_t i = 0; i < source.items.size(); ++i) {
            const MenuItem& item = source.items[i];
            QAction* action = actions[static_cast<qsizetype>(i)];
            EXPECT_EQ(action->isSeparator(), item.IsSeparator()) << source.title << " " << i;
            if (!item.IsSeparator()) {
                EXPECT_EQ(ui::ItemCommand(action), item.command);
                EXPECT_EQ(action->text().toStdString(), item.text);
            }
        }
    }
}

TEST_F(MenuTest, BothBarsHoldEveryItemWithItsTextAndKey) {
    ASSERT_TRUE(Start());
    ExpectBarAsTable(*Frame().MenuBarOf(3), 3);
    ExpectBarAsTable(*Frame().MenuBarOf(4), 4);
    QAction* save = Frame().MenuBarOf(4)->FindItem(1004);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->text(), "&Save\tCtrl+S");
}

TEST_F(MenuTest, TheFirstDocumentWindowBringsBar4AndTheLastTakesItAway) {
    ASSERT_TRUE(Start());
    ui::CTnChild* first = NewWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->windowTitle(), "File1");
    EXPECT_EQ(Frame().CurrentMenu(), 4u);
    EXPECT_EQ(PopupTitles(),
              (std::vector<std::string>{"&File", "&Edit", "&Search", "Sett&ings", "&Project",
                                        "&Tools", "&Code", "&Window", "&Help"}));
    EXPECT_FALSE(App().statusBar.ShowingMessage()); // the banner made room for the panes
    ui::CTnChild* second = NewWindow();
    EXPECT_EQ(second->windowTitle(), "File2");
    EXPECT_EQ(Frame().ActiveChild(), second);
    second->close();
    Pump();
    EXPECT_EQ(Frame().CurrentMenu(), 4u);
    EXPECT_EQ(Frame().ActiveChild(), first);
    first->close();
    Pump();
    EXPECT_EQ(Frame().ActiveChild(), nullptr);
    EXPECT_EQ(Frame().CurrentMenu(), 3u);
    EXPECT_EQ(App().statusBar.Message(), LoadString(101));
    NewWindow();
    EXPECT_EQ(Frame().CurrentMenu(), 4u);
}

TEST_F(MenuTest, ProjectFeaturesOffGreyTheProjectPopupOfEitherBar) {
    std::ofstream(ini) << "[Settings]\nFlags=11000001000\n";
    ASSERT_TRUE(Start());
    ASSERT_TRUE(App().settings.flags & 0x200);
    EXPECT_FALSE(Popup("Project")->menuAction()->isEnabled());
    EXPECT_TRUE(Popup("Tools")->menuAction()->isEnabled());
    NewWindow();
    EXPECT_FALSE(Popup("Project")->menuAction()->isEnabled());
}

TEST_F(MenuTest, ProjectCommandsWaitForAProject) {
    ASSERT_TRUE(Start());
    QMenu* project = Popup("Project");
    ASSERT_TRUE(project->menuAction()->isEnabled());
    Frame().InitMenuPopup(project);
    EXPECT_FALSE(ui::FindMenuItem(project, 5005)->isEnabled());
    EXPECT_TRUE(ui::FindMenuItem(project, 5000)->isEnabled());
    EXPECT_FALSE(ui::FindMenuItem(project, 5009)->isEnabled());
}

TEST_F(MenuTest, RecentFilesAreShownRelativeToTheCurrentDirectory) {
    ASSERT_TRUE(Start());
    std::string current = dir.path().string();
    App().settings.mruFiles = {current + "/a.c", "/elsewhere/b.c", "", "", "", ""};
    App().settings.mruDirty = 1;
    QMenu* file = Popup("File");
    Frame().InitMenuPopup(file);
    EXPECT_EQ(App().settings.mruDirty, 0);
    std::vector<std::pair<unsigned, std::string>> items;
    for (QAction* action : file->actions())
        items.emplace_back(action->data().toUInt(), action->text().toStdString());
    std::vector<std::pair<unsigned, std::string>> expected = {
        {kCmdNew, "&New\tCtrl+N"},
        {kCmdOpen, "&Open...\tCtrl+O"},
        {0, ""},
        {kCmdManageFiles, "&Manage Files...\tF4"},
        {0, ""},
        {kCmdFirstRecentFile, "&1 a.c"},
        {1022, "&2 /elsewhere/b.c"},
        {kCmdRecentSeparator, ""},
        {kCmdExit, "E&xit"}};
    EXPECT_EQ(items, expected);

    // In another directory the full names are shown; the list is rebuilt, not added to.
    std::filesystem::create_directory(dir / "sub");
    ChangeDir(dir / "sub");
    App().settings.mruDirty = 1;
    Frame().InitMenuPopup(file);
    EXPECT_EQ(ui::FindMenuItem(file, 1021)->text().toStdString(), "&1 " + current + "/a.c");
    EXPECT_EQ(file->actions().size(), 9);
}

TEST_F(MenuTest, MenuHelpShowsTheCommandsTextOrTheStandIn) {
    ASSERT_TRUE(Start());
    ui::CStatusBar& status = App().statusBar;
    Frame().MenuSelect(Frame().MenuBarOf(3)->FindItem(1001));
    EXPECT_EQ(status.Message(), LoadString(1001));
    QMenu scratch;
    QAction* unknown = scratch.addAction("Unknown");
    unknown->setData(4242u);
    Frame().MenuSelect(unknown);
    EXPECT_EQ(status.Message(), "No resource string 4242");
    QAction* recent = scratch.addAction("&1 a.c");
    recent->setData(1023u);
    Frame().MenuSelect(recent);
    EXPECT_EQ(status.Message(), LoadString(158));
    QAction* window = scratch.addAction("&1 File1");
    window->setData(0xFF00u);
    Frame().MenuSelect(window);
    EXPECT_EQ(status.Message(), LoadString(157));
    Frame().MenuSelect(Popup("File")->menuAction()); // a pop-up title clears the message
    EXPECT_FALSE(status.ShowingMessage());
}

TEST_F(MenuTest, KeyTextsAreReplacedInBothBars) {
    ASSERT_TRUE(Start());
    Frame().SetMenuKeyText(1001, "\tAlt+F9");
    EXPECT_EQ(Frame().MenuBarOf(3)->FindItem(1001)->text(), "&New\tAlt+F9");
    EXPECT_EQ(Frame().MenuBarOf(4)->FindItem(1001)->text(), "&New\tAlt+F9");
    Frame().SetMenuKeyText(1001, "");
    EXPECT_EQ(Frame().MenuBarOf(4)->FindItem(1001)->text(), "&New");
    Frame().SetMenuKeyText(1009, "\tCtrl+Q");
    EXPECT_EQ(Frame().MenuBarOf(3)->FindItem(1009)->text(), "E&xit\tCtrl+Q");
    Frame().SetMenuKeyText(2013,
                           "\tCtrl+R"); // only bar 4 has it, and the context menu keeps its text
    EXPECT_EQ(Frame().MenuBarOf(4)->FindItem(2013)->text(), "Tr&anspose\tCtrl+R");
    EXPECT_EQ(ui::FindMenuItem(Frame().EditPopup(), 2013)->text(), "Tr&anspose");
}

TEST(MenuLogic, KeyTextsRecentLabelsAndPopupNumbers) {
    struct Case {
        const char* label;
        const char* key;
        const char* expected;
    } cases[] = {{"&Save\tCtrl+S", "\tF3", "&Save\tF3"},
                 {"&Save\tCtrl+S", "", "&Save"},
                 {"E&xit", "\tAlt+X", "E&xit\tAlt+X"},
                 {"", "\tF1", "\tF1"}};
    for (const Case& c : cases)
        EXPECT_EQ(ui::ReplaceKeyText(c.label, c.key), c.expected) << c.label;
    EXPECT_EQ(ui::ReplaceKeyText(std::string(100, 'x'), "\tF1"), std::string(80, 'x') + "\tF1");

    EXPECT_EQ(ui::RecentFileLabel(0, "/src/a.c", "/src/"), "&1 a.c");
    EXPECT_EQ(ui::RecentFileLabel(5, "/src/a.c", "/other/"), "&6 /src/a.c");
    EXPECT_EQ(ui::RecentFileLabel(1, "/srcx/a.c", "/src/"), "&2 /srcx/a.c");
    EXPECT_EQ(ui::RecentFileLabel(1, "/Src/a.c", "/src/"), "&2 /Src/a.c");

    std::vector<int> mapped;
    for (int i = -1; i <= 5; ++i)
        mapped.push_back(ui::NoDocumentPopupToDocumentIndex(i));
    EXPECT_EQ(mapped, (std::vector<int>{-1, 0, 2, 4, 5, 8, -1}));
}

TEST_F(MenuTest, TheWindowPopupListsTheDocumentWindows) {
    ASSERT_TRUE(Start());
    NewWindow();
    ui::CTnChild* second = NewWindow();
    QMenu* window = Popup("Window");
    Frame().InitMenuPopup(window);
    QList<QAction*> actions = window->actions();
    ASSERT_GE(actions.size(), 3);
    EXPECT_EQ(actions[actions.size() - 2]->text(), "&1 File1");
    EXPECT_EQ(actions.back()->text(), "&2 File2");
    EXPECT_TRUE(actions.back()->isChecked());
    actions[actions.size() - 2]->trigger();
    Pump();
    EXPECT_NE(Frame().ActiveChild(), second);
    EXPECT_EQ(Frame().ActiveChild()->windowTitle(), "File1");
}

TEST_F(MenuTest, ThePlainWindowGreysTheCommandsItDoesNotSupport) {
    ASSERT_TRUE(Start());
    NewWindow();
    QMenu* file = Popup("File");
    Frame().InitMenuPopup(file);
    EXPECT_FALSE(ui::FindMenuItem(file, 1004)->isEnabled());
    EXPECT_TRUE(ui::FindMenuItem(file, 1006)->isEnabled());
    QMenu* edit = Popup("Edit");
    Frame().InitMenuPopup(edit);
    EXPECT_TRUE(ui::FindMenuItem(edit, 2004)->isEnabled());
    EXPECT_FALSE(ui::FindMenuItem(edit, 2007)->isEnabled());
    QMenu* settings = Popup("Settings");
    Frame().InitMenuPopup(settings);
    EXPECT_TRUE(ui::FindMenuItem(settings, 4003)->isChecked());
    EXPECT_FALSE(ui::FindMenuItem(settings, 4005)->isChecked()); // flag 0x008: no horizontal bar
    EXPECT_TRUE(ui::FindMenuItem(settings, 4006)->isChecked());
    EXPECT_FALSE(ui::FindMenuItem(settings, 4001)->isEnabled());
    QMenu* search = Popup("Search");
    Frame().InitMenuPopup(search);
    EXPECT_TRUE(ui::FindMenuItem(search, 3001)->isEnabled());
    EXPECT_FALSE(ui::FindMenuItem(search, 3002)->isEnabled()); // no find text, no selection
    EXPECT_FALSE(ui::FindMenuItem(search, 3008)->isEnabled());
}

} // namespace
} // namespace tn::test
