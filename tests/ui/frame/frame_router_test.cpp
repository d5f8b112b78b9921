// A capability added to the frame: its commands come to it after the active document window
// declined them, its enabling greys its items, and it hears of the frame's moments.
#include "app_fixture.h"

#include "core/editor/window_flags.h"
#include "core/resources/command_ids.h"
#include "ui/frame/menu_bar.h"
#include "ui/shell/command_router.h"

#include <QMenu>

#include <stdexcept>

namespace tn::test {
namespace {

struct Heard {
    int print = 0;
    int scroll = 0;
    bool printEnabled = true;
    std::vector<int> popups;
    int documentsGone = 0;
    int closeDown = 0;
};

// Takes Print and Show Horiz Scroll, which a document window would otherwise carry itself.
class ListeningController final : public ui::ICapabilityController {
public:
    explicit ListeningController(Heard& heard) : heard_(heard) {}
    void RegisterCommands(ui::CCommandRouter& router) override {
        router.Add(
            kCmdPrint, [this] { ++heard_.print; }, [this] { return heard_.printEnabled; });
        router.Add(kCmdShowHScroll, [this] { ++heard_.scroll; });
    }
    void InitMenuPopup(QMenu&, int index) override { heard_.popups.push_back(index); }
    void DocumentsGone() override { ++heard_.documentsGone; }
    void CloseDown() override { ++heard_.closeDown; }

private:
    Heard& heard_;
};

// Registers Find, which the frame's search already has.
class ClashingController final : public ui::ICapabilityController {
public:
    void RegisterCommands(ui::CCommandRouter& router) override {
        router.Add(kCmdFind, [] {});
    }
};

using RouterTest = AppTest;

TEST_F(RouterTest, TheActiveWindowIsOfferedACommandBeforeTheCapability) {
    ASSERT_TRUE(Start());
    Heard heard;
    Frame().AddController(std::make_unique<ListeningController>(heard));
    EXPECT_TRUE(Frame().OnCommand(kCmdShowHScroll));
    EXPECT_EQ(heard.scroll, 1) << "no document window: the capability's";

    ui::CTnChild* child = NewWindow();
    const unsigned flags = child->flags;
    EXPECT_TRUE(Frame().OnCommand(kCmdShowHScroll));
    EXPECT_EQ(heard.scroll, 1) << "the document window took it";
    EXPECT_NE(child->flags & kWindowHScroll, flags & kWindowHScroll);
    EXPECT_TRUE(Frame().OnCommand(kCmdPrint)); // the plain window does not print
    EXPECT_EQ(heard.print, 1);
}

TEST_F(RouterTest, TheCapabilitysEnablingGreysItsItemAndItHearsThePopupAndTheEnd) {
    ASSERT_TRUE(Start());
    Heard heard;
    Frame().AddController(std::make_unique<ListeningController>(heard));
    ui::CTnChild* child = NewWindow();
    QMenu* file = Popup("File");
    ASSERT_TRUE(file);
    for (bool enabled : {false, true}) {
        heard.printEnabled = enabled;
        Frame().InitMenuPopup(file);
        EXPECT_EQ(ui::FindMenuItem(file, kCmdPrint)->isEnabled(), enabled);
    }
    EXPECT_EQ(heard.popups, (std::vector<int>{0, 0}));

    child->DestroyWindow();
    Pump();
    EXPECT_EQ(heard.documentsGone, 1);
    Frame().OnCommand(kCmdExit);
    EXPECT_EQ(heard.closeDown, 1);
}

TEST_F(RouterTest, ACommandTheFrameAlreadyRoutesCannotBeTakenAgain) {
    ASSERT_TRUE(Start());
    EXPECT_THROW(Frame().AddController(std::make_unique<ClashingController>()), std::logic_error);
    EXPECT_EQ(Frame().FindController<ClashingController>(), nullptr);
}

} // namespace
} // namespace tn::test
