// The file view's widget offscreen: the dump lines it paints, its pixels, keys, scroll bars,
// wheel, mouse dragging, the caret, and a file error while painting.
#include "ui/viewer/file_view_text.h"

#include "ui_fakes.h"
#include "view_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tn::ui {
namespace {

// Record files whose reads fail once `failing` is set.
class FailingRecords final : public CFixedRecordFile {
public:
    FailingRecords() : CFixedRecordFile(kHexRecordSize) {}
    int ReadRecord(char* buffer, int size) override {
        if (failing)
            throw CFileException(CFileException::hardIO, GetFileName());
        return CFixedRecordFile::ReadRecord(buffer, size);
    }
    bool failing = false;
};

class FileViewTextTest : public ::testing::Test {
protected:
    FileViewTextTest() { view.resize(640, 400); }

    void OpenBytes(const std::string& bytes) { OpenPath(dir.Write("view.bin", bytes)); }
    void OpenRecords(std::int64_t records) {
        OpenPath(test::MakeSparseFile(dir, "view.bin", records * kHexRecordSize));
    }
    void OpenPath(const std::string& path) {
        auto file = test::OpenHexRecords(path);
        auto layout = test::HexLayoutFor(*file);
        view.Open(std::move(file), std::move(layout));
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        view.ForEachVisibleLine([&](int, std::string_view text) { lines.emplace_back(text); });
        return lines;
    }
    void Focus() {
        QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(&view, &in);
    }
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, view.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    const CFileViewModel& model() const { return view.Model(); }
    QRect LineRect(int line) const {
        const TextRect& text = model().Text();
        int height = model().LineHeight();
        return QRect(text.left, text.top + line * height, text.right - text.left, height);
    }

    test::QtApp app;
    test::TempDir dir;
    test::FakeClock clock;
    CFileViewText view{clock};
};

TEST_F(FileViewTextTest, ATwentyByteFileShowsTwoDumpLines) {
    OpenBytes(std::string("\x41\x0D\x8D\xE9"
                          "0123456789ab"
                          "\x7F\xA0\xFF ",
                          20));
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(static_cast<int>(lines.size()), model().VisibleLines());
    EXPECT_EQ(lines[0], "       0: 410D8DE9 30313233 34353637 38396162  A..\xE9"
                        "0123456789ab");
    EXPECT_EQ(lines[1], "      10: 7FA0FF20" + std::string(29, ' ') + "\x7F\xA0\xFF ");
    EXPECT_EQ(lines[1].size(), 51u);
    for (std::size_t i = 2; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], "");
}

TEST_F(FileViewTextTest, AnEmptyFileShowsNoLines) {
    OpenBytes("");
    for (const std::string& line : Lines())
        EXPECT_EQ(line, "");
    EXPECT_EQ(view.HorizontalBar()->maximum(), 63);
}

TEST_F(FileViewTextTest, PaintingDrawsTheBytesFromTheFirstVisibleColumnInDarkBlue) {
    OpenBytes(std::string("\x41\x0D\x8D\xE9"
                          "0123456789ab"
                          "\x7F\xA0\xFF ",
                          20));
    EXPECT_EQ(view.TextColour(), QColor(0, 0, 128));
    QImage before = view.grab().toImage();
    auto inkIn = [](const QImage& image, const QRect& rect) {
        int ink = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                ink += image.pixelColor(x, y) == QColor(0, 0, 128);
        return ink;
    };
    EXPECT_GT(inkIn(before, LineRect(0)), 0);
    EXPECT_GT(inkIn(before, LineRect(1)), 0);
    EXPECT_EQ(inkIn(before, LineRect(2)), 0);

    // The byte 0xE9 is drawn as its own character in its column of the character part.
    int width = model().CharWidth();
    int height = model().LineHeight();
    QRect cell(model().Text().left + 50 * width, 0, width, height);
    QImage glyph(cell.size(), before.format());
    glyph.fill(view.palette().color(QPalette::Base));
    {
        QPainter painter(&glyph);
        painter.setFont(view.ViewFont());
        painter.setPen(view.TextColour());
        painter.drawText(QPoint(0, QFontMetrics(view.ViewFont()).ascent()), QString(QChar(0xE9)));
    }
    EXPECT_EQ(before.copy(cell), glyph);
    QImage blank(cell.size(), before.format());
    blank.fill(view.palette().color(QPalette::Base));
    EXPECT_NE(glyph, blank);

    // Scrolled ten columns to the right, each line starts with its eleventh character.
    view.Model().HScroll(ScrollCode::thumbPosition, 10);
    QImage after = view.grab().toImage();
    int shift = 10 * width;
    QRect kept(model().Text().left, 0, 40 * width, 2 * height);
    EXPECT_EQ(after.copy(kept), before.copy(kept.translated(shift, 0)));
}

TEST_F(FileViewTextTest, KeysMoveTheCaretThroughTwoMillionRecords) {
    OpenRecords(2'000'000);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(model().Caret(), (RecordPosition{2'000'000, 0}));
    EXPECT_EQ(model().TopRecord() + model().VisibleLines() - 1, 2'000'000);
    EXPECT_EQ(view.VerticalBar()->value(), 999);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(model().Caret(), (RecordPosition{1'999'999, 63}));
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(model().Caret(), (RecordPosition{2'000'000, 0}));
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(model().Caret(), (RecordPosition{0, 0}));
    QTest::keyClick(&view, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(model().Caret(), (RecordPosition{0, 15}));
    QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(model().Caret().record, model().VisibleLines() - 1);
}

TEST_F(FileViewTextTest, TheVerticalBarScrollsByItsThousandSteps) {
    OpenRecords(2'000'000);
    QScrollBar* bar = view.VerticalBar();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 1000);
    // Dragging the thumb only scrolls when it is let go.
    bar->setSliderDown(true);
    bar->setSliderPosition(500);
    EXPECT_EQ(model().TopRecord(), 0);
    bar->setSliderDown(false);
    EXPECT_EQ(model().TopRecord(), 1'000'000);
    EXPECT_EQ(bar->value(), 500);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(model().TopRecord(), 1'000'000 + model().VisibleLines() - 1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(model().TopRecord(), 1'000'000 + model().VisibleLines() - 2);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(model().TopRecord(), 2'000'000 - model().VisibleLines() + 1);
    EXPECT_EQ(bar->value(), 999);
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(model().TopRecord(), 0);
    EXPECT_EQ(bar->value(), 0);

    QScrollBar* across = view.HorizontalBar();
    across->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(model().FirstColumn(), CFileViewModel::kPageColumns);
    EXPECT_EQ(across->value(), CFileViewModel::kPageColumns);
}

TEST_F(FileViewTextTest, TheWheelScrollsLinesOverTheTextAndTheBars) {
    OpenRecords(1000);
    const int lines = QApplication::wheelScrollLines();
    auto wheel = [&](QWidget* target, QPoint delta) {
        QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), delta,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    };
    wheel(&view, QPoint(0, -120));
    EXPECT_EQ(model().TopRecord(), lines);
    // Fine-grained wheels add up to whole notches.
    wheel(&view, QPoint(0, -60));
    EXPECT_EQ(model().TopRecord(), lines);
    wheel(&view, QPoint(0, -60));
    EXPECT_EQ(model().TopRecord(), 2 * lines);
    wheel(view.VerticalBar(), QPoint(0, 120));
    EXPECT_EQ(model().TopRecord(), lines);
    EXPECT_EQ(view.VerticalBar()->value(), model().VerticalThumb());
    wheel(view.HorizontalBar(), QPoint(0, -120));
    EXPECT_EQ(model().FirstColumn(), lines);
}

TEST_F(FileViewTextTest, DraggingBelowTheWindowScrollsUntilTheButtonIsReleased) {
    OpenRecords(1000);
    std::vector<std::pair<qint64, qint64>> positions;
    QObject::connect(&view, &CFileViewText::positionShown, [&](qint64 line, qint64 column) {
        positions.push_back({line, column});
    });
    int width = model().CharWidth();
    int height = model().LineHeight();
    QPoint inText(model().Text().left + 4 * width, 2 * height + 1);
    Mouse(QEvent::MouseButtonPress, inText, Qt::LeftButton);
    EXPECT_EQ(model().Caret(), (RecordPosition{2, 4}));
    ASSERT_FALSE(positions.empty());
    EXPECT_EQ(positions.back(), (std::pair<qint64, qint64>{3, 5}));

    Mouse(QEvent::MouseMove, QPoint(inText.x(), model().Text().bottom + 2), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(model().TopRecord(), 1);
    clock.Advance(600);
    EXPECT_EQ(model().TopRecord(), 3);
    Mouse(QEvent::MouseButtonRelease, QPoint(inText.x(), model().Text().bottom + 2), Qt::NoButton);
    clock.Advance(600);
    EXPECT_EQ(model().TopRecord(), 3);
    EXPECT_EQ(model().Caret(), (RecordPosition{2, 4}));
}

TEST_F(FileViewTextTest, TheCaretIsGreyTwoPixelsWideWhileTheViewHasTheFocus) {
    OpenRecords(100);
    view.Model().SetCaretPosition({3, 5});
    EXPECT_TRUE(view.CaretRect().isEmpty());
    Focus();
    QRect caret = view.CaretRect();
    EXPECT_EQ(caret, QRect(model().Text().left + 5 * model().CharWidth(), 3 * model().LineHeight(),
                           2, model().LineHeight()));
    QImage image = view.grab().toImage();
    EXPECT_EQ(image.pixelColor(caret.topLeft()), QColor(Qt::gray));
    // Scrolled away the caret is hidden; back in view it shows again.
    view.Model().VScroll(ScrollCode::pageDown);
    EXPECT_TRUE(view.CaretRect().isEmpty());
    view.Model().VScroll(ScrollCode::top);
    EXPECT_EQ(view.CaretRect(), caret);
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(&view, &out);
    EXPECT_TRUE(view.CaretRect().isEmpty());
}

TEST_F(FileViewTextTest, ShowingTheHorizontalBarKeepsTheCaretOnTheLastLineInView) {
    OpenRecords(100);
    view.SetHorizontalBarShown(false);
    Focus();
    std::int64_t last = model().VisibleLines() - 1;
    view.Model().SetCaretPosition({last, 3});
    view.SetHorizontalBarShown(true);
    QApplication::processEvents();
    EXPECT_TRUE(view.HorizontalBarShown());
    EXPECT_EQ(model().Caret().record, last);
    EXPECT_GE(model().Caret().record, model().TopRecord());
    EXPECT_LT(model().Caret().record, model().TopRecord() + model().VisibleLines());
    EXPECT_FALSE(view.CaretRect().isEmpty());
}

TEST_F(FileViewTextTest, AFileErrorWhilePaintingClosesTheRecordsAndIsReportedAfter) {
    auto file = std::make_unique<FailingRecords>();
    FailingRecords* records = file.get();
    ASSERT_TRUE(
        file->Open(dir.Write("view.bin", std::string(100, 'x')), RecordOpenMode::read, nullptr));
    view.Open(std::move(file), std::make_unique<CHexRecordLayout>(100));
    std::vector<int> causes;
    view.SetFileErrorHandler([&](const CFileException& error) { causes.push_back(error.cause); });
    records->failing = true;
    view.grab();
    EXPECT_EQ(view.Model().RecordFile(), nullptr);
    EXPECT_TRUE(causes.empty());
    QApplication::processEvents();
    EXPECT_EQ(causes, std::vector<int>{CFileException::hardIO});
    // Without records the view paints its background only, and scrolls nothing.
    view.grab();
    view.Model().VScroll(ScrollCode::pageDown);
    EXPECT_EQ(model().TopRecord(), 0);
    QApplication::processEvents();
    EXPECT_EQ(causes.size(), 1u);
}

} // namespace
} // namespace tn::ui
