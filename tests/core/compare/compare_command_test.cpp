// The Compare Files command's name checks, opening failures and outcome.
#include "core/compare/compare_command.h"

#include "core/resources/string_ids.h"
#include "support/fake_ui.h"
#include "support/long_operation_fakes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tn {
namespace {

using test::TempDir;

TEST(CompareNames, Checks) {
    TempDir dir;
    std::string a = dir.Write("a.txt", "x\n");
    std::string copy = dir.Write("copy.txt", "x\n");
    std::filesystem::create_directory(dir / "sub");
    std::string detour = (dir.path() / "sub" / ".." / "a.txt").string();

    CompareNameCheck check = CheckCompareNames(dir / "missing", a);
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.field, 0);
    EXPECT_EQ(check.warningId, str::kCannotOpen);
    EXPECT_EQ(check.warningName, dir / "missing");

    check = CheckCompareNames(a, "missing*");
    EXPECT_FALSE(check.ok);
    EXPECT_EQ(check.field, 1);
    EXPECT_EQ(check.warningName, "missing*");

    check = CheckCompareNames(a, detour);
    EXPECT_FALSE(check.ok) << "the same full path is refused";
    EXPECT_EQ(check.field, 1);
    EXPECT_EQ(check.warningId, str::kCompareWithItself);

    check = CheckCompareNames(a, copy);
    ASSERT_TRUE(check.ok) << "a copy under another path is allowed";
    EXPECT_EQ(check.first, a);
    EXPECT_EQ(check.second, copy);
}

TEST(CompareNames, Warnings) {
    test::FakeUi fake;
    CompareNameCheck missing;
    missing.warningId = str::kCannotOpen;
    missing.warningName = "nofile.c";
    ShowCompareNameWarning(fake.ui, missing);
    CompareNameCheck same;
    same.warningId = str::kCompareWithItself;
    ShowCompareNameWarning(fake.ui, same);
    ASSERT_EQ(fake.messages.shown.size(), 2u);
    EXPECT_EQ(fake.messages.shown[0].text, "Cannot open\n'nofile.c'");
    EXPECT_EQ(fake.messages.shown[1].text, "It's pointless to compare a file with itself");
    EXPECT_EQ(fake.messages.shown[1].style, MB_ICONEXCLAMATION);
}

TEST(CompareRun, OpeningFailuresAreReportedAsAccessDenied) {
    TempDir dir;
    std::string a = dir.Write("a.txt", "x\n");
    for (bool secondFails : {false, true}) {
        test::FakeUi fake;
        test::RecordingLog log;
        CNoYield yield;
        std::string bad = dir.path().string();
        int logsMade = 0;
        auto openLog = [&]() -> ILogSink& {
            ++logsMade;
            return log;
        };
        CompareOutcome outcome = secondFails ? RunFileComparison(fake.ui, a, bad, openLog, yield)
                                             : RunFileComparison(fake.ui, bad, a, openLog, yield);
        EXPECT_EQ(outcome, CompareOutcome::failed);
        EXPECT_EQ(logsMade, 0) << "no log for files that did not open";
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text,
                  "Error accessing '" + bad + "'\nAccess denied to this file");
        EXPECT_TRUE(log.lines.empty());
    }
}

TEST(CompareRun, ComparesTheFiles) {
    TempDir dir;
    std::string a = dir.Write("a.txt", "l1\nl2\nl3\nl4\n");
    std::string b = dir.Write("b.txt", "l1\nl2\nl3\nl4\nl5\n");
    test::FakeUi fake;
    test::RecordingLog log;
    CNoYield yield;
    EXPECT_EQ(RunFileComparison(fake.ui, a, b, log, yield), CompareOutcome::completed);
    EXPECT_EQ(log.Joined(), "4a5 / > l5");
    EXPECT_TRUE(fake.messages.shown.empty());

    test::CountingYield cancel(1);
    EXPECT_EQ(RunFileComparison(fake.ui, a, b, log, cancel), CompareOutcome::cancelled);
    // The cancel box names both files, which are read side by side.
    EXPECT_EQ(cancel.reading, std::vector<std::string>{a + "\n" + b});
}

TEST(CompareRun, NoMemoryEvenForOneLineIsReported) {
    TempDir dir;
    std::string a = dir.Write("a.txt", "x\n");
    std::string b = dir.Write("b.txt", "y\n");
    test::FakeUi fake;
    test::RecordingLog log;
    CNoYield yield;
    CompareLimits none;
    none.maxWindowLines = 0;
    EXPECT_EQ(RunFileComparison(fake.ui, a, b, log, yield, none), CompareOutcome::failed);
    ASSERT_EQ(fake.status.messages.size(), 1u);
    EXPECT_EQ(fake.status.messages[0].text, "Out of memory on local heap");
}

} // namespace
} // namespace tn
