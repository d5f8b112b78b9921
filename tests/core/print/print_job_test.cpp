// The print job on a recording device: rows, wrapping and tabs, page breaks with header and
// footer, page ranges, the cancel and the failures.
#include "core/print/print_job.h"

#include "core/editor/memory_text_buffer.h"
#include "core/platform/file_exception.h"
#include "core/print/print_rows.h"
#include "core/resources/string_table.h"
#include "support/fake_ui.h"

#include <gtest/gtest.h>

#include <functional>

namespace tn {
namespace {

struct Output {
    int x;
    int y;
    TextAlign align;
    std::string text;
    bool operator==(const Output&) const = default;
};
using Page = std::vector<Output>;

class RecordingDevice final : public IPrintDevice {
public:
    bool StartPage() override {
        if (failStartPage == static_cast<int>(pages.size()) + 1)
            return false;
        pages.emplace_back();
        open = true;
        return true;
    }
    bool EndPage() override {
        EXPECT_TRUE(open);
        open = false;
        ++ended;
        return true;
    }
    bool TextOut(int x, int y, TextAlign align, std::string_view text) override {
        EXPECT_TRUE(open) << "output outside a page: " << text;
        if (!pages.empty())
            pages.back().push_back({x, y, align, std::string(text)});
        return true;
    }
    bool EndDoc() override {
        endDoc = true;
        return true;
    }
    void AbortDoc() override { aborted = true; }
    int FailureCause() const override { return cause; }
    void Reset() {
        pages.clear();
        ended = 0;
        endDoc = aborted = open = false;
    }

    std::vector<Page> pages;
    int ended = 0;
    int failStartPage = 0; // the page (1 on) whose StartPage fails, 0 none
    int cause = 0;         // what FailureCause tells
    bool open = false;
    bool endDoc = false;
    bool aborted = false;
};

class ScriptedCancel final : public IYieldHook {
public:
    bool Yield() override {
        ++calls;
        if (cancelWhen && cancelWhen())
            throw CYieldException();
        return true;
    }
    std::function<bool()> cancelWhen;
    int calls = 0;
};

// Rows of 10 dots with "H" 10 dots wide on an area 100 dots wide and 200 high: 10 characters
// a row; with header and footer 16 rows a page (20 to 170), the footer at 190.
PrintJobSetup SmallPage() {
    PrintJobSetup setup;
    setup.area = {0, 0, 100, 200};
    setup.charWidth = 10;
    setup.lineHeight = 10;
    setup.tabSize = 4;
    setup.header = "&f";
    setup.footer = "Page &p";
    setup.fields.documentName = "a.c";
    setup.fields.fullName = "/src/a.c";
    return setup;
}

std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += "line " + std::to_string(i) + (i < count ? "\r\n" : "");
    return text;
}

class PrintJobTest : public ::testing::Test {
protected:
    PrintOutcome Run(const PrintJobSetup& setup, const std::string& text) {
        CMemoryTextBuffer buffer(text);
        CPrintJob job(setup, device, cancel, fake.ui);
        return job.Print(buffer, 0, buffer.GetLineCount() - 1);
    }
    RecordingDevice device;
    ScriptedCancel cancel;
    test::FakeUi fake;
};

TEST_F(PrintJobTest, EachPageCarriesTheHeaderAtTheTopAndTheFooterAtTheBottom) {
    EXPECT_EQ(Run(SmallPage(), Lines(40)), PrintOutcome::printed);
    ASSERT_EQ(device.pages.size(), 3u); // 16 + 16 + 8 rows
    EXPECT_TRUE(device.endDoc);
    EXPECT_FALSE(device.aborted);
    EXPECT_TRUE(fake.messages.shown.empty());
    for (std::size_t i = 0; i < 3; ++i) {
        const Page& page = device.pages[i];
        EXPECT_EQ(page.front(), (Output{50, 0, TextAlign::centre, "a.c"}));
        EXPECT_EQ(page.back(),
                  (Output{50, 190, TextAlign::centre, "Page " + std::to_string(i + 1)}));
        EXPECT_EQ(page[1], (Output{0, 20, TextAlign::left, "line " + std::to_string(i * 16 + 1)}));
    }
    EXPECT_EQ(device.pages[0][16], (Output{0, 170, TextAlign::left, "line 16"}));
    EXPECT_EQ(device.pages[2].size(), 10u); // header, 8 rows, footer
}

TEST_F(PrintJobTest, APageRangePrintsThosePagesAsTheWholePrintoutHasThem) {
    Run(SmallPage(), Lines(75)); // five pages
    std::vector<Page> whole = device.pages;
    ASSERT_EQ(whole.size(), 5u);

    device.Reset();
    PrintJobSetup range = SmallPage();
    range.firstPage = 2;
    range.lastPage = 3;
    EXPECT_EQ(Run(range, Lines(75)), PrintOutcome::printed);
    EXPECT_EQ(device.pages, (std::vector<Page>{whole[1], whole[2]}));
    EXPECT_EQ(device.ended, 2);

    device.Reset();
    range.firstPage = 7;
    range.lastPage = 9;
    EXPECT_EQ(Run(range, Lines(75)), PrintOutcome::printed);
    EXPECT_TRUE(device.pages.empty()); // nothing to send
}

TEST_F(PrintJobTest, WithoutHeaderOrFooterTheRowsFillThePage) {
    PrintJobSetup setup = SmallPage();
    setup.header.clear();
    setup.footer.clear();
    Run(setup, Lines(41));
    ASSERT_EQ(device.pages.size(), 3u); // 20 rows a page
    EXPECT_EQ(device.pages[0].front(), (Output{0, 0, TextAlign::left, "line 1"}));
    EXPECT_EQ(device.pages[0].back(), (Output{0, 190, TextAlign::left, "line 20"}));
    EXPECT_EQ(device.pages[2], (Page{{0, 0, TextAlign::left, "line 41"}}));
}

TEST_F(PrintJobTest, EmptyLinesAndTheEmptyDocumentTakeARow) {
    Run(SmallPage(), "a\r\n\r\nb");
    ASSERT_EQ(device.pages.size(), 1u);
    EXPECT_EQ(device.pages[0][1].y, 20);
    EXPECT_EQ(device.pages[0][2], (Output{0, 40, TextAlign::left, "b"}));

    device.Reset();
    EXPECT_EQ(Run(SmallPage(), ""), PrintOutcome::printed);
    EXPECT_EQ(device.pages, (std::vector<Page>{{{50, 0, TextAlign::centre, "a.c"},
                                                {50, 190, TextAlign::centre, "Page 1"}}}));
}

TEST_F(PrintJobTest, AFooterAtTheRightAndAHeaderInThreeParts) {
    PrintJobSetup setup = SmallPage();
    setup.header = "&l&F&cmid&rend";
    setup.footer = "&rPage &p";
    Run(setup, "x");
    ASSERT_EQ(device.pages.size(), 1u);
    EXPECT_EQ(device.pages[0], (Page{{0, 0, TextAlign::left, "/src/a.c"},
                                     {50, 0, TextAlign::centre, "mid"},
                                     {100, 0, TextAlign::right, "end"},
                                     {0, 20, TextAlign::left, "x"},
                                     {100, 190, TextAlign::right, "Page 1"}}));
}

TEST_F(PrintJobTest, AHeaderLongerThanTheRowIsCutToTheRow) {
    PrintJobSetup setup = SmallPage();
    setup.header = std::string(1000, 'h');
    setup.footer = "&l\xC3\xA9" + std::string(20, 'f');
    setup.utf8 = true;
    Run(setup, "x");
    ASSERT_EQ(device.pages.size(), 1u);
    EXPECT_EQ(device.pages[0].front().text, std::string(10, 'h'));
    EXPECT_EQ(device.pages[0].back().text, "\xC3\xA9" + std::string(9, 'f'));
}

TEST_F(PrintJobTest, ARowTallerThanThePageStillPrintsOneRowAPage) {
    PrintJobSetup setup = SmallPage();
    setup.lineHeight = 500;
    EXPECT_EQ(Run(setup, Lines(3)), PrintOutcome::printed);
    // The first page has room for no row at all below its header; every later one takes one.
    EXPECT_EQ(device.pages.size(), 4u);
}

TEST_F(PrintJobTest, ACancelAfterTheFirstPageAbortsTheDocumentWithoutAMessage) {
    cancel.cancelWhen = [this] { return device.ended >= 1; };
    EXPECT_EQ(Run(SmallPage(), Lines(75)), PrintOutcome::cancelled);
    EXPECT_EQ(device.pages.size(), 1u);
    EXPECT_FALSE(device.endDoc);
    EXPECT_TRUE(device.aborted);
    EXPECT_TRUE(fake.messages.shown.empty());
}

TEST_F(PrintJobTest, ACancelWithinAPageStopsAfterTheCurrentRowAndEndsThePage) {
    cancel.cancelWhen = [this] { return !device.pages.empty() && device.pages[0].size() == 4; };
    EXPECT_EQ(Run(SmallPage(), Lines(75)), PrintOutcome::cancelled);
    ASSERT_EQ(device.pages.size(), 1u);
    EXPECT_EQ(device.pages[0].size(), 5u); // header, three rows, footer
    EXPECT_EQ(device.ended, 1);
    EXPECT_TRUE(device.aborted);
}

TEST_F(PrintJobTest, TextThatChangesWhileItPrintsEndsTheJobSafely) {
    CMemoryTextBuffer buffer(Lines(40));
    cancel.cancelWhen = [&] {
        if (buffer.GetLineCount() > 1 && cancel.calls == 5)
            buffer.SetText("short");
        return false;
    };
    CPrintJob job(SmallPage(), device, cancel, fake.ui);
    EXPECT_EQ(job.Print(buffer, 0, 39), PrintOutcome::printed);
    ASSERT_EQ(device.pages.size(), 1u);
    EXPECT_EQ(device.pages[0].size(), 7u); // header, five rows, footer
}

TEST_F(PrintJobTest, APageThatCannotStartIsReportedAndTheDocumentAborted) {
    device.failStartPage = 2;
    EXPECT_EQ(Run(SmallPage(), Lines(40)), PrintOutcome::failed);
    EXPECT_EQ(device.pages.size(), 1u);
    EXPECT_FALSE(device.endDoc);
    EXPECT_TRUE(device.aborted);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Cannot print a.c!");
    EXPECT_EQ(fake.messages.shown[0].style, unsigned{MB_ICONEXCLAMATION});

    // When the device knows why, the cause follows, as after a failed save.
    device.Reset();
    fake.messages.shown.clear();
    device.cause = CFileException::diskFull;
    EXPECT_EQ(Run(SmallPage(), Lines(40)), PrintOutcome::failed);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Cannot print a.c!\nThe disk is full");
}

TEST(CRowBuilder, WrapsExpandsTabsAndDropsCarriageReturns) {
    struct Case {
        const char* name;
        int chars;
        int tab;
        bool utf8;
        std::string line;
        std::vector<std::string> rows;
    } cases[] = {
        {"empty", 10, 4, false, "", {""}},
        {"fits", 10, 4, false, "abc", {"abc"}},
        {"exactly full", 3, 4, false, "abc", {"abc"}},
        {"wraps", 4, 4, false, "abcdefghij", {"abcd", "efgh", "ij"}},
        {"tab at 0 and 8", 20, 8, false, "\tx\ty", {"        x       y"}},
        {"tab from column 8", 20, 8, false, "12345678\tz", {"12345678        z"}},
        {"tab cut at the row end", 6, 4, false, "abcde\tf", {"abcde ", "f"}},
        {"tab stops restart on a wrapped row", 6, 4, false, "abcdefg\th", {"abcdef", "g   h"}},
        {"CR and NUL print nothing", 10, 4, false, std::string("a\rb\0c", 5), {"abc"}},
        {"UTF-8 is one column a character",
         3,
         4,
         true,
         "\xC3\xA9\xC3\xA9\xC3\xA9x",
         {"\xC3\xA9\xC3\xA9\xC3\xA9", "x"}},
        {"Latin-1 is one column a byte", 3, 4, false, "\xC3\xA9\xC3\xA9", {"\xC3\xA9\xC3", "\xA9"}},
        {"a stray byte in UTF-8 is one column", 2, 4, true, "\xFF\xC3\xA9z", {"\xFF\xC3\xA9", "z"}},
    };
    for (const Case& c : cases) {
        CRowBuilder builder(c.chars, c.tab, c.utf8);
        std::vector<std::string> rows;
        builder.Build(c.line, [&](std::string_view row) {
            rows.emplace_back(row);
            return true;
        });
        EXPECT_EQ(rows, c.rows) << c.name;
    }
}

TEST(SelectionLines, OffersTheSelectionOnlyWhenItReachesPastOneLine) {
    CMemoryTextBuffer buffer("one\r\ntwo\r\nthree");
    buffer.SetSel(1, 2);
    PrintLines lines = SelectionLines(buffer);
    EXPECT_FALSE(lines.offerSelection);
    buffer.SetSel(6, 12);
    lines = SelectionLines(buffer);
    EXPECT_TRUE(lines.offerSelection);
    EXPECT_EQ(lines.startLine, 1u);
    EXPECT_EQ(lines.endLine, 2u);
}

TEST(CharsPerLine, IsTheWidthOverTheCharacterWidthAndAtLeastOne) {
    PrintJobSetup setup;
    setup.area = {100, 0, 905, 10};
    setup.charWidth = 10;
    EXPECT_EQ(CharsPerLine(setup), 80);
    setup.charWidth = 5000;
    EXPECT_EQ(CharsPerLine(setup), 1);
}

} // namespace
} // namespace tn
