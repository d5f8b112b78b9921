// The program's own icons: drawn at every size asked, told apart, and on the windows.
#include "file_edit_fixture.h"

#include "ui/editor/tn_log.h"
#include "ui/frame/app_icon.h"
#include "ui/document/window_icons.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tn::test {
namespace {

// Whether the picture has both a transparent ground and something drawn on it.
bool IsDrawn(const QImage& image) {
    bool clear = false, drawn = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            (qAlpha(image.pixel(x, y)) == 0 ? clear : drawn) = true;
    return clear && drawn;
}

TEST(WindowIcons, EachIconIsDrawnAtTheSizeAsked) {
    QtApp qt;
    const struct {
        const char* name;
        QIcon icon;
    } icons[] = {
        {"application", ui::MakeAppIcon()},
        {"edit", ui::MakeEditIcon()},
        {"log", ui::MakeLogIcon()},
    };
    for (const auto& entry : icons) {
        SCOPED_TRACE(entry.name);
        ASSERT_FALSE(entry.icon.isNull());
        for (int size : {16, 20, 22, 24, 32, 48, 64, 96, 128, 256}) {
            SCOPED_TRACE(size);
            QImage image = entry.icon.pixmap(QSize(size, size)).toImage();
            EXPECT_EQ(image.size(), QSize(size, size)) << "drawn at that size, not a smaller copy";
            EXPECT_TRUE(IsDrawn(image));
        }
    }
    auto at32 = [](const QIcon& icon) { return icon.pixmap(QSize(32, 32)).toImage(); };
    EXPECT_NE(at32(icons[0].icon), at32(icons[1].icon));
    EXPECT_NE(at32(icons[1].icon), at32(icons[2].icon));
    EXPECT_NE(at32(icons[0].icon), at32(icons[2].icon));
}

TEST(WindowIcons, TheApplicationIconRendersForIconFiles) {
    QtApp qt;
    for (int size : {16, 48, 256}) {
        SCOPED_TRACE(size);
        QImage image = ui::RenderAppIcon(size);
        EXPECT_EQ(image.size(), QSize(size, size));
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner is transparent";
        EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255) << "the page is opaque";
        EXPECT_EQ(
            image,
            ui::MakeAppIcon().pixmap(QSize(size, size)).toImage().convertToFormat(image.format()));
    }
}

using WindowIconTest = FileEditTest;

TEST_F(WindowIconTest, TheFrameAndItsWindowsShowTheProgramsIcons) {
    const std::string text = dir.Write("a.c", "a\r\n");
    const std::string binary = dir.Write("b.bin", std::string(64, '\0'));
    Start();
    auto image = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    EXPECT_EQ(image(Frame().windowIcon()), image(ui::MakeAppIcon()));
    ASSERT_TRUE(Frame().OpenFile(text, std::nullopt));
    EXPECT_EQ(image(Frame().ActiveChild()->windowIcon()), image(ui::MakeEditIcon()));
    ASSERT_TRUE(Frame().OpenFile(binary, ui::kOpenReadOnly | ui::kOpenHexView));
    EXPECT_EQ(image(Frame().ActiveChild()->windowIcon()), image(ui::MakeLogIcon()));
    ui::CTnLog* log = ui::CTnLog::CreateForOutput(Frame(), 0, true);
    ASSERT_TRUE(log);
    EXPECT_EQ(image(log->windowIcon()), image(ui::MakeLogIcon()));
}

} // namespace
} // namespace tn::test
