// The comparison's output: the notation, the edge cases of its procedure, memory shortage,
// and the cancel box's service points.
#include "core/compare/file_compare.h"

#include "reference_compare.h"
#include "support/fake_ui.h"
#include "support/long_operation_fakes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tn {
namespace {

using test::CountingYield;
using test::RecordingLog;

// Lines joined with LF after each; "l1..l8" style names expand to l1 up to l8.
std::string Text(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::vector<std::string> Numbered(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("l" + std::to_string(i));
    return lines;
}

std::vector<std::string> Replaced(std::vector<std::string> lines, int number, std::string by) {
    lines[static_cast<std::size_t>(number - 1)] = std::move(by);
    return lines;
}

std::string Compare(const std::string& first, const std::string& second,
                    CompareLimits limits = {}) {
    RecordingLog log;
    CNoYield yield;
    CMemorySource a(first), b(second);
    CFileCompare(log, yield, limits).Run(a, b);
    return log.Joined();
}

TEST(FileCompare, Notation) {
    std::vector<std::string> eight = Numbered(8);
    auto with = [&](std::vector<std::string> lines) { return Text(lines); };
    struct Case {
        const char* name;
        std::string first;
        std::string second;
        const char* output;
    } cases[] = {
        {"inserted after l4", with(eight),
         with({"l1", "l2", "l3", "l4", "X", "Y", "l5", "l6", "l7", "l8"}), "5a5,6 / > X / > Y"},
        {"l4 and l5 deleted", with(eight), with({"l1", "l2", "l3", "l6", "l7", "l8"}),
         "4,5d4 / < l4 / < l5"},
        {"l4 replaced", with(eight), with(Replaced(eight, 4, "X")), "4c4 / < l4 / --- / > X"},
        {"appended after l8", with(eight),
         with({"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "X", "Y"}), "8a9,10 / > X / > Y"},
        {"l7 and l8 deleted", with(eight), with({"l1", "l2", "l3", "l4", "l5", "l6"}),
         "7,8d7 / < l7 / < l8"},
        {"first file empty", "", with({"l1", "l2"}), "0a1,2 / > l1 / > l2"},
        {"second file empty", with({"l1", "l2"}), "", "1,2d1 / < l1 / < l2"},
        {"identical", with(eight), with(eight), ""},
        {"both empty", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compare(c.first, c.second), c.output) << c.name;
}

TEST(FileCompare, EqualStretchesShorterThanThreeBelongToTheChange) {
    std::vector<std::string> ten = Numbered(10);
    std::vector<std::string> eleven = Numbered(11);
    std::vector<std::string> eight = Numbered(8);
    // Two changes two lines apart: one block listing the equal lines on both sides.
    EXPECT_EQ(Compare(Text(ten), Text(Replaced(Replaced(ten, 4, "X"), 7, "Y"))),
              "4,7c4,7 / < l4 / < l5 / < l6 / < l7 / --- / > X / > l5 / > l6 / > Y");
    // Three equal lines between them: two blocks.
    EXPECT_EQ(Compare(Text(eleven), Text(Replaced(Replaced(eleven, 4, "X"), 8, "Y"))),
              "4c4 / < l4 / --- / > X / 8c8 / < l8 / --- / > Y");
    // Fewer than three equal lines before the first difference are part of the first block.
    EXPECT_EQ(Compare(Text(eight), Text(Replaced(Replaced(eight, 2, "X"), 4, "Y"))),
              "1,4c1,4 / < l1 / < l2 / < l3 / < l4 / --- / > l1 / > X / > l3 / > Y");
    // Without a run of three anywhere, everything is one block.
    EXPECT_EQ(Compare(Text({"a", "b", "x", "c", "d"}), Text({"a", "b", "y", "c", "d"})),
              "1,5c1,5 / < a / < b / < x / < c / < d / --- / > a / > b / > y / > c / > d");
}

TEST(FileCompare, IdenticalFilesOfEveryLengthGiveNoDifference) {
    for (int length = 0; length <= 5; ++length) {
        const std::vector<std::string> lines = Numbered(length);
        const std::string text = Text(lines);
        EXPECT_EQ(Compare(text, text), "") << length << " lines";
        if (length == 0)
            continue;
        std::string unended = text;
        unended.pop_back();
        EXPECT_EQ(Compare(unended, unended), "") << length << " lines, the last unended";
        // Only the last line differs, or only its line end: with fewer than four lines no run
        // of three settles the others, and the block holds them all.
        const std::string n = std::to_string(length);
        auto block = [&](const std::string& last) {
            const int from = length < 4 ? 1 : length;
            std::string range = std::to_string(from) + (from < length ? "," + n : "");
            std::string out = range + "c" + range;
            for (int i = from; i <= length; ++i)
                out += " / < l" + std::to_string(i);
            out += " / ---";
            for (int i = from; i < length; ++i)
                out += " / > l" + std::to_string(i);
            return out + " / > " + last;
        };
        EXPECT_EQ(Compare(text, Text(Replaced(lines, length, "X"))), block("X"))
            << length << " lines, the last one changed";
        EXPECT_EQ(Compare(text, unended), block("l" + n)) << length << " lines, the last unended";
    }
}

TEST(FileCompare, ALastLineWithoutLineFeedDiffers) {
    EXPECT_EQ(Compare("a\nb\nc\nlast\n", "a\nb\nc\nlast"), "4c4 / < last / --- / > last");
    EXPECT_EQ(Compare("a\r\nb\r\nc\r\n", "a\nb\nc\n"), "") << "CR LF is read as LF";
}

TEST(FileCompare, LongLinesAreComparedInPiecesOf127Bytes) {
    const std::string piece(127, 'p');
    std::string longLine = piece + piece + "tail"; // three pieces
    std::string changed = piece + piece + "TAIL";
    std::string common = "a\nb\nc\n";
    EXPECT_EQ(Compare(common + longLine + "\n" + common, common + changed + "\n" + common),
              "6c6 / < tail / --- / > TAIL");
    // The pieces are numbered as lines: the later lines move down by two.
    EXPECT_EQ(Compare(common + longLine + "\nd\n", common + longLine + "\ne\n"),
              "7c7 / < d / --- / > e");
    EXPECT_EQ(Compare(common + "x\n", common + longLine + "\n"),
              "4c4,6 / < x / --- / > " + piece + " / > " + piece + " / > tail");
}

TEST(FileCompare, LinesWithEqualBucketAndHashesCountAsEqual) {
    // "aadb" and "abad" differ but hash alike, LF included.
    LineHashes one = HashCompareLine("aadb\n", 5);
    LineHashes other = HashCompareLine("abad\n", 5);
    ASSERT_EQ(one.hash1, other.hash1);
    ASSERT_EQ(one.hash2, other.hash2);
    EXPECT_EQ(Compare("a\nb\nc\naadb\nd\ne\nf\n", "a\nb\nc\nabad\nd\ne\nf\n"), "");
    // Lengths above 79 share the last bucket: only the hashes tell lines apart there.
    EXPECT_EQ(CompareBucket(79), CompareBucket(120));
    EXPECT_NE(CompareBucket(78), CompareBucket(79));
}

TEST(FileCompare, Hashes) {
    // Hash 1 rotates before adding each signed byte; hash 2 is the XOR of the signed bytes.
    EXPECT_EQ(HashCompareLine("", 0).hash1, 0);
    LineHashes ab = HashCompareLine("ab", 2);
    EXPECT_EQ(ab.hash1, ('a' << 1) + 'b');
    EXPECT_EQ(ab.hash2, 'a' ^ 'b');
    LineHashes high = HashCompareLine("\xE9", 1);
    EXPECT_EQ(high.hash1, 0xFFE9);
    EXPECT_EQ(high.hash2, 0xFFE9);
    std::string seventeen(17, 'a');
    LineHashes wrapped = HashCompareLine(seventeen.data(), 17);
    std::uint16_t expected = 0;
    for (int i = 0; i < 17; ++i)
        expected = static_cast<std::uint16_t>(((expected << 1) | (expected >> 15)) + 'a');
    EXPECT_EQ(wrapped.hash1, expected);
}

TEST(FileCompare, OnlyTheFiveOldestEqualLinesAreCandidates) {
    // The second file's six s lines are unsettled when the first file's s comes: b6 is not a
    // candidate, so x does not continue a run from it, and the run of three ends only at z.
    std::string first = Text({"w", "w", "w", "w", "w", "w", "s", "x", "y", "z"});
    std::string second = Text({"s", "s", "s", "s", "s", "s", "x", "y", "z"});
    EXPECT_EQ(Compare(first, second), "1,7c1,6 / < w / < w / < w / < w / < w / < w / < s / --- / "
                                      "> s / > s / > s / > s / > s / > s");
    // Lines after the last run of three stay in the final block.
    EXPECT_EQ(Compare(Text({"s", "s", "s", "s", "s", "s", "s", "a", "b"}),
                      Text({"s", "s", "s", "a", "b"})),
              "4,9c4,5 / < s / < s / < s / < s / < a / < b / --- / > a / > b");
}

TEST(FileCompare, AgreesWithThePlainModelOnRandomInputs) {
    // Few distinct lines, so that repeats, runs and candidate limits come up often; the
    // colliding pair, a long line and CR bytes test identity and pieces.
    const std::string kLines[] = {"a",    "b",  "c", "", "aadb", "abad", std::string(130, 'L'),
                                  "cr\r", "d\r"};
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        std::string files[2];
        for (std::string& file : files) {
            int count = static_cast<int>(random() % 40);
            for (int i = 0; i < count; ++i) {
                const std::string& line = kLines[random() % std::size(kLines)];
                file += line + (random() % 8 == 0 ? "\r\n" : "\n");
            }
            if (random() % 4 == 0 && !file.empty())
                file.pop_back();
        }
        CompareLimits limits;
        if (round % 3 == 0)
            limits.maxWindowLines = 1 + static_cast<std::int64_t>(random() % 30);
        RecordingLog log;
        CNoYield yield;
        CMemorySource a(files[0]), b(files[1]);
        CFileCompare(log, yield, limits).Run(a, b);
        test::ReferenceCompare model(limits.maxWindowLines);
        ASSERT_EQ(log.lines, model.Run(files[0], files[1])) << "round " << round;
    }
}

TEST(FileCompare, AMemoryShortageWritesTheOldestLinesAsABlock) {
    CompareLimits four;
    four.maxWindowLines = 4;
    EXPECT_EQ(
        Compare(Text({"x1", "x2", "x3", "x4", "x5"}), Text({"y1", "y2", "y3", "y4", "y5"}), four),
        "1,2c1,2 / < x1 / < x2 / --- / > y1 / > y2 / "
        "3,4c3,4 / < x3 / < x4 / --- / > y3 / > y4 / "
        "5c5 / < x5 / --- / > y5");
    CompareLimits thirty;
    thirty.maxWindowLines = 30;
    std::vector<std::string> xs, ys;
    for (int i = 1; i <= 40; ++i) {
        xs.push_back("x" + std::to_string(i));
        ys.push_back("y" + std::to_string(i));
    }
    RecordingLog log;
    CNoYield yield;
    std::string a = Text(xs), b = Text(ys);
    CMemorySource first(a), second(b);
    CFileCompare(log, yield, thirty).Run(first, second);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines[0], "1,11c1,11") << "at most 11 lines per side are flushed";

    CompareLimits none;
    none.maxWindowLines = 0;
    EXPECT_THROW(Compare("a\n", "b\n", none), std::bad_alloc);
}

TEST(FileCompare, ServesTheCancelBoxPerBlockAndEverySixthListedLine) {
    std::vector<std::string> twenty = Numbered(20);
    std::vector<std::string> shorter(twenty.begin(), twenty.begin() + 3);
    shorter.insert(shorter.end(), twenty.begin() + 16, twenty.end());
    struct Case {
        std::string first;
        std::string second;
        int yields;
    } cases[] = {
        {Text(twenty), Text(twenty), 0},
        {Text(twenty), Text(shorter), 1 + 3}, // 13 deleted lines: before lines 1, 7 and 13
        {Text(twenty), Text(Replaced(twenty, 5, "X")), 1 + 1 + 1},
    };
    for (const Case& c : cases) {
        RecordingLog log;
        CountingYield yield;
        CMemorySource a(c.first), b(c.second);
        CFileCompare(log, yield).Run(a, b);
        EXPECT_EQ(yield.calls, c.yields) << log.Joined();
    }
}

TEST(FileCompare, AFalseYieldStopsTheListingOnly) {
    std::vector<std::string> eight = Numbered(8);
    RecordingLog log;
    CountingYield yield(1, false);
    std::string a = Text(eight), b = Text(Replaced(eight, 4, "X"));
    CMemorySource first(a), second(b);
    CFileCompare(log, yield).Run(first, second);
    EXPECT_EQ(log.Joined(), "4c4 / ---");
}

TEST(FileCompare, CancelKeepsWhatWasWrittenAndReports) {
    std::vector<std::string> eleven = Numbered(11);
    std::string a = Text(eleven), b = Text(Replaced(Replaced(eleven, 4, "X"), 8, "Y"));
    RecordingLog log;
    CountingYield yield(4); // the second block's own yield
    test::FakeUi fake;
    CMemorySource first(a), second(b);
    EXPECT_FALSE(CompareFiles(first, second, log, yield, fake.ui));
    EXPECT_EQ(log.Joined(), "4c4 / < l4 / --- / > X");
    ASSERT_EQ(fake.beeper.beeps.size(), 1u);
    EXPECT_EQ(fake.beeper.beeps[0], MB_ICONHAND);
    ASSERT_EQ(fake.status.messages.size(), 1u);
    EXPECT_EQ(fake.status.messages[0].text, "Operation cancelled!");
    EXPECT_EQ(fake.status.messages[0].seconds, 5);

    RecordingLog quiet;
    CountingYield never;
    CMemorySource again0(a), again1(b);
    EXPECT_TRUE(CompareFiles(again0, again1, quiet, never, fake.ui));
    EXPECT_EQ(quiet.lines.size(), 8u);
}

} // namespace
} // namespace tn
