// Print (1007) of a file edit window to a PDF file, read back: header and footer on every
// page, page ranges, wrapping and tabs, the margin limits, the cancel, the text's encoding,
// and the refusals; Print Setup (1008).
#include "print_fixture.h"
#include "support/long_operation_fakes.h"

#include "core/resources/command_ids.h"

#include "ui/editor/tn_log.h"
#include "ui/viewer/file_view.h"
#include "ui/tools/yield_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <sys/mount.h>
#include <sstream>

namespace tn::test {
namespace {

constexpr const char* kFont = "PrinterFont=DejaVu Sans Mono,-20,400,0\n";

std::vector<std::string> NonEmptyLines(const std::string& page) {
    std::vector<std::string> lines;
    std::istringstream in(page);
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(' ') != std::string::npos)
            lines.push_back(line);
    return lines;
}

std::string Trim(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// Rows of text on a full page: the lines between the header and the footer.
int RowsOfFirstPage(const std::vector<std::string>& pages) {
    return static_cast<int>(NonEmptyLines(pages.at(0)).size()) - 2;
}

std::vector<std::string> PdfFilesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().find(".pdf") != std::string::npos)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class PrintWindowTest : public PrintTest {
protected:
    // Rows a page holds in the test's printer font, found by printing a long file once.
    int RowsPerPage() {
        OpenFile("probe.c", Lines(200));
        EXPECT_EQ(Print(), PrintOutcome::printed);
        int rows = RowsOfFirstPage(PdfPages(dir / "probe.pdf"));
        EXPECT_GT(rows, 5);
        Command(kCmdClose);
        return rows;
    }
};

TEST_F(PrintWindowTest, EachOfThreePagesCarriesTheFileNameAtTheTopAndItsNumberAtTheBottom) {
    Settings(kFont);
    Start();
    int rows = RowsPerPage();
    OpenFile("a.c", Lines(2 * rows + 1));
    EXPECT_EQ(Print(), PrintOutcome::printed);
    EXPECT_TRUE(messages.shown.empty());
    std::vector<std::string> pages = PdfPages(dir / "a.pdf");
    ASSERT_EQ(pages.size(), 3u);
    int next = 1;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        std::vector<std::string> lines = NonEmptyLines(pages[i]);
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(Trim(lines.front()), "a.c");
        EXPECT_EQ(Trim(lines.back()), "Page " + std::to_string(i + 1));
        // Centred: well away from the left margin where the rows begin.
        EXPECT_GT(lines.front().find('a'), lines[1].find('l') + 10);
        for (std::size_t row = 1; row + 1 < lines.size(); ++row)
            EXPECT_EQ(Trim(lines[row]), "line " + std::to_string(next++));
    }
    EXPECT_EQ(next, 2 * rows + 2);
}

// The second window on a file prints the text as it stands, under the file's own name.
TEST_F(PrintWindowTest, ASecondWindowPrintsTheSharedTextUnderTheFilesName) {
    Settings(kFont);
    Start();
    OpenFile("a.c", Lines(2));
    ASSERT_NE(Active(), nullptr);
    Active()->Edit().Extensions().SetSelection(0, 0);
    Type("first ");
    ASSERT_TRUE(Command(kCmdNewWindow));
    Pump();
    EXPECT_EQ(Active()->windowTitle().toStdString(), dir / "a.c:2");
    EXPECT_EQ(Print(), PrintOutcome::printed);
    std::vector<std::string> pages = PdfPages(dir / "a.pdf");
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> lines = NonEmptyLines(pages[0]);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Trim(lines.front()), "a.c");
    EXPECT_EQ(Trim(lines[1]), "first line 1");
}

TEST_F(PrintWindowTest, PagesTwoToThreeOfFiveAreThosePagesOfTheWholePrintout) {
    Settings(kFont);
    Start();
    int rows = RowsPerPage();
    std::string whole = dir / "whole.pdf";
    std::string part = dir / "part.pdf";
    OpenFile("five.c", Lines(4 * rows + 3));
    EXPECT_EQ(Print(AcceptPrint([&](QPrinter& p) { p.setOutputFileName(whole.c_str()); })),
              PrintOutcome::printed);
    EXPECT_EQ(Print(AcceptPrint([&](QPrinter& p) {
                  Pages(2, 3)(p);
                  p.setOutputFileName(part.c_str());
              })),
              PrintOutcome::printed);
    std::vector<std::string> wholePages = PdfPages(whole);
    ASSERT_EQ(wholePages.size(), 5u);
    EXPECT_EQ(PdfPages(part), (std::vector<std::string>{wholePages[1], wholePages[2]}));
    std::vector<std::string> wholeImages = PdfImages(whole);
    std::vector<std::string> partImages = PdfImages(part);
    ASSERT_EQ(wholeImages.size(), 5u);
    ASSERT_EQ(partImages.size(), 2u);
    EXPECT_TRUE(partImages[0] == wholeImages[1]);
    EXPECT_TRUE(partImages[1] == wholeImages[2]);
    EXPECT_FALSE(partImages[0] == wholeImages[2]);
}

TEST_F(PrintWindowTest, ALongLineContinuesOnTheNextRowAndTabsReachTheirStops) {
    Settings(std::string(kFont) + "TabSize=8\n");
    Start();
    OpenFile("long.c", std::string(300, 'x') + "END\r\na\tb\r\n12345678\tc\r\n\tt");
    EXPECT_EQ(Print(), PrintOutcome::printed);
    std::vector<PdfWord> words = PdfWords(dir / "long.pdf");
    std::vector<PdfWord> xs;
    std::map<std::string, double> left;
    for (const PdfWord& word : words) {
        if (word.text.find_first_not_of('x') == std::string::npos ||
            word.text.find("END") != std::string::npos)
            xs.push_back(word);
        left[word.text] = word.xMin;
    }
    ASSERT_GE(xs.size(), 2u);
    std::size_t total = 0;
    for (const PdfWord& row : xs) {
        total += std::count(row.text.begin(), row.text.end(), 'x');
        EXPECT_NEAR(row.xMin, xs[0].xMin, 0.5); // each row starts at the margin
    }
    EXPECT_EQ(total, 300u);
    EXPECT_EQ(xs.back().text.substr(xs.back().text.size() - 3), "END");
    const std::size_t perRow = xs[0].text.size();
    EXPECT_EQ(xs[1].text.size() <= perRow, true);
    // Column widths from the full first row.
    const double column = (left["b"] - left["a"]) / 8;
    EXPECT_GT(column, 1.0);
    EXPECT_NEAR(left["a"], xs[0].xMin, 0.5);
    EXPECT_NEAR(left["c"] - left["12345678"], 16 * column, 0.5);
    EXPECT_NEAR(left["t"] - left["a"], 8 * column, 0.5);
}

TEST_F(PrintWindowTest, MarginsThatLeaveNoRoomGiveWayToThePageEdges) {
    Settings(std::string(kFont) + "PageMargins=5000,5000,5000,5000\n");
    Start();
    OpenFile("edge.c", "first row\n");
    EXPECT_EQ(Print(), PrintOutcome::printed);
    std::vector<PdfWord> words = PdfWords(dir / "edge.pdf");
    ASSERT_GE(words.size(), 3u);
    EXPECT_EQ(words[0].text, "edge.c");
    EXPECT_LT(words[0].yMin, 3.0); // the header at the top edge
    EXPECT_EQ(words[1].text, "first");
    EXPECT_LT(words[1].xMin, 1.0); // the row at the left edge
    EXPECT_TRUE(messages.shown.empty());

    // The default margins: 25 mm from the left, 20 mm from the top (in points).
    App().settings.SetSetting(0, "PageMargins", "");
    EXPECT_EQ(Print(), PrintOutcome::printed);
    words = PdfWords(dir / "edge.pdf");
    ASSERT_GE(words.size(), 3u);
    EXPECT_NEAR(words[1].xMin, 25 / 25.4 * 72, 1.0);
    EXPECT_NEAR(words[0].yMin, 20 / 25.4 * 72, 3.0);
}

TEST_F(PrintWindowTest, ACancelAfterTheFirstPageEndsTheDocumentAndLeavesTheOldFile) {
    Settings(kFont);
    Start();
    int rows = RowsPerPage();
    std::string pdf = dir.Write("c.pdf", "the earlier printout");
    App().printSettings->SetCancelBoxMaker(
        [rows](const std::string&, const std::string&, const std::string&) {
            // One question a row and one at each page's end: this cancels on page two.
            return std::make_unique<test::CountingYield>(rows + 3, false);
        });
    OpenFile("c.c", Lines(3 * rows));
    EXPECT_EQ(Print(), PrintOutcome::cancelled);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ReadFileBytes(pdf), "the earlier printout");
    EXPECT_EQ(PdfFilesIn(dir.path()), (std::vector<std::string>{"c.pdf", "probe.pdf"}));
}

// A PDF printout onto a full disk says why it failed, and leaves no partial file behind.
TEST_F(PrintWindowTest, PrintingOntoAFullDiskGivesTheCause) {
    namespace fs = std::filesystem;
    const fs::path full = dir.path() / "full";
    fs::create_directory(full);
    if (::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "mounting a small file system needs a superuser";
    struct Unmount {
        std::string path;
        ~Unmount() { ::umount2(path.c_str(), MNT_DETACH); }
    } unmount{full.string()};
    Settings(kFont);
    Start();
    OpenFile("full/c.c", Lines(400));
    // Whatever room is left goes to a filler file.
    {
        std::ofstream filler(full / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()))
            filler.flush();
    }
    EXPECT_EQ(Print(), PrintOutcome::failed);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot print c.c!\nThe disk is full");
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(full))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{"c.c", "filler"}));
}

TEST_F(PrintWindowTest, TheCancelBoxShowsTheJobOverADisabledFrameAndItsCancelAbortsIt) {
    Start();
    OpenFile("box.c", Lines(300));
    std::string shown;
    bool frameEnabled = true;
    // Runs at the job's first question to the user interface, while the box is up.
    QMetaObject::invokeMethod(
        &Frame(),
        [&] {
            auto* box = Frame().findChild<ui::CYieldDialog*>();
            ASSERT_NE(box, nullptr);
            shown = box->MessageLabel()->text().toStdString();
            frameEnabled = Frame().isEnabled();
            box->CancelButton()->click();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(Print(), PrintOutcome::cancelled);
    EXPECT_EQ(shown, "Printing box.c\non the PDF\non " + (dir / "box.pdf"));
    EXPECT_FALSE(frameEnabled);
    EXPECT_TRUE(Frame().isEnabled());
    EXPECT_FALSE(std::filesystem::exists(dir / "box.pdf"));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{0});

    // Without a cancel the box goes when the job ends.
    EXPECT_EQ(Print(), PrintOutcome::printed);
    EXPECT_TRUE(Frame().isEnabled());
    EXPECT_EQ(PdfPages(dir / "box.pdf").size(), 5u);
}

TEST_F(PrintWindowTest, ALogWindowPrintsUnderItsTitleIntoTheCurrentFolder) {
    Start();
    ui::CTnLog* log = ui::CTnLog::CreateForOutput(Frame(), 0, false);
    ASSERT_NE(log, nullptr);
    log->SetTitle("Search Results");
    log->AppendLine("main.c(3): int main;");
    log->MarkClean();
    EXPECT_EQ(Print(), PrintOutcome::printed);
    std::vector<std::string> lines = NonEmptyLines(PdfPages(dir / "Search Results.pdf").at(0));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Trim(lines[0]), "Search Results");
    EXPECT_EQ(Trim(lines[1]), "main.c(3): int main;");
}

TEST_F(PrintWindowTest, TheTextPrintsAsTheWindowShowsIt) {
    Start();
    OpenFile("utf8.c", "caf\xC3\xA9 \xE2\x82\xAC 1");
    ASSERT_TRUE(Active()->Edit().ShowsUtf8());
    EXPECT_EQ(Print(), PrintOutcome::printed);
    EXPECT_NE(PdfPages(dir / "utf8.pdf").at(0).find("caf\xC3\xA9 \xE2\x82\xAC 1"),
              std::string::npos);

    OpenFile("latin1.c", "caf\xE9 \xA4 2");
    ASSERT_FALSE(Active()->Edit().ShowsUtf8());
    EXPECT_EQ(Print(), PrintOutcome::printed);
    // Each byte is its Latin-1 character, as the window shows it (0xA4 is the currency sign).
    EXPECT_NE(PdfPages(dir / "latin1.pdf").at(0).find("caf\xC3\xA9 \xC2\xA4 2"), std::string::npos);
}

TEST_F(PrintWindowTest, AnEmptyDocumentGivesOnePageWithHeaderAndFooter) {
    Start();
    OpenFile("empty.c", "");
    EXPECT_EQ(Print(), PrintOutcome::printed);
    std::vector<std::string> pages = PdfPages(dir / "empty.pdf");
    ASSERT_EQ(pages.size(), 1u);
    std::vector<std::string> lines = NonEmptyLines(pages[0]);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Trim(lines[0]), "empty.c");
    EXPECT_EQ(Trim(lines[1]), "Page 1");
}

TEST_F(PrintWindowTest, AHeaderLongerThanTheRowIsCutAtTheRowsEnd) {
    Settings(std::string(kFont) + "PageHeader=" + std::string(1000, 'h') + "\nPageFooter=\n");
    Start();
    OpenFile("h.c", std::string(1000, 'x'));
    EXPECT_EQ(Print(), PrintOutcome::printed);
    std::vector<PdfWord> words = PdfWords(dir / "h.pdf");
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(words[0].text, std::string(words[1].text.size(), 'h'));
    EXPECT_GE(words[0].xMin, words[1].xMin - 0.5); // within the row's width
}

TEST_F(PrintWindowTest, RefusalsComeWithAClearMessageAndPrintNothing) {
    Start();
    OpenFile("r.c", "text\n");
    struct Case {
        const char* name;
        std::string font;
        std::string pdf;
        std::string message;
        unsigned style;
    } cases[] = {
        {"a printer font that does not exist", "NoSuchFontAtAll,-10,400,0", dir / "r.pdf",
         "Cannot create printer font", MB_ICONSTOP},
        {"a folder that does not exist", "", dir / "none/r.pdf",
         "Cannot write the PDF file '" + (dir / "none/r.pdf") + "'\n", MB_ICONSTOP},
        {"a folder nobody may write", "", "/proc/r.pdf",
         "Cannot write the PDF file '/proc/r.pdf'\n", MB_ICONSTOP},
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        App().settings.SetSetting(0, "PrinterFont", c.font);
        std::string pdf = c.pdf;
        EXPECT_EQ(Print(AcceptPrint([pdf](QPrinter& p) { p.setOutputFileName(pdf.c_str()); })),
                  PrintOutcome::failed)
            << c.name;
        ASSERT_EQ(messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(messages.shown[0].text.substr(0, c.message.size()), c.message) << c.name;
        EXPECT_EQ(messages.shown[0].style, c.style) << c.name;
        EXPECT_FALSE(std::filesystem::exists(c.pdf)) << c.name;
    }
    EXPECT_EQ(PdfFilesIn(dir.path()), std::vector<std::string>{});
}

TEST_F(PrintWindowTest, TheSelectionIsOfferedWhenItSpansLinesAndPrintsOnlyThose) {
    Start();
    OpenFile("s.c", Lines(10));
    Active()->Edit().SetSel(0, 3);
    bool offered = true;
    Print([&](QDialog& dialog) {
        offered =
            static_cast<QPrintDialog&>(dialog).testOption(QAbstractPrintDialog::PrintSelection);
        return static_cast<int>(QDialog::Rejected);
    });
    EXPECT_FALSE(offered);

    TextPos second = Active()->Edit().LineIndex(1);
    TextPos third = Active()->Edit().LineIndex(2) + 2;
    Active()->Edit().SetSel(second, third);
    EXPECT_EQ(Print(AcceptPrint([&](QPrinter& p) {
                  offered = true;
                  p.setPrintRange(QPrinter::Selection);
              })),
              PrintOutcome::printed);
    std::vector<std::string> lines = NonEmptyLines(PdfPages(dir / "s.pdf").at(0));
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(Trim(lines.at(1)), "line 2");
    EXPECT_EQ(Trim(lines.at(2)), "line 3");
}

TEST_F(PrintWindowTest, AHexadecimalViewPrintsItsRecordsOrTheRecordsShown) {
    Start();
    std::string bytes;
    for (int n = 0; n < 40 * 16; ++n)
        bytes += static_cast<char>('A' + n % 26);
    const std::string path = dir.Write("dump.bin", bytes);
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenReadOnly | ui::kOpenHexView));
    bool offered = false;
    EXPECT_EQ(Print(AcceptPrint([&](QPrinter&) { offered = true; })), PrintOutcome::printed);
    EXPECT_TRUE(offered);
    std::string all;
    for (const std::string& page : PdfPages(dir / "dump.pdf"))
        all += page;
    // Every record as the view shows it: the first line and the last.
    EXPECT_NE(all.find("0: 41424344 45464748 494A4B4C 4D4E4F50"), std::string::npos) << all;
    EXPECT_NE(all.find("ABCDEFGHIJKLMNOP"), std::string::npos) << all;
    EXPECT_NE(all.find("270: "), std::string::npos) << "the 40th record";
    EXPECT_TRUE(messages.shown.empty());
    // The Selection of the dialog prints the records shown, from the top record on.
    auto* view = dynamic_cast<ui::CFileView*>(Frame().ActiveChild());
    ASSERT_NE(view, nullptr);
    view->GotoPosition(39, 0); // the view scrolls to the last record
    const std::int64_t top = view->Model().TopRecord();
    ASSERT_GT(top, 0) << "the view shows fewer than all the records";
    const std::int64_t shown = std::min<std::int64_t>(view->Model().VisibleLines(), 40 - top);
    EXPECT_EQ(Print(AcceptPrint([&](QPrinter& p) { p.setPrintRange(QPrinter::Selection); })),
              PrintOutcome::printed);
    std::string selection;
    for (const std::string& page : PdfPages(dir / "dump.pdf"))
        selection += page;
    std::int64_t records = 0;
    for (std::size_t at = 0; (at = selection.find(": ", at)) != std::string::npos; ++at)
        ++records;
    EXPECT_EQ(records, shown) << selection;
    char first[16];
    std::snprintf(first, sizeof first, "%llX: ", static_cast<long long>(top * 16));
    EXPECT_NE(selection.find(first), std::string::npos) << "the top record first: " << first;
}

TEST_F(PrintWindowTest, TheDialogOffersTheDocumentsPdfAndCancelPrintsNothing) {
    Start();
    OpenFile("d.c", "text\n");
    QString offered;
    EXPECT_EQ(Print([&](QDialog& dialog) {
                  offered = static_cast<QPrintDialog&>(dialog).printer()->outputFileName();
                  return static_cast<int>(QDialog::Rejected);
              }),
              PrintOutcome::cancelled);
    EXPECT_EQ(offered.toStdString(), dir / "d.pdf");
    EXPECT_EQ(App().printSettings->PrinterData(), nullptr);
    EXPECT_EQ(PdfFilesIn(dir.path()), std::vector<std::string>{});
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrintWindowTest, PrintSetupChoosesThePrinterThatLaterJobsUse) {
    Start();
    dialogs.script.push_back(Cancel());
    EXPECT_TRUE(Command(kCmdPrintSetup));
    EXPECT_EQ(dialogs.titles.back(), "Print Setup");
    EXPECT_EQ(App().printSettings->PrinterData(), nullptr);
    EXPECT_TRUE(beeper.beeps.empty());

    dialogs.script.push_back([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    EXPECT_TRUE(Command(kCmdPrintSetup));
    QPrinter* chosen = App().printSettings->PrinterData();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(App().printSettings->device, ui::kPdfPrinterName);

    OpenFile("p.c", "text\n");
    QPrinter* used = nullptr;
    EXPECT_EQ(Print(AcceptPrint([&](QPrinter& p) { used = &p; })), PrintOutcome::printed);
    EXPECT_EQ(used, chosen);
    // A cancelled Print dialog keeps a printer that Print Setup chose.
    EXPECT_EQ(Print(Cancel()), PrintOutcome::cancelled);
    EXPECT_EQ(App().printSettings->PrinterData(), chosen);
}

// The output file chosen in Print Setup is what the next Print offers for that document; a
// Print of another document offers its own PDF again.
TEST_F(PrintWindowTest, PrintSetupsOutputFileIsTheNextPrintsDefault) {
    Start();
    OpenFile("other.c", "other\n");
    OpenFile("s.c", "text\n");
    const std::string chosen = dir / "chosen.pdf";
    dialogs.script.push_back([&](QDialog& dialog) {
        static_cast<QPrintDialog&>(dialog).printer()->setOutputFileName(
            QString::fromStdString(chosen));
        return static_cast<int>(QDialog::Accepted);
    });
    ASSERT_TRUE(Command(kCmdPrintSetup));
    QString offered;
    auto offer = [&](QPrinter& printer) { offered = printer.outputFileName(); };
    EXPECT_EQ(Print(AcceptPrint(offer)), PrintOutcome::printed);
    EXPECT_EQ(offered.toStdString(), chosen);
    EXPECT_EQ(PdfPages(chosen).size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir / "s.pdf"));
    EXPECT_EQ(Print(AcceptPrint(offer)), PrintOutcome::printed);
    EXPECT_EQ(offered.toStdString(), chosen) << "still the same document";
    Frame().MdiArea()->setActiveSubWindow(Windows()[1]);
    Pump();
    ASSERT_EQ(Active()->GetDocumentName(), dir / "other.c");
    EXPECT_EQ(Print(AcceptPrint(offer)), PrintOutcome::printed);
    EXPECT_EQ(offered.toStdString(), dir / "other.pdf") << "another document";
    Frame().MdiArea()->setActiveSubWindow(Windows()[1]);
    Pump();
    ASSERT_EQ(Active()->GetDocumentName(), dir / "s.c");
    EXPECT_EQ(Print(AcceptPrint(offer)), PrintOutcome::printed);
    EXPECT_EQ(offered.toStdString(), dir / "s.pdf") << "the document changed in between";
}

// The window printed stays the active one, whichever it was, so that the next Print prints
// it again.
TEST_F(PrintWindowTest, ThePrintedWindowStaysActive) {
    Start();
    OpenFile("first.c", Lines(120));
    OpenFile("second.c", "second\n");
    OpenFile("third.c", "third\n");
    ui::CTnFileEdit* first = nullptr;
    for (ui::CTnFileEdit* window : Windows())
        if (window->GetDocumentName() == dir / "first.c")
            first = window;
    ASSERT_NE(first, nullptr);
    Frame().MdiArea()->setActiveSubWindow(first);
    Pump();
    ASSERT_EQ(Active(), first);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Print(), PrintOutcome::printed);
        Pump();
        EXPECT_EQ(Active(), first) << i;
        EXPECT_EQ(Frame().MdiArea()->activeSubWindow(), first) << i;
        EXPECT_TRUE(first->isAncestorOf(QApplication::focusWidget())) << i;
    }
    EXPECT_EQ(PdfFilesIn(dir.path()), std::vector<std::string>{"first.pdf"});
}

} // namespace
} // namespace tn::test
