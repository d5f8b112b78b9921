// The file view's logic: thumb mapping, key moves and their wrapping, paging, hit testing,
// the caret's placing and position reports, goto, and automatic scrolling on a test clock.
#include "ui/viewer/file_view_model.h"

#include "core/resources/virtual_keys.h"
#include "ui_fakes.h"
#include "view_fixture.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace tn::ui {
namespace {

class RecordingHost final : public IFileViewHost {
public:
    void PlaceCaret(int x, int y) override {
        caretShown = true;
        caretX = x;
        caretY = y;
    }
    void HideCaret() override { caretShown = false; }
    void PostPosition(std::int64_t line, std::int64_t column) override {
        positions.push_back({line, column});
    }
    void Repaint() override { ++repaints; }
    void SetVerticalThumb(int position) override { thumb = position; }
    void SetHorizontalBar(int range, int position) override {
        horizontalRange = range;
        horizontalPosition = position;
    }
    void Post(std::function<void()> message) override { posted.push_back(std::move(message)); }

    // Runs what was posted so far; returns how many messages ran.
    int RunPosted() {
        auto messages = std::move(posted);
        posted.clear();
        for (auto& message : messages)
            message();
        return static_cast<int>(messages.size());
    }

    bool caretShown = false;
    int caretX = -1;
    int caretY = -1;
    std::vector<std::pair<std::int64_t, std::int64_t>> positions;
    int repaints = 0;
    int thumb = -1;
    int horizontalRange = -1;
    int horizontalPosition = -1;
    std::vector<std::function<void()>> posted;
};

constexpr int kCharWidth = 8;
constexpr int kLineHeight = 16;
constexpr int kLines = 25;
constexpr int kColumns = 80;

class FileViewModelTest : public ::testing::Test {
protected:
    // A view of 80 columns and 25 lines (and a partial line) over `records` 16-byte records.
    void OpenRecords(std::int64_t records, std::int64_t extraBytes = 0) {
        auto file = test::OpenHexRecords(
            test::MakeSparseFile(dir, "view.bin", records * kHexRecordSize + extraBytes));
        auto layout = test::HexLayoutFor(*file);
        model.Open(std::move(file), std::move(layout));
        model.SetMetrics(kCharWidth, kLineHeight);
        Resize(kColumns, kLines);
    }
    void Resize(int columns, int lines) {
        model.Resize(kCharWidth + columns * kCharWidth, lines * kLineHeight + kLineHeight / 2);
    }
    void Key(unsigned key, bool ctrl = false) { EXPECT_TRUE(model.OnKeyDown(key, ctrl, false)); }
    void PlaceCaret(std::int64_t record, int column) {
        model.SetCaretPosition({record, column});
        ASSERT_EQ(model.Caret(), (RecordPosition{record, column}));
    }
    std::int64_t LastVisible() const { return model.TopRecord() + model.VisibleLines() - 1; }

    test::TempDir dir;
    test::FakeClock clock;
    RecordingHost host;
    CFileViewModel model{host, clock};
};

TEST_F(FileViewModelTest, MetricsGiveTheWholeLinesAndColumnsOfTheText) {
    OpenRecords(100);
    EXPECT_EQ(model.VisibleColumns(), kColumns);
    EXPECT_EQ(model.VisibleLines(), kLines);
    const TextRect& text = model.Text();
    EXPECT_EQ(text.left, kCharWidth);
    EXPECT_EQ(text.top, 0);
    EXPECT_EQ(text.right, kCharWidth + kColumns * kCharWidth);
    EXPECT_EQ(text.bottom, kLines * kLineHeight);
    EXPECT_EQ(model.HorizontalRange(), 63);
    EXPECT_EQ(host.horizontalRange, 63);
    // A window smaller than one character still shows one line and column.
    model.Resize(3, 3);
    EXPECT_EQ(model.VisibleColumns(), 1);
    EXPECT_EQ(model.VisibleLines(), 1);
}

struct ThumbCase {
    std::int64_t records;
    int position;
    std::int64_t top;
    int thumb;
};

TEST_F(FileViewModelTest, TheThumbCoversAnyRecordCountInAThousandSteps) {
    const ThumbCase cases[] = {
        {2'000'000, 500, 1'000'000, 500},
        {2'000'000, 1000, 1'999'999, 999},
        {100, 333, 33, 330},
        {40'000, 1000, 39'999, 999},
        {40'001, 1000, 40'000, 1000},
        // 10 GB of records: the arithmetic is 64-bit.
        {671'088'640, 750, 503'316'480, 750},
        {1, 1000, 0, 0},
    };
    for (const ThumbCase& c : cases) {
        SCOPED_TRACE(c.records);
        OpenRecords(c.records);
        model.VScroll(ScrollCode::thumbPosition, c.position);
        EXPECT_EQ(model.TopRecord(), c.top);
        EXPECT_EQ(model.VerticalThumb(), c.thumb);
        EXPECT_EQ(host.thumb, c.thumb);
        // Tracking the thumb does not scroll; the top of the bar goes back to the first record.
        model.VScroll(ScrollCode::thumbTrack, 0);
        EXPECT_EQ(model.TopRecord(), c.top);
        model.VScroll(ScrollCode::top);
        EXPECT_EQ(model.TopRecord(), 0);
    }
}

TEST_F(FileViewModelTest, AnEmptyFileHasOneEmptyLineForTheCaret) {
    OpenRecords(0);
    EXPECT_EQ(model.VerticalThumb(), 0);
    for (unsigned key : {vk::kDown, vk::kPageDown, vk::kEnd, vk::kRight})
        Key(key);
    Key(vk::kEnd, true);
    EXPECT_EQ(model.Caret(), (RecordPosition{0, 0}));
    EXPECT_EQ(model.TopRecord(), 0);
}

TEST_F(FileViewModelTest, CtrlEndGoesAfterTheLastRecordAndCtrlHomeBack) {
    OpenRecords(2'000'000);
    PlaceCaret(5, 20);
    Key(vk::kEnd, true);
    EXPECT_EQ(model.Caret(), (RecordPosition{2'000'000, 0}));
    EXPECT_EQ(model.PreviousPosition(), (RecordPosition{5, 20}));
    EXPECT_EQ(model.TopRecord(), 2'000'000 - kLines + 1);
    EXPECT_TRUE(host.caretShown);
    EXPECT_EQ(host.caretY, (kLines - 1) * kLineHeight);
    EXPECT_EQ(host.positions.back(), (std::pair<std::int64_t, std::int64_t>{2'000'001, 1}));

    Key(vk::kEnd, true);
    EXPECT_EQ(model.PreviousPosition(), (RecordPosition{2'000'000, 0}));
    Key(vk::kHome, true);
    EXPECT_EQ(model.Caret(), (RecordPosition{0, 0}));
    EXPECT_EQ(model.TopRecord(), 0);
    EXPECT_EQ(model.VerticalThumb(), 0);
}

struct MoveCase {
    RecordPosition from;
    unsigned key;
    bool ctrl;
    RecordPosition to;
};

TEST_F(FileViewModelTest, LeftAndRightWrapBetweenRecords) {
    const MoveCase cases[] = {
        {{2, 0}, vk::kLeft, false, {1, 63}},  // to the end of the previous record
        {{1, 63}, vk::kRight, false, {2, 0}}, // to the start of the next
        {{0, 0}, vk::kLeft, false, {0, 0}},   // the first record stops at its start
        {{0, 5}, vk::kLeft, true, {0, 0}},
        {{2, 5}, vk::kLeft, true, {1, 63}},
        {{2, 40}, vk::kLeft, true, {2, 25}},
        {{2, 40}, vk::kRight, true, {2, 55}},
        {{2, 50}, vk::kRight, true, {3, 0}},
        {{3, 63}, vk::kRight, false, {4, 0}}, // onto the empty line after the last record
        {{4, 0}, vk::kRight, false, {4, 0}},
        {{4, 0}, vk::kLeft, false, {3, 63}},
        {{2, 7}, vk::kHome, false, {2, 0}},
        {{2, 7}, vk::kEnd, false, {2, 63}},
        {{3, 7}, vk::kDown, false, {4, 0}},
        {{4, 0}, vk::kDown, false, {4, 0}},
        {{0, 7}, vk::kUp, false, {0, 7}},
    };
    OpenRecords(4);
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.record << "," << c.from.column << " key " << c.key
                                        << (c.ctrl ? " ctrl" : ""));
        PlaceCaret(c.from.record, c.from.column);
        Key(c.key, c.ctrl);
        EXPECT_EQ(model.Caret(), c.to);
    }
}

TEST_F(FileViewModelTest, PageDownWithTheCaretOutOfViewStartsFromTheTopRecord) {
    OpenRecords(1000);
    PlaceCaret(3, 10);
    model.VScroll(ScrollCode::thumbPosition, 500);
    ASSERT_EQ(model.TopRecord(), 500);
    EXPECT_FALSE(host.caretShown);
    Key(vk::kPageDown);
    EXPECT_EQ(model.Caret(), (RecordPosition{500 + kLines - 1, 10}));
    EXPECT_EQ(model.TopRecord(), 500 + kLines - 1);
    EXPECT_TRUE(host.caretShown);
    EXPECT_EQ(host.caretY, 0);
    Key(vk::kPageUp);
    EXPECT_EQ(model.Caret(), (RecordPosition{500, 10}));
    EXPECT_EQ(model.TopRecord(), 500);
    // Paging stops at the ends.
    for (int i = 0; i < 100; ++i)
        Key(vk::kPageDown);
    EXPECT_EQ(model.Caret().record, 1000);
    EXPECT_EQ(model.TopRecord(), 999);
}

TEST_F(FileViewModelTest, LineMovesScrollOnlyAtTheEdgesOfTheView) {
    OpenRecords(1000);
    PlaceCaret(kLines - 1, 4);
    Key(vk::kDown);
    EXPECT_EQ(model.TopRecord(), 1);
    EXPECT_EQ(model.Caret(), (RecordPosition{kLines, 4}));
    Key(vk::kUp);
    EXPECT_EQ(model.TopRecord(), 1);
    PlaceCaret(1, 4);
    Key(vk::kUp);
    EXPECT_EQ(model.TopRecord(), 0);
    EXPECT_EQ(model.Caret(), (RecordPosition{0, 4}));

    // A move with the caret out of view first brings the view back to it.
    model.VScroll(ScrollCode::thumbPosition, 500);
    Key(vk::kDown);
    EXPECT_EQ(model.TopRecord(), 0);
    EXPECT_EQ(model.Caret(), (RecordPosition{1, 4}));
}

TEST_F(FileViewModelTest, CtrlUpAndDownScrollAndKeepTheCaretInView) {
    OpenRecords(1000);
    PlaceCaret(0, 9);
    Key(vk::kDown, true);
    EXPECT_EQ(model.TopRecord(), 1);
    EXPECT_EQ(model.Caret(), (RecordPosition{1, 9}));
    Key(vk::kDown, true);
    Key(vk::kUp, true);
    EXPECT_EQ(model.TopRecord(), 1);
    EXPECT_EQ(model.Caret(), (RecordPosition{2, 9}));
    PlaceCaret(LastVisible(), 9);
    Key(vk::kUp, true);
    EXPECT_EQ(model.TopRecord(), 0);
    EXPECT_EQ(model.Caret(), (RecordPosition{kLines - 1, 9}));
    // Near the end the caret stops on the empty line after the last record.
    model.OnViewMessage(kViewEndOfFile);
    for (int i = 0; i < 100; ++i)
        Key(vk::kDown, true);
    EXPECT_EQ(model.TopRecord(), 999);
    EXPECT_EQ(model.Caret().record, 1000);
}

TEST_F(FileViewModelTest, ANarrowWindowScrollsSidewaysToTheCaret) {
    OpenRecords(10);
    Resize(20, kLines);
    Key(vk::kEnd);
    EXPECT_EQ(model.Caret().column, 63);
    EXPECT_EQ(model.FirstColumn(), 63 - 20 + 1);
    EXPECT_EQ(host.horizontalPosition, 44);
    EXPECT_EQ(host.caretX, kCharWidth + 19 * kCharWidth);
    Key(vk::kHome);
    EXPECT_EQ(model.FirstColumn(), 0);
    PlaceCaret(1, 19);
    Key(vk::kRight);
    EXPECT_EQ(model.FirstColumn(), CFileViewModel::kPageColumns);
    Key(vk::kPageDown, true);
    EXPECT_EQ(model.Caret().column, 35);
    EXPECT_EQ(model.FirstColumn(), 30);
    Key(vk::kPageUp, true);
    Key(vk::kPageUp, true);
    Key(vk::kPageUp, true);
    EXPECT_EQ(model.Caret().column, 0);
    EXPECT_EQ(model.FirstColumn(), 0);
    // The first column never passes the horizontal range.
    model.HScroll(ScrollCode::thumbPosition, 500);
    EXPECT_EQ(model.FirstColumn(), 63);
    // Wrapping to the next line's start scrolls back to it.
    PlaceCaret(1, 63);
    Key(vk::kRight);
    EXPECT_EQ(model.Caret(), (RecordPosition{2, 0}));
    EXPECT_EQ(model.FirstColumn(), 0);
}

struct HitCase {
    int x;
    int y;
    bool inText;
    RecordPosition at;
};

TEST_F(FileViewModelTest, HitTestSnapsToTheNearestGapBetweenCharacters) {
    OpenRecords(40);
    model.VScroll(ScrollCode::lineDown);
    model.HScroll(ScrollCode::lineDown);
    const int left = kCharWidth;
    const HitCase cases[] = {
        {left, 0, true, {1, 1}},
        {2, 5, true, {1, 1}}, // the margin counts as the left edge
        {left + 3, 0, true, {1, 1}},
        {left + 4, 0, true, {1, 2}},
        {left + 10 * kCharWidth + 5, 3 * kLineHeight + 15, true, {4, 12}},
        {-1, 0, false, {}},
        {left + kColumns * kCharWidth, 0, false, {}},
        {left, kLines * kLineHeight, false, {}}, // the partial line below is outside
        {left, -1, false, {}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        auto hit = model.HitTest(c.x, c.y);
        ASSERT_EQ(hit.has_value(), c.inText);
        if (c.inText) {
            EXPECT_EQ(*hit, c.at);
        }
    }
    // Below the last record every line is the empty line after it.
    OpenRecords(2);
    EXPECT_EQ(model.HitTest(left, 10 * kLineHeight)->record, 2);
}

TEST_F(FileViewModelTest, TheCaretIsPlacedWhenVisibleAndItsPositionPosted) {
    OpenRecords(100);
    PlaceCaret(3, 5);
    EXPECT_TRUE(host.caretShown);
    EXPECT_EQ(host.caretX, kCharWidth + 5 * kCharWidth);
    EXPECT_EQ(host.caretY, 3 * kLineHeight);
    EXPECT_EQ(host.positions.back(), (std::pair<std::int64_t, std::int64_t>{4, 6}));
    // The same position again changes nothing.
    std::size_t posts = host.positions.size();
    model.SetCaretPosition({3, 5});
    EXPECT_EQ(host.positions.size(), posts);
    // A click beyond the end of a line puts the caret at its end.
    model.SetCaretPosition({3, 70});
    EXPECT_EQ(model.Caret(), (RecordPosition{3, 63}));
    // Scrolled out of view the caret is hidden and nothing is posted.
    posts = host.positions.size();
    model.VScroll(ScrollCode::pageDown);
    EXPECT_FALSE(host.caretShown);
    EXPECT_EQ(host.positions.size(), posts);
    model.VScroll(ScrollCode::top);
    EXPECT_TRUE(host.caretShown);
    EXPECT_EQ(host.positions.size(), posts + 1);
}

TEST_F(FileViewModelTest, GotoPositionCentresTheCaretAndRemembersWhereItWas) {
    OpenRecords(2'000'000);
    PlaceCaret(7, 3);
    model.GotoPosition({1'000'000, 16});
    EXPECT_EQ(model.Caret(), (RecordPosition{1'000'000, 16}));
    EXPECT_EQ(model.PreviousPosition(), (RecordPosition{7, 3}));
    EXPECT_EQ(model.TopRecord(), 1'000'000 - kLines / 2);
    EXPECT_EQ(host.caretY, (kLines / 2) * kLineHeight);
    EXPECT_EQ(host.positions.back(), (std::pair<std::int64_t, std::int64_t>{1'000'001, 17}));
    // A target already in view does not scroll.
    model.GotoPosition({1'000'001, 0});
    EXPECT_EQ(model.TopRecord(), 1'000'000 - kLines / 2);
}

TEST_F(FileViewModelTest, DraggingBelowTheTextScrollsOnTheTimer) {
    OpenRecords(1000);
    const int x = 20;
    const int bottom = model.Text().bottom;
    model.OnButtonDown(x, 5);
    model.OnMouseMove(x, bottom + 2, true);
    // One scroll at once, then one per 300 ms near the edge.
    EXPECT_EQ(host.RunPosted(), 1);
    EXPECT_EQ(model.TopRecord(), 1);
    EXPECT_EQ(clock.PendingDelays(), std::vector<long long>{300});
    clock.Advance(299);
    EXPECT_EQ(model.TopRecord(), 1);
    clock.Advance(1);
    EXPECT_EQ(model.TopRecord(), 2);
    // Moving on near the edge changes nothing; farther away the pace is 100 ms.
    model.OnMouseMove(x + 30, bottom + kLineHeight - 1, true);
    EXPECT_EQ(host.RunPosted(), 0);
    model.OnMouseMove(x, bottom + kLineHeight, true);
    EXPECT_EQ(host.RunPosted(), 0);
    EXPECT_EQ(model.AutoScrollInterval(), 100);
    clock.Advance(300);
    EXPECT_EQ(model.TopRecord(), 5);
    // Back in the text the scrolling stops and the caret follows the pointer.
    model.OnMouseMove(x, 5, true);
    EXPECT_FALSE(model.AutoScrollRunning());
    clock.Advance(1000);
    EXPECT_EQ(model.TopRecord(), 5);
    EXPECT_EQ(model.Caret().record, 5);
    // Releasing the button outside stops it too, and leaves the caret where it was.
    model.OnMouseMove(x, bottom + 50, true);
    host.RunPosted();
    model.OnButtonUp(x, bottom + 50);
    EXPECT_FALSE(model.AutoScrollRunning());
    clock.Advance(1000);
    EXPECT_EQ(model.TopRecord(), 6);
    EXPECT_EQ(model.Caret().record, 5);
}

struct DragCase {
    int x;
    int y;
    bool vertical;
    int step; // +1 towards the end, -1 towards the start
    int interval;
};

TEST_F(FileViewModelTest, DraggingOutsideScrollsTowardsThePointer) {
    OpenRecords(1000);
    const TextRect text = model.Text();
    const DragCase cases[] = {
        {20, text.bottom + 3, true, +1, 300},
        {20, -kLineHeight, true, -1, 300},
        {20, -kLineHeight - 1, true, -1, 100},
        {text.right, 40, false, +1, 300},
        {text.right + kCharWidth, 40, false, +1, 100},
        {-1, 40, false, -1, 300},
        {-kCharWidth - 1, 40, false, -1, 100},
        // Below and to the right: down first.
        {text.right + 50, text.bottom + 50, true, +1, 100},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        model.VScroll(ScrollCode::thumbPosition, 500);
        model.HScroll(ScrollCode::thumbPosition, 30);
        model.OnMouseMove(c.x, c.y, true);
        host.RunPosted();
        EXPECT_EQ(model.AutoScrollInterval(), c.interval);
        clock.Advance(c.interval);
        EXPECT_EQ(model.TopRecord(), c.vertical ? 500 + 2 * c.step : 500);
        EXPECT_EQ(model.FirstColumn(), c.vertical ? 30 : 30 + 2 * c.step);
        model.OnButtonUp(c.x, c.y);
    }
    // Without the left button a move does nothing.
    model.OnMouseMove(20, text.bottom + 3, false);
    EXPECT_TRUE(host.posted.empty());
    EXPECT_FALSE(model.AutoScrollRunning());
}

TEST_F(FileViewModelTest, OtherKeysAreNotTheViews) {
    OpenRecords(10);
    EXPECT_FALSE(model.OnKeyDown(vk::kInsert, false, false));
    EXPECT_FALSE(model.OnKeyDown('A', true, false));
    model.OnViewMessage(kViewNoAction);
    EXPECT_EQ(model.Caret(), (RecordPosition{0, 0}));
}

} // namespace
} // namespace tn::ui
