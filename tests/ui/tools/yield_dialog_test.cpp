// The cancel box over the running program's frame: the frame disabled while it is open and
// enabled again however it ends, Cancel and Escape, the events it runs, a quit request taken as
// a cancel, and its place over the frame.
#include "ui/tools/yield_dialog.h"

#include "app_fixture.h"
#include "core/resources/string_ids.h"
#include "core/tools/dialog_placement.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace tn::test {
namespace {

class YieldDialogTest : public AppTest {
protected:
    void SetUp() override { ASSERT_TRUE(Start()); }
};

// Records the quit requests that reach the application after the box has had its say.
class QuitSpy final : public QObject {
public:
    QuitSpy() { qApp->installEventFilter(this); }
    ~QuitSpy() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            ++quits;
            return true; // the test program itself must go on
        }
        return false;
    }
    int quits = 0;
};

TEST_F(YieldDialogTest, WhileOpenTheFrameTakesNoInputAndItIsUsableAgainAfterwards) {
    {
        ui::CYieldDialog box(Frame(), true, App().Ui());
        ASSERT_TRUE(box.Open(str::kExtractingStrings, "[a-z]+"));
        EXPECT_FALSE(Frame().isEnabled());
        EXPECT_TRUE(box.isVisible());
        EXPECT_TRUE(box.isEnabled());
        EXPECT_TRUE(box.CancelButton()->isEnabled());
        EXPECT_EQ(box.MessageLabel()->text(), "Extracting Strings Matching\n[a-z]+");
        box.Reading("/src/prog.bin");
        EXPECT_EQ(box.FileLabel()->text(), "/src/prog.bin");
        const QRect own = box.frameGeometry(), frame = Frame().frameGeometry();
        const ScreenPoint place =
            CenterOverParentPosition({own.left(), own.top(), own.width(), own.height()},
                                     {frame.left(), frame.top(), frame.width(), frame.height()});
        EXPECT_EQ(own.topLeft(), QPoint(place.x, place.y));

        // Neither the frame's keys nor closing it reach the program under the operation.
        QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
        Frame().close();
        Pump();
        EXPECT_TRUE(Frame().Children().empty());
        EXPECT_FALSE(Frame().ClosedDown());
        EXPECT_TRUE(box.Yield());

        box.Close();
        EXPECT_TRUE(Frame().isEnabled());
        EXPECT_FALSE(box.isVisible());
        EXPECT_TRUE(box.Yield()) << "closing is no cancel";
        ASSERT_TRUE(box.Open(str::kComparingFiles));
        EXPECT_FALSE(Frame().isEnabled());
    }
    // The box went without a cancel: the frame works again.
    EXPECT_TRUE(Frame().isEnabled());
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    Pump();
    EXPECT_EQ(Frame().Children().size(), 1u);
}

TEST_F(YieldDialogTest, CancelOrEscapeMakesTheNextYieldReportTheCancel) {
    const struct {
        const char* how;
        void (*press)(ui::CYieldDialog&);
    } ways[] = {
        {"Cancel",
         [](ui::CYieldDialog& box) { QTest::mouseClick(box.CancelButton(), Qt::LeftButton); }},
        {"Escape", [](ui::CYieldDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        {"Enter on Cancel",
         [](ui::CYieldDialog& box) { QTest::keyClick(box.CancelButton(), Qt::Key_Space); }},
    };
    for (const auto& way : ways) {
        ui::CYieldDialog box(Frame(), true, App().Ui());
        ASSERT_TRUE(box.Open(str::kComparingFiles));
        EXPECT_TRUE(box.Yield()) << way.how;
        way.press(box);
        EXPECT_TRUE(box.IsCancelled()) << way.how;
        // The box is gone and the frame usable before the operation unwinds.
        EXPECT_TRUE(Frame().isEnabled()) << way.how;
        EXPECT_FALSE(box.isVisible()) << way.how;
        EXPECT_THROW(box.Yield(), CYieldException) << way.how;
        EXPECT_THROW(box.Yield(), CYieldException) << way.how;
    }
    ui::CYieldDialog quiet(Frame(), false, App().Ui());
    ASSERT_TRUE(quiet.Open(str::kComparingFiles));
    QTest::keyClick(&quiet, Qt::Key_Escape);
    EXPECT_FALSE(quiet.Yield());
    EXPECT_FALSE(quiet.Yield());
}

TEST_F(YieldDialogTest, YieldRunsTheWaitingEventsAndAPressAmongThemCancels) {
    ui::CYieldDialog box(Frame(), true, App().Ui());
    ASSERT_TRUE(box.Open(str::kComparingFiles));
    bool ran = false;
    QMetaObject::invokeMethod(
        qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(box.Yield());
    EXPECT_TRUE(ran);
    // The user's Escape waits in the queue until the operation yields.
    QCoreApplication::postEvent(&box,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_FALSE(box.IsCancelled());
    EXPECT_THROW(box.Yield(), CYieldException);
    EXPECT_TRUE(Frame().isEnabled());
}

TEST_F(YieldDialogTest, AQuitRequestWhilePumpingIsACancelAndGoesNoFurther) {
    QuitSpy spy;
    ui::CYieldDialog box(Frame(), true, App().Ui());
    ASSERT_TRUE(box.Open(str::kComparingFiles));
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
    EXPECT_THROW(box.Yield(), CYieldException);
    EXPECT_EQ(spy.quits, 0);
    EXPECT_TRUE(Frame().isEnabled());
    EXPECT_FALSE(Frame().ClosedDown());
}

TEST_F(YieldDialogTest, ALongMessageIsCutToItsRoom) {
    ui::CYieldDialog box(Frame(), true, App().Ui());
    const std::string pattern(1000, 'p');
    ASSERT_TRUE(box.Open(str::kExtractingStrings, pattern.c_str()));
    EXPECT_EQ(box.MessageLabel()->text().size(), static_cast<qsizetype>(kYieldMessageLength));
}

} // namespace
} // namespace tn::test
