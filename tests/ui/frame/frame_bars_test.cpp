// The frame's bars: the tool bar's buttons and their help, the project and document buttons,
// the status bar's panes, and a picture of the whole frame.
#include "app_fixture.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_table.h"
#include "ui/bars/tool_bar.h"
#include "ui/settings/global_settings_dialog.h"

#include <QApplication>
#include <QMouseEvent>

#include <fstream>

namespace tn::test {
namespace {

class BarsTest : public AppTest {
protected:
    std::vector<unsigned> Commands() {
        std::vector<unsigned> commands;
        for (int i = 0; i < App().toolBar.ItemCount(); ++i)
            commands.push_back(App().toolBar.Item(i)->Command());
        return commands;
    }
    void Mouse(QEvent::Type type, QPoint point, Qt::MouseButtons buttons) {
        QWidget* window = App().toolBar.Window();
        QMouseEvent event(type, QPointF(point), window->mapToGlobal(QPointF(point)), Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(window, &event);
    }
    QPoint Centre(unsigned command) { return App().toolBar.FindCommand(command)->Outer().center(); }
    bool Enabled(unsigned command) { return App().toolBar.FindCommand(command)->Enabled(); }
};

TEST_F(BarsTest, TheToolBarHoldsTheButtonsInTheirOrder) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Commands(),
              (std::vector<unsigned>{0,    1001, 1002, 1004, 0,    1003, 1007, 0,    2003, 2004,
                                     2007, 0,    2011, 2012, 2001, 0,    3001, 3004, 3010, 0,
                                     5005, 5006, 5002, 5004, 5008, 5007, 1,    8003}));
    EXPECT_FALSE(Enabled(5005)); // no project selected
    EXPECT_EQ(Frame().GetDocumentArea().top(), App().toolBar.Height());
}

TEST_F(BarsTest, PressMoveOffAndReleaseOnlyClearsTheHelpText) {
    ASSERT_TRUE(Start());
    ui::CStatusBar& status = App().statusBar;
    QPoint newButton = Centre(1001);
    Mouse(QEvent::MouseButtonPress, newButton, Qt::LeftButton);
    EXPECT_EQ(status.Message(), LoadString(1001));
    Mouse(QEvent::MouseMove, newButton + QPoint(0, 40), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, newButton + QPoint(0, 40), Qt::NoButton);
    Pump();
    EXPECT_FALSE(status.ShowingMessage());
    EXPECT_TRUE(Frame().Children().empty());

    Mouse(QEvent::MouseButtonPress, newButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, newButton, Qt::NoButton);
    EXPECT_TRUE(Frame().Children().empty()); // the command is posted
    Pump();
    EXPECT_EQ(Frame().Children().size(), 1u);
}

TEST_F(BarsTest, DocumentButtonsFollowTheMenuBar) {
    ASSERT_TRUE(Start());
    for (unsigned command : {1004u, 1007u, 2003u, 2004u, 2007u, 2011u, 2012u, 2001u, 3001u, 3004u})
        EXPECT_FALSE(Enabled(command)) << command;
    EXPECT_TRUE(Enabled(1001));
    EXPECT_TRUE(Enabled(3010));
    ui::CTnChild* child = NewWindow();
    for (unsigned command : {1004u, 1007u, 2003u, 2004u, 2007u, 2011u, 2012u, 2001u, 3001u, 3004u})
        EXPECT_TRUE(Enabled(command)) << command;
    EXPECT_FALSE(Enabled(5002)); // Compile only with a project
    child->close();
    Pump();
    EXPECT_FALSE(Enabled(1004));
    EXPECT_FALSE(Enabled(3004));
    // A disabled button does nothing at all.
    Mouse(QEvent::MouseButtonPress, Centre(1004), Qt::LeftButton);
    EXPECT_TRUE(App().statusBar.Message() == LoadString(101));
}

TEST_F(BarsTest, ProjectButtonsLeaveAndComeBackWithTheProjectFlag) {
    ASSERT_TRUE(Start());
    int helpLeft = App().toolBar.FindCommand(kCmdHelpContext)->Outer().left();
    ui::GlobalSettingsChoice choice{
        1, 1, App().settings.flags | 0x200, 8, 4, std::nullopt, std::nullopt};
    Capability<ui::CSettingsController>().ApplyGlobalSettings(choice);
    EXPECT_EQ(App().toolBar.ItemCount(), 21);
    EXPECT_EQ(App().toolBar.FindCommand(kCmdBuild), nullptr);
    EXPECT_EQ(App().toolBar.FindCommand(1), nullptr);
    EXPECT_EQ(App().toolBar.FindCommand(kCmdHelpContext)->Outer().left(), helpLeft - 6 * 24 - 8);
    EXPECT_FALSE(Popup("Project")->menuAction()->isEnabled());

    choice.flags &= ~0x200u;
    Capability<ui::CSettingsController>().ApplyGlobalSettings(choice);
    EXPECT_EQ(App().toolBar.ItemCount(), 28);
    EXPECT_EQ(App().toolBar.FindCommand(kCmdHelpContext)->Outer().left(), helpLeft);
    EXPECT_TRUE(Popup("Project")->menuAction()->isEnabled());
}

TEST_F(BarsTest, BarsComeAndGoWithTheirFlagsAndTheProjectButtonsStayConsistent) {
    ASSERT_TRUE(Start());
    std::uint32_t flags = App().settings.flags;
    ui::GlobalSettingsChoice choice{1, 1, flags | 0x004 | 0x001, 8, 4, std::nullopt, std::nullopt};
    Capability<ui::CSettingsController>().ApplyGlobalSettings(choice);
    EXPECT_FALSE(App().toolBar.Exists());
    EXPECT_FALSE(App().statusBar.Exists());
    EXPECT_EQ(App().settings.flags, flags | 0x005);
    EXPECT_EQ(Frame().MdiArea()->geometry().top(), 0);
    // Shown again with project features turned off at the same time: no project buttons.
    choice.flags = (flags & ~0x005u) | 0x200 | 0x002;
    Capability<ui::CSettingsController>().ApplyGlobalSettings(choice);
    ASSERT_TRUE(App().toolBar.Exists());
    EXPECT_EQ(App().toolBar.ItemCount(), 21);
    ASSERT_TRUE(App().statusBar.Exists());
    EXPECT_FALSE(App().statusBar.HasClock());
    choice.flags &= ~0x002u;
    Capability<ui::CSettingsController>().ApplyGlobalSettings(choice);
    EXPECT_TRUE(App().statusBar.HasClock());
}

TEST_F(BarsTest, TheAutoSavePaneShowsAtOnce) {
    std::ofstream(ini) << "[Settings]\nFlags=10000101000\n";
    ASSERT_TRUE(Start());
    NewWindow();
    EXPECT_EQ(App().statusBar.PaneText(App().autoSavePane), "Auto-save");
    ui::GlobalSettingsChoice choice{
        1, 1, App().settings.flags & ~0x020u, 8, 4, std::nullopt, std::nullopt};
    Capability<ui::CSettingsController>().ApplyGlobalSettings(choice);
    EXPECT_EQ(App().statusBar.PaneText(App().autoSavePane), " ");
}

TEST_F(BarsTest, AGrabOfTheFrameShowsBothBarsPainted) {
    ASSERT_TRUE(Start());
    Frame().resize(700, 500);
    Pump();
    QImage image = Frame().grab().toImage();
    QWidget* tool = App().toolBar.Window();
    QWidget* status = App().statusBar.Window();
    QPoint toolOrigin = tool->mapTo(&Frame(), QPoint(0, 0));
    QPoint statusOrigin = status->mapTo(&Frame(), QPoint(0, 0));
    const ui::BarColours& colours = App().toolBar.Colours();
    // The tool bar's bottom line, the outline of the New button and its page.
    EXPECT_EQ(image.pixel(toolOrigin + QPoint(650, App().toolBar.Height() - 1)),
              colours.frame.rgb());
    QRect newButton = App().toolBar.FindCommand(kCmdNew)->Outer();
    EXPECT_EQ(image.pixel(toolOrigin + QPoint(newButton.left(), newButton.top() + 10)),
              colours.frame.rgb());
    EXPECT_EQ(image.pixel(toolOrigin + newButton.topLeft() + QPoint(2 + 6, 2 + 5)), 0xFFFFFFFFu);
    // The status bar's top line and its banner text.
    EXPECT_EQ(image.pixel(statusOrigin + QPoint(300, 0)), colours.frame.rgb());
    bool text = false;
    for (int y = 4; y < status->height() - 2 && !text; ++y)
        for (int x = 10; x < 60 && !text; ++x)
            text = image.pixel(statusOrigin + QPoint(x, y)) == colours.text.rgb();
    EXPECT_TRUE(text);
    EXPECT_EQ(statusOrigin.y() + status->height(),
              Frame().centralWidget()->mapTo(&Frame(), QPoint(0, 0)).y() +
                  Frame().centralWidget()->height());
}

} // namespace
} // namespace tn::test
