// Print mode: "-p" prints each named file through the Print dialog and ends without the
// event loop; its status says whether every file printed.
#include "print_fixture.h"

namespace tn::test {
namespace {

class PrintModeTest : public PrintTest {};

TEST_F(PrintModeTest, PrintsEachFileToItsOwnPdfAndEnds) {
    dir.Write("a.c", "int a;\n");
    dir.Write("b.c", "int b;\n");
    dialogs.script = {AcceptPrint(), AcceptPrint()};
    EXPECT_FALSE(AppTest::Start({"-p", "a.c", "b.c"}));
    EXPECT_TRUE(App().EndedInPrintMode());
    EXPECT_EQ(App().PrintModeStatus(), 0);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"Print", "Print"}));
    EXPECT_NE(PdfPages(dir / "a.pdf").at(0).find("int a;\n"), std::string::npos);
    EXPECT_NE(PdfPages(dir / "b.pdf").at(0).find("int b;\n"), std::string::npos);
    EXPECT_TRUE(Frame().Children().empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrintModeTest, AMissingFileIsReportedAndMakesTheStatusAFailure) {
    dir.Write("a.c", "int a;\n");
    dialogs.script = {AcceptPrint()};
    EXPECT_FALSE(AppTest::Start({"-p", "missing.c", "a.c"}));
    EXPECT_EQ(App().PrintModeStatus(), 1);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("Error accessing '" + (dir / "missing.c") + "'", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing.c"));
    EXPECT_NE(PdfPages(dir / "a.pdf").at(0).find("int a;\n"), std::string::npos);
}

TEST_F(PrintModeTest, ACancelledPrintDialogMakesTheStatusAFailure) {
    dir.Write("a.c", "int a;\n");
    EXPECT_FALSE(AppTest::Start({"-p", "a.c"}));
    EXPECT_EQ(App().PrintModeStatus(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "a.pdf"));
}

} // namespace
} // namespace tn::test
