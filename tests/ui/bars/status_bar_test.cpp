// The status bar: panes and their placement, messages and their timing, the clock, the lock
// keys and painting.
#include "ui/bars/status_bar.h"

#include "ui_fakes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace tn::ui {
namespace {

class StatusBarTest : public ::testing::Test {
protected:
    StatusBarTest() {
        clock.Set(13, 5, 0);
        parent.resize(640, 200);
    }

    test::QtApp app;
    test::FakeClock clock;
    test::FakeLockKeys locks;
    ClockFormat format;
    StatusBarGroup group{clock, locks, [this] { return format; }};
    QWidget parent;
    CStatusBar bar{group};
};

TEST_F(StatusBarTest, PanesArePlacedLeftToRightWithGaps) {
    ASSERT_TRUE(bar.Create(&parent));
    int height = bar.Resize(640, 200);
    EXPECT_EQ(height, group.BarHeight());
    EXPECT_EQ(bar.Window()->geometry(), QRect(0, 200 - height, 640, height));
    int position = bar.AddPositionPane();
    bar.AddGap(2);
    int insert = bar.AddTwoStatePane("Ins", "Ovr");
    int indent = bar.AddListPane(" ,Align,Indent");
    EXPECT_EQ(position, 0);
    EXPECT_EQ(insert, 1);
    EXPECT_EQ(indent, 2);
    QFontMetrics metrics(group.Font());
    QRect first = bar.PaneRect(position);
    EXPECT_EQ(first.left(), 10);
    EXPECT_EQ(first.width(), metrics.horizontalAdvance("1234567 : 1234") + 1);
    EXPECT_EQ(first.top(), 3);
    EXPECT_EQ(first.bottom() + 1, height - 2);
    QRect second = bar.PaneRect(insert);
    EXPECT_EQ(second.left(), first.left() + first.width() + 15);
    EXPECT_EQ(second.width(),
              std::max(metrics.horizontalAdvance("Ins"), metrics.horizontalAdvance("Ovr")) + 1);
    EXPECT_EQ(bar.PaneRect(indent).left(), second.left() + second.width() + 5);
}

TEST_F(StatusBarTest, PanesShowTheirState) {
    bar.Create(&parent);
    int position = bar.AddPositionPane();
    int insert = bar.AddTwoStatePane("Ins", "Ovr");
    int indent = bar.AddListPane(" ,Align,Indent");
    EXPECT_EQ(bar.PaneText(position), "");
    bar.SetPosition(position, 12, 5);
    EXPECT_EQ(bar.PaneText(position), "12 : 5");
    bar.SetPosition(position, 0, 7);
    EXPECT_EQ(bar.PaneText(position), "");
    EXPECT_EQ(bar.PaneText(insert), "Ins");
    bar.SetOn(insert, true);
    EXPECT_EQ(bar.PaneText(insert), "Ovr");
    bar.Toggle(insert);
    EXPECT_EQ(bar.PaneText(insert), "Ins");
    EXPECT_EQ(bar.PaneText(indent), " ");
    bar.SetIndex(indent, 2);
    EXPECT_EQ(bar.PaneText(indent), "Indent");
    bar.SetIndex(indent, 3);
    bar.SetIndex(indent, -1);
    EXPECT_EQ(bar.PaneText(indent), "Indent");
    bar.SetOn(99, true); // no such pane: nothing happens
}

TEST_F(StatusBarTest, RefusesATwelfthPaneAndWorksOnlyWithAWindow) {
    EXPECT_EQ(bar.AddPositionPane(), -1);
    EXPECT_EQ(bar.Resize(640, 200), 0);
    EXPECT_FALSE(bar.AddClock());
    EXPECT_FALSE(bar.Destroy());
    bar.SetMessage("lost", 5);
    EXPECT_FALSE(bar.ShowingMessage());
    ASSERT_TRUE(bar.Create(&parent));
    for (int i = 0; i < CStatusBar::kMaxPanes; ++i)
        EXPECT_EQ(bar.AddTwoStatePane("a", "b"), i);
    EXPECT_EQ(bar.AddTwoStatePane("a", "b"), -1);
    EXPECT_TRUE(bar.Destroy());
    EXPECT_FALSE(bar.Exists());
    EXPECT_EQ(bar.PaneCount(), 0);
}

TEST_F(StatusBarTest, TimedMessagesClearAfterTheirTimeAndANewOneRestartsIt) {
    bar.Create(&parent);
    bar.AddPositionPane();
    bar.SetMessage("first", 5);
    EXPECT_TRUE(bar.ShowingMessage());
    EXPECT_EQ(bar.Message(), "first");
    clock.Advance(3000);
    bar.SetMessage("second", 5);
    clock.Advance(4999);
    EXPECT_EQ(bar.Message(), "second");
    clock.Advance(1);
    EXPECT_FALSE(bar.ShowingMessage());
    EXPECT_FALSE(bar.MessageTimerActive());

    bar.SetMessage("for good", 0);
    clock.Advance(3600 * 1000);
    EXPECT_EQ(bar.Message(), "for good");
    bar.SetMessage("timed", 2);
    bar.ClearMessage();
    EXPECT_FALSE(bar.MessageTimerActive());
    bar.SetMessage("untimed", 0);
    clock.Advance(5000);
    EXPECT_TRUE(bar.ShowingMessage());
}

TEST_F(StatusBarTest, ShowHelpStandsInForMissingStrings) {
    bar.Create(&parent);
    bar.ShowHelp(99999, 0);
    EXPECT_EQ(bar.Message(), "No resource string 99999");
    bar.ShowHelp(100, 0);
    EXPECT_EQ(bar.Message(), "Tarnel");
    bar.ShowHelp(0, 0);
    EXPECT_FALSE(bar.ShowingMessage());
}

TEST(ClockFormat, FormatsFromTheRegionalValues) {
    struct Case {
        const char* sTime;
        int iTime;
        const char* s1159;
        const char* s2359;
        int hour;
        int minute;
        const char* expected;
    } cases[] = {
        {".", 0, "am", "pm", 13, 5, "1.05 pm"},
        {".", 0, "am", "pm", 0, 30, "12.30 am"},
        {".", 0, "am", "pm", 12, 0, "12.00 pm"},
        {":", 0, "AM", "PM", 11, 59, "11:59 AM"},
        {":", 1, "am", "pm", 9, 7, "9:07"},
        {"", 1, "", "", 23, 59, "23:59"},
        {"%", 0, "%s%n", "morning", 13, 5, "1%05 morn"},
        {"::", 0, "a", "p", 1, 2, "1:02 a"},
        // UTF-8 texts are cut by characters, never inside one.
        {"·", 0, "午前", "午後", 9, 5, "9·05 午前"},
        {"·:", 0, "äöüßé", "pm", 1, 2, "1·02 äöüß"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            FormatClock(MakeClockFormat(c.sTime, c.iTime, c.s1159, c.s2359), c.hour, c.minute),
            c.expected)
            << c.expected;
}

TEST_F(StatusBarTest, ClockShowsLocalTimeAndTicksOnTheMinute) {
    format = MakeClockFormat(".", 0, "am", "pm");
    clock.Set(13, 5, 45);
    bar.Create(&parent);
    bar.Resize(640, 200);
    ASSERT_TRUE(bar.AddClock());
    EXPECT_FALSE(bar.AddClock());
    EXPECT_EQ(bar.ClockText(), "1.05 pm");
    QRect rect = bar.ClockRect();
    EXPECT_EQ(rect.left() + rect.width(), 630);
    QFontMetrics metrics(group.Font());
    EXPECT_EQ(
        rect.width(),
        std::max(metrics.horizontalAdvance("11.59 am"), metrics.horizontalAdvance("11.59 pm")) + 1);
    EXPECT_EQ(clock.PendingDelays(), std::vector<long long>{15000});
    clock.Advance(15000);
    EXPECT_EQ(bar.ClockText(), "1.06 pm");
    EXPECT_EQ(clock.PendingDelays(), std::vector<long long>{60000});
    bar.Resize(800, 200);
    EXPECT_EQ(bar.ClockRect().left() + bar.ClockRect().width(), 790);
    // The system's time set 20 seconds on: the next firing comes at the new minute's start.
    clock.Advance(30000);
    clock.ShiftWallClock(20000);
    clock.Advance(30000);
    EXPECT_EQ(bar.ClockText(), "1.07 pm");
    EXPECT_EQ(clock.PendingDelays(), std::vector<long long>{40000});
    clock.Advance(40000);
    EXPECT_EQ(bar.ClockText(), "1.08 pm");
    EXPECT_EQ(clock.PendingDelays(), std::vector<long long>{60000});
}

// A change of the regional settings while the program runs shows at the next minute, or at
// once when the system tells of it: clock type, separator and suffixes, at the new width.
TEST_F(StatusBarTest, ClockFollowsAChangeOfTheRegionalSettings) {
    format = MakeClockFormat(":", 1, "am", "pm");
    clock.Set(13, 5, 0);
    bar.Create(&parent);
    bar.Resize(640, 200);
    ASSERT_TRUE(bar.AddClock());
    EXPECT_EQ(bar.ClockText(), "13:05");
    const QRect before = bar.ClockRect();
    format = MakeClockFormat(".", 0, "vorm", "nachm");
    EXPECT_EQ(bar.ClockText(), "13:05") << "until the next minute";
    clock.Advance(60000);
    EXPECT_EQ(bar.ClockText(), "1.06 nach");
    EXPECT_GT(bar.ClockRect().width(), before.width());
    EXPECT_EQ(bar.ClockRect().left() + bar.ClockRect().width(), 630) << "still at the right";
    EXPECT_EQ(clock.PendingDelays(), std::vector<long long>{60000}) << "one timer, on the minute";

    format = MakeClockFormat("h", 1, "", "");
    QEvent changed(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &changed);
    EXPECT_EQ(bar.ClockText(), "13h06");
    EXPECT_EQ(bar.ClockRect().left() + bar.ClockRect().width(), 630);
}

TEST_F(StatusBarTest, ClockTimerRunsWhileAnyBarHasAClock) {
    CStatusBar other(group);
    bar.Create(&parent);
    other.Create(&parent);
    bar.AddClock();
    other.AddClock();
    EXPECT_EQ(clock.PendingDelays().size(), 1u);
    bar.RemoveClock();
    EXPECT_TRUE(group.ClockTimerActive());
    other.Destroy();
    EXPECT_FALSE(group.ClockTimerActive());
    EXPECT_TRUE(clock.PendingDelays().empty());
}

TEST_F(StatusBarTest, LockKeysUpdateEveryBar) {
    CStatusBar other(group);
    bar.Create(&parent);
    other.Create(&parent);
    locks.num = true;
    ASSERT_TRUE(bar.AddCaps("Caps"));
    ASSERT_TRUE(bar.AddNum("Num"));
    EXPECT_TRUE(bar.AddCaps("Caps")); // only once
    EXPECT_EQ(bar.PaneCount(), 2);
    other.AddCaps("Caps");
    EXPECT_EQ(bar.PaneText(0), "");
    EXPECT_EQ(bar.PaneText(1), "Num");
    locks.caps = true;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QApplication::sendEvent(&parent, &press);
    EXPECT_EQ(bar.PaneText(0), "Caps");
    EXPECT_EQ(other.PaneText(0), "Caps");
    locks.caps = false;
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
    QApplication::sendEvent(&parent, &release);
    EXPECT_EQ(other.PaneText(0), "");
}

TEST_F(StatusBarTest, PaintsTopLineMessageAndPaneFrames) {
    bar.Create(&parent);
    bar.Resize(640, 200);
    int pane = bar.AddTwoStatePane("Edit", "Read");
    QImage image = bar.Window()->grab().toImage();
    const BarColours& colours = group.Colours();
    EXPECT_EQ(image.pixel(100, 0), colours.frame.rgb());
    QRect rect = bar.PaneRect(pane);
    if (colours.threeD) {
        EXPECT_EQ(image.pixel(100, 1), colours.highlight.rgb());
        EXPECT_EQ(image.pixel(rect.left(), rect.top() + 2), colours.shadow.rgb());
        EXPECT_EQ(image.pixel(rect.right(), rect.top() + 2), colours.highlight.rgb());
    }
    auto hasText = [&](const QImage& shot, QRect area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixel(x, y) == colours.text.rgb())
                    return true;
        return false;
    };
    EXPECT_TRUE(hasText(image, rect.adjusted(1, 1, -1, -1)));
    bar.SetMessage("A message", 0);
    QImage withMessage = bar.Window()->grab().toImage();
    EXPECT_TRUE(hasText(withMessage, QRect(10, 4, 60, 10)));
    EXPECT_FALSE(hasText(withMessage, QRect(200, 2, 400, 10)));
    // A message hides the clock too; it is painted again once the message is cleared.
    bar.AddClock();
    QImage withClock = bar.Window()->grab().toImage();
    EXPECT_FALSE(hasText(withClock, bar.ClockRect().adjusted(1, 1, -1, -1)));
    EXPECT_TRUE(hasText(withClock, QRect(10, 4, 60, 10)));
    bar.ClearMessage();
    QImage cleared = bar.Window()->grab().toImage();
    EXPECT_TRUE(hasText(cleared, bar.ClockRect().adjusted(1, 1, -1, -1)));
}

} // namespace
} // namespace tn::ui
