// The tool bar: the pictures, placement of items, enabling, the mouse and painting.
#include "ui/bars/tool_bar.h"
#include "ui/bars/tool_pictures.h"

#include "core/resources/command_ids.h"
#include "ui_fakes.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstring>

namespace tn::ui {
namespace {

TEST(ToolPictures, EveryPictureIsTwentyBySeventeenPaletteLetters) {
    for (int n = 0; n < kPictureCount; ++n) {
        bool drawn = false;
        for (int y = 0; y < kPictureHeight; ++y) {
            const char* row = PictureRow(n, y);
            ASSERT_NE(row, nullptr);
            ASSERT_EQ(std::strlen(row), std::size_t{kPictureWidth}) << n << " row " << y;
            for (int x = 0; x < kPictureWidth; ++x) {
                QRgb colour;
                EXPECT_TRUE(PaletteColour(row[x], colour)) << n << " " << x << "," << y;
                drawn = drawn || row[x] != '.';
            }
        }
        EXPECT_TRUE(drawn) << n;
    }
    EXPECT_EQ(PictureRow(kPictureCount, 0), nullptr);
    EXPECT_EQ(PictureRow(0, kPictureHeight), nullptr);
}

TEST(ToolPictures, StripsHoldThePicturesAtTheirPlaces) {
    test::EnsureQApplication();
    QImage colour = LoadStrip(kColourStripId);
    QImage mono = LoadStrip(kMonoStripId);
    EXPECT_TRUE(LoadStrip(52).isNull());
    ASSERT_EQ(colour.size(), QSize(256, 96));
    ASSERT_EQ(mono.size(), QSize(256, 96));
    EXPECT_LE(colour.colorCount(), 16);
    EXPECT_EQ(mono.colorCount(), 2);
    EXPECT_EQ(colour.pixel(31, 31), 0xFF0000FFu); // between pictures: pure blue
    EXPECT_EQ(mono.pixel(0, 0), 0xFFFFFFFFu);
    // Picture 0 (New) has a black outline starting at (4, 1); picture 9 sits at (32, 32).
    EXPECT_EQ(PictureOrigin(9), QPoint(32, 32));
    EXPECT_EQ(colour.pixel(4, 1), 0xFF000000u);
    EXPECT_EQ(mono.pixel(4, 1), 0xFF000000u);
    EXPECT_EQ(colour.pixel(6, 5), 0xFFFFFFFFu);
    EXPECT_EQ(mono.pixel(6, 5), 0xFFFFFFFFu);

    QColor face(0xC0, 0xC0, 0xC0), shadow(0x80, 0x80, 0x80), highlight(Qt::white);
    QImage prepared = PrepareColourPictures(colour, face);
    EXPECT_EQ(prepared.pixel(0, 0), face.rgb());
    EXPECT_EQ(prepared.pixel(4, 1), 0xFF000000u);
    QImage greyed = PrepareGreyedPictures(mono, face, shadow, highlight);
    EXPECT_EQ(greyed.pixel(4, 1), shadow.rgb());
    EXPECT_EQ(greyed.pixel(5, 2), highlight.rgb()); // (4,2) is outline; (5,2) white in mono
    EXPECT_EQ(greyed.pixel(0, 0), face.rgb());
    EXPECT_EQ(greyed.pixel(10, 5), face.rgb());
}

class ToolBarTest : public ::testing::Test {
protected:
    ToolBarTest() {
        owner.resize(640, 100);
        EXPECT_TRUE(bar.Create(CToolBar::kPictureButtons, &owner, kColourStripId, kMonoStripId));
        bar.Resize(640, 100);
    }

    std::unique_ptr<ToolButton> Button(int picture, unsigned command) {
        return std::make_unique<ToolButton>(picture, command,
                                            [this](ToolItem&, int code, unsigned id) {
                                                calls.emplace_back(code, id);
                                                return 0;
                                            });
    }
    std::vector<int> Lefts() const {
        std::vector<int> lefts;
        for (int i = 0; i < bar.ItemCount(); ++i)
            lefts.push_back(bar.Item(i)->Outer().left());
        return lefts;
    }
    void Mouse(QEvent::Type type, int x, int y, Qt::MouseButtons buttons) {
        QPointF point(x, y);
        QMouseEvent event(type, point, bar.Window()->mapToGlobal(point), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(bar.Window(), &event);
    }

    test::QtApp app;
    QWidget owner;
    CToolBar bar;
    std::vector<std::pair<int, unsigned>> calls;
};

TEST_F(ToolBarTest, ItemsArePlacedByTheWidthsBeforeThem) {
    EXPECT_EQ(bar.Height(), 28);
    EXPECT_EQ(bar.Window()->geometry(), QRect(0, 0, 640, 28));
    bar.Insert(std::make_unique<ToolSeparator>());
    bar.Insert(Button(0, 1001));
    bar.Insert(Button(1, 1002));
    bar.Insert(Button(20, 8003));
    EXPECT_EQ(Lefts(), (std::vector<int>{0, 8, 32, 56}));
    EXPECT_EQ(bar.Item(1)->Outer(), QRect(8, 2, 24, 21));
    EXPECT_TRUE(bar.InsertBeforeCommand(Button(14, 5005), 8003));
    EXPECT_TRUE(bar.InsertBeforeCommand(std::make_unique<ToolSeparator>(1), 8003));
    EXPECT_EQ(Lefts(), (std::vector<int>{0, 8, 32, 56, 80, 88}));
    EXPECT_EQ(bar.Item(5)->Command(), 8003u);
    EXPECT_TRUE(bar.InsertBeforeCommand(Button(3, 1003), 4242)); // no such command: at the end
    EXPECT_EQ(bar.Item(6)->Command(), 1003u);
    EXPECT_TRUE(bar.RemoveCommand(1));
    EXPECT_TRUE(bar.RemoveCommand(kCmdBuild));
    EXPECT_FALSE(bar.RemoveCommand(kCmdBuild));
    EXPECT_EQ(Lefts(), (std::vector<int>{0, 8, 32, 56, 80}));
    EXPECT_FALSE(bar.EnableCommand(4242, false));
}

TEST_F(ToolBarTest, RefusesAThirtyThirdItem) {
    for (int i = 0; i < CToolBar::kMaxItems; ++i)
        EXPECT_TRUE(bar.Insert(std::make_unique<ToolSeparator>()));
    EXPECT_FALSE(bar.Insert(std::make_unique<ToolSeparator>()));
    EXPECT_EQ(bar.ItemCount(), 32);
}

TEST_F(ToolBarTest, PressMoveOffAndReleaseOnlyReportsTheReleaseOutside) {
    bar.Insert(Button(0, 1001));
    bar.Insert(Button(1, 1002));
    bar.Show(true);
    Mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    EXPECT_TRUE(bar.Item(0)->Pressed());
    Mouse(QEvent::MouseMove, 30, 10, Qt::LeftButton);
    EXPECT_FALSE(bar.Item(0)->Pressed());
    Mouse(QEvent::MouseMove, 12, 10, Qt::LeftButton);
    EXPECT_TRUE(bar.Item(0)->Pressed());
    Mouse(QEvent::MouseMove, 30, 10, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, 30, 10, Qt::NoButton);
    EXPECT_FALSE(bar.Item(0)->Pressed());
    EXPECT_FALSE(bar.Item(1)->Pressed());
    EXPECT_EQ(calls, (std::vector<std::pair<int, unsigned>>{{-1, kCmdNew}, {-2, kCmdNew}}));

    calls.clear();
    Mouse(QEvent::MouseButtonPress, 30, 10, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, 31, 12, Qt::NoButton);
    EXPECT_EQ(calls, (std::vector<std::pair<int, unsigned>>{{-1, kCmdOpen}, {0, kCmdOpen}}));
}

TEST_F(ToolBarTest, DisabledButtonsIgnoreTheMouse) {
    bar.Insert(Button(2, 1004));
    EXPECT_TRUE(bar.EnableCommand(1004, false));
    Mouse(QEvent::MouseButtonPress, 10, 10, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, 10, 10, Qt::NoButton);
    EXPECT_FALSE(bar.Item(0)->Pressed());
    EXPECT_TRUE(calls.empty());
    Mouse(QEvent::MouseButtonPress, 300, 10, Qt::LeftButton); // no item there
    EXPECT_TRUE(calls.empty());
}

TEST_F(ToolBarTest, PaintsButtonsWithTheirPicturesAndTheBottomLines) {
    bar.Insert(std::make_unique<ToolSeparator>());
    bar.Insert(Button(0, 1001));
    bar.Insert(Button(0, 1004));
    bar.EnableCommand(1004, false);
    bar.Show(true);
    QImage image = bar.Window()->grab().toImage();
    const BarColours& colours = bar.Colours();
    EXPECT_EQ(image.pixel(300, 27), colours.frame.rgb());
    EXPECT_EQ(image.pixel(3, 10), colours.face.rgb());         // the separator
    EXPECT_EQ(image.pixel(8, 10), colours.frame.rgb());        // left side of the outline
    EXPECT_EQ(image.pixel(8, 2), colours.face.rgb());          // corner left out
    EXPECT_EQ(image.pixel(8 + 2 + 4, 2 + 2 + 1), 0xFF000000u); // New's outline
    EXPECT_EQ(image.pixel(8 + 2 + 6, 2 + 2 + 5), 0xFFFFFFFFu); // New's white page
    // The disabled button shows the etched form: the outline pixel in the shadow colour.
    EXPECT_EQ(image.pixel(32 + 2 + 4, 2 + 2 + 1), colours.shadow.rgb());
    if (colours.threeD) {
        EXPECT_EQ(image.pixel(30, 8), colours.shadow.rgb()); // right shadow of an up button
        EXPECT_EQ(image.pixel(9, 8), colours.highlight.rgb());
    }
}

TEST_F(ToolBarTest, DestroyRemovesEverything) {
    bar.Insert(Button(0, 1001));
    bar.Destroy();
    EXPECT_FALSE(bar.Exists());
    EXPECT_EQ(bar.ItemCount(), 0);
    EXPECT_FALSE(bar.Create(CToolBar::kPictureButtons, &owner, 99, kMonoStripId));
    EXPECT_FALSE(bar.Exists());
}

} // namespace
} // namespace tn::ui
