// The System Metrics dialog: what it opens with, values read at each selection, and the
// metrics answered from this platform.
#include "app_fixture.h"

#include "core/resources/command_ids.h"
#include "core/tools/system_metrics.h"
#include "ui/tools/system_metrics_dialog.h"
#include "ui/tools/system_metrics_source.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QTest>

namespace tn::test {
namespace {

using ui::CSystemMetricsDialog;

using SystemMetricsTest = AppTest;

TEST_F(SystemMetricsTest, OpensOnTheFirstMetricWithItsDescriptionAndValue) {
    ASSERT_TRUE(Start());
    std::string name, description, value;
    dialogs.script.push_back([&](QDialog& dialog) {
        auto& metrics = static_cast<CSystemMetricsDialog&>(dialog);
        name = metrics.Names()->currentItem()->text().toStdString();
        description = metrics.Description()->text().toStdString();
        value = metrics.Value()->text().toStdString();
        return int{QDialog::Rejected};
    });
    Frame().OnCommand(kCmdSysMetrics);
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"340"});
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Window System Metrics"});
    EXPECT_EQ(name, "SM_CXBORDER");
    EXPECT_EQ(description, "Width of window frame that cannot be sized.");
    EXPECT_EQ(value, std::to_string(ui::GetSystemMetrics(SM_CXBORDER)));
    EXPECT_TRUE(beeper.beeps.empty());
}

TEST_F(SystemMetricsTest, ValuesAreReadWhenAnEntryIsSelectedAndShownAsTheyCome) {
    int swapped = 0;
    CSystemMetricsDialog dialog([&](int index) {
        return index == SM_SWAPBUTTON ? swapped : index == SM_DEBUG ? 0x1234 : -7;
    });
    EXPECT_EQ(dialog.Names()->count(), 39);
    EXPECT_EQ(dialog.Value()->text(), "-7");
    auto select = [&](const char* name) {
        QList<QListWidgetItem*> found = dialog.Names()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        dialog.Names()->setCurrentItem(found[0]);
    };
    select("SM_SWAPBUTTON");
    EXPECT_EQ(dialog.Value()->text(), "0");
    EXPECT_EQ(dialog.Description()->text(),
              "Nonzero if the left and right mouse buttons are swapped.");
    swapped = 1; // the setting changes while the dialog is open
    select("SM_DEBUG");
    EXPECT_EQ(dialog.Value()->text(), "4660");
    dialog.Names()->setFocus();
    QTest::keyClick(dialog.Names(), Qt::Key_End); // the keyboard moves in the list
    EXPECT_EQ(dialog.Names()->currentItem()->text(), "SM_SWAPBUTTON");
    EXPECT_EQ(dialog.Value()->text(), "1");
}

TEST_F(SystemMetricsTest, MetricsComeFromTheScreenAndTheStyleOrAnswerZero) {
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QStyle* style = QApplication::style();
    struct Case {
        int index;
        int value;
    } cases[] = {
        {SM_CXSCREEN, screen.width()},
        {SM_CYSCREEN, screen.height()},
        {SM_CXFULLSCREEN, available.width()},
        {SM_CYFULLSCREEN, available.height() - style->pixelMetric(QStyle::PM_TitleBarHeight)},
        {SM_CXVSCROLL, style->pixelMetric(QStyle::PM_ScrollBarExtent)},
        {SM_CYCAPTION, style->pixelMetric(QStyle::PM_TitleBarHeight)},
        {SM_CXFRAME, style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth)},
        {SM_CYKANJIWINDOW, 0},
        {SM_PENWINDOWS, 0},
        {SM_SWAPBUTTON, 0},
        {SM_CXDLGFRAME, 0},
        {24, 0}, // not a metric
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::GetSystemMetrics(c.index), c.value) << c.index;
    EXPECT_GT(ui::GetSystemMetrics(SM_CYMENU), 0);
    EXPECT_GT(ui::GetSystemMetrics(SM_CXMINTRACK), 0);
}

} // namespace
} // namespace tn::test
