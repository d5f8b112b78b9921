// Extract Strings: the lines for matches, pieces, offsets, anchors, block boundaries, the
// cancel box's service points and the scan over a list of files.
#include "core/tools/extract_strings.h"

#include "plain_extract.h"
#include "support/fake_ui.h"
#include "support/long_operation_fakes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tn {
namespace {

using test::CountingYield;

CompiledRegex Compiled(const std::string& pattern) {
    CompiledRegex compiled;
    EXPECT_EQ(CompileExtractPattern(pattern, compiled), kRegexOk) << pattern;
    return compiled;
}

std::vector<std::string> Extract(const std::string& bytes,
                                 const std::string& pattern = kDefaultExtractPattern,
                                 int* yields = nullptr) {
    CompiledRegex compiled = Compiled(pattern);
    test::RecordingLog log;
    CountingYield yield;
    test::FakeUi fake;
    CMemorySource source(bytes);
    EXPECT_TRUE(ExtractFromFile("f.bin", source, compiled, log, yield, fake.ui));
    if (yields)
        *yields = yield.calls;
    return log.lines;
}

using Result = std::vector<std::string>;

TEST(ExtractStrings, DefaultPattern) {
    EXPECT_EQ(Extract("\x01"
                      "abc\x02"),
              Result{})
        << "three printable bytes are not enough";
    EXPECT_EQ(Extract("\x01"
                      "abcd\x02xy\x7F"
                      "a b~"),
              (Result{"f.bin(0x0001): abcd", "f.bin(0x0009): a b~"}));
    EXPECT_EQ(Extract("tab\there"), Result{"f.bin(0x0004): here"}) << "a tab is not printable";
    EXPECT_EQ(Extract(""), Result{});
}

TEST(ExtractStrings, LongMatchesComeInPiecesOf128Bytes) {
    std::string run(300, 'r');
    EXPECT_EQ(
        Extract(std::string(5, '\0') + run + '\0'),
        (Result{"f.bin(0x0005): " + run.substr(0, 128), "f.bin(0x0085): " + run.substr(0, 128),
                "f.bin(0x0105): " + run.substr(0, 44)}));
}

TEST(ExtractStrings, Anchors) {
    EXPECT_EQ(Extract("abc", "^"), Result{}) << "an empty match gives nothing";
    EXPECT_EQ(Extract("xab", "\\<"), Result{});
    EXPECT_EQ(Extract("aaa", "^a"),
              (Result{"f.bin(0x0000): a", "f.bin(0x0001): a", "f.bin(0x0002): a"}))
        << "each attempt starts the text";
    EXPECT_EQ(Extract("ab\rab", "b$"), (Result{"f.bin(0x0001): b", "f.bin(0x0004): b"}))
        << "before a CR and where the data ends";
    EXPECT_EQ(Extract("one two", "\\<e"), (Result{"f.bin(0x0002): e"}))
        << "no attempt sees a byte before it";
    EXPECT_EQ(Extract("one two", "\\<[a-z]+"), (Result{"f.bin(0x0000): one", "f.bin(0x0004): two"}))
        << "a match's bytes are not tried again";
}

TEST(ExtractStrings, ARunAcrossTheBlockBoundaryIsFoundWhole) {
    std::string file(100000, '\0');
    std::string run(100, 'q');
    file.replace(33700, run.size(), run);
    int yields = 0;
    EXPECT_EQ(Extract(file, kDefaultExtractPattern, &yields), (Result{"f.bin(0x83a4): " + run}));
    // Once for the file, once for the match, once per refill (at 32768, 65536 and 98304).
    EXPECT_EQ(yields, 1 + 1 + 3);
}

TEST(ExtractStrings, ALongRunIsCutWhereTheLookAheadEnds) {
    // A run longer than the look-ahead, reached when only 1025 bytes are left in the buffer,
    // matches up to the data's end; the rest is a new match after the refill.
    std::string file(40000, '\0');
    std::size_t start = kExtractBufferSize - (kExtractCarry + 1);
    file.replace(start, 2000, std::string(2000, 'z'));
    Result lines = Extract(file);
    ASSERT_EQ(lines.size(), 9u + 8u);
    EXPECT_EQ(lines[0], "f.bin(0x7fff): " + std::string(128, 'z'));
    EXPECT_EQ(lines[8], "f.bin(0x83ff): z");
    EXPECT_EQ(lines[9], "f.bin(0x8400): " + std::string(128, 'z'));
    EXPECT_EQ(lines[16], "f.bin(0x8780): " + std::string(975 - 7 * 128, 'z'));
}

TEST(ExtractStrings, OffsetsKeepAtLeastFourDigitsAndGrowBeyondFourGigabytes) {
    std::string line;
    FormatExtractLine(line, "a.exe", 0x1a0, "text");
    EXPECT_EQ(line, "a.exe(0x01a0): text");
    FormatExtractLine(line, "a.exe", 0xabcde, "x");
    EXPECT_EQ(line, "a.exe(0xabcde): x");
    FormatExtractLine(line, "big", 0x123456789abull, std::string_view("n\0l", 3));
    EXPECT_EQ(line, std::string("big(0x123456789ab): n\0l", 23)) << "piece bytes unchanged";
}

TEST(ExtractStrings, AgreesWithTryingEveryOffset) {
    const char* patterns[] = {kDefaultExtractPattern, "a[^a]*b", "\\<ab*", "b$", "^x", "[0-9]+\\.",
                              "\\(ab\\)*c", "a?", "[^\\x01]+", "..*z", "q\\(r\\)\\1",
                              "\\(a*b*\\)*z", /* a required byte after loops of loops */
                              "[ -~]+\f" /* matches that fail only at their end */,
                              /* runs of one class of bytes, counted rather than matched */
                              "[a-z0-9][a-z0-9]*", "...", "[^ab][^ab]+", "[ab][ab][ab]", "."};
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        std::size_t size = round % 10 == 0 ? 70000 + random() % 40000 : random() % 3000;
        std::string file(size, '\0');
        for (char& c : file)
            c = "abqrxz09. \r\n\x01\xE9"[random() % 15];
        // Now and then a run longer than a piece, across the first block's end.
        if (round % 7 == 3 && size > kExtractBufferSize)
            file.replace(kExtractBlock - random() % 2000, 1500 + random() % 1500, 3000, 'q');
        for (const char* text : patterns) {
            CompiledRegex plain = Compiled(text);
            ASSERT_EQ(Extract(file, text), test::PlainExtract("f.bin", file, plain))
                << text << ", round " << round;
        }
    }
}

TEST(ExtractStrings, OverAListOfFiles) {
    test::TempDir dir;
    dir.Write("a.bin", std::string("\0\0word", 6));
    dir.Write("b.bin", std::string("\0text\0", 6));
    CompiledRegex pattern = Compiled(kDefaultExtractPattern);
    test::RecordingLog log;
    CountingYield yield;
    test::FakeUi fake;
    std::string list = dir / "*.bin" + " " + dir / "missing.bin";
    ExtractSummary summary =
        ExtractStrings(list, dir.path().string(), pattern, log, yield, fake.ui);
    EXPECT_EQ(log.lines, (Result{"a.bin(0x0002): word", "b.bin(0x0001): text"}));
    EXPECT_EQ(summary.filesScanned, 2);
    EXPECT_EQ(summary.failures, 1);
    // Each file is reported to the cancel box as its reading starts.
    EXPECT_EQ(yield.reading, (Result{dir / "a.bin", dir / "b.bin", dir / "missing.bin"}));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text,
              "Error accessing '" + dir / "missing.bin" + "'\nThe file could not be located");

    test::RecordingLog quoted;
    dir.Write("with blank.bin", "spaced");
    ExtractStrings("\"" + dir / "with blank.bin" + "\" a.bin", dir.path().string(), pattern, quoted,
                   yield, fake.ui);
    EXPECT_EQ(quoted.lines, (Result{"with blank.bin(0x0000): spaced"}))
        << "a quoted name keeps its blank; a.bin is not in the current directory";

    test::RecordingLog elsewhere;
    ExtractStrings(dir / "a.bin", "/nowhere", pattern, elsewhere, yield, fake.ui);
    EXPECT_EQ(elsewhere.lines, (Result{dir / "a.bin" + "(0x0002): word"}))
        << "a name outside the directory is shown in full";
}

TEST(ExtractStrings, CancelStopsTheScanAndKeepsItsLines) {
    test::TempDir dir;
    dir.Write("a.bin", std::string("\0one1\0two2\0", 11));
    dir.Write("b.bin", "three");
    CompiledRegex pattern = Compiled(kDefaultExtractPattern);
    test::RecordingLog log;
    CountingYield yield(3); // the file, its first match, then the second match
    test::FakeUi fake;
    ExtractSummary summary =
        ExtractStrings(dir / "*.bin", dir.path().string(), pattern, log, yield, fake.ui);
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(log.lines, (Result{"a.bin(0x0001): one1"}));
    ASSERT_EQ(fake.beeper.beeps.size(), 1u);
    EXPECT_EQ(fake.beeper.beeps[0], kDefaultBeep);
    ASSERT_EQ(fake.status.messages.size(), 1u);
    EXPECT_EQ(fake.status.messages[0].text, "Operation cancelled!");
}

// "\(a\)b*\1" needs one backtrack to match "aba" and four to fail on "abbb": held to three it
// gives up there, which ends that file with what was listed before, and the next file is
// scanned.
TEST(ExtractStrings, GivingUpEndsTheFileAndIsReported) {
    test::TempDir dir;
    dir.Write("a.bin", std::string("\0aba\0abbb\0aba", 13));
    dir.Write("b.bin", std::string("\0aba", 4));
    CompiledRegex pattern = Compiled("\\(a\\)b*\\1");
    pattern.maxBacktracks = 3;
    test::RecordingLog log;
    CountingYield yield;
    test::FakeUi fake;
    ExtractSummary summary =
        ExtractStrings(dir / "*.bin", dir.path().string(), pattern, log, yield, fake.ui);
    EXPECT_EQ(log.lines, (Result{"a.bin(0x0001): aba", "b.bin(0x0001): aba"}));
    EXPECT_EQ(summary.filesScanned, 2);
    EXPECT_EQ(summary.gaveUp, 1);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Extract Strings gave up in 'a.bin' at offset 0x0005:\n"
                                           "the regular expression ran out of backtracking space");
    EXPECT_EQ(fake.messages.shown[0].style & MB_ICONMASK, MB_ICONSTOP);
}

// Every offset of a block takes its attempts' backtracks from one budget: a pattern that
// backtracks at every offset gives up there, however cheap each attempt is on its own.
TEST(ExtractStrings, TheOffsetsOfABlockShareOneBacktrackBudget) {
    const std::string line = std::string(60, 'a') + "c\n";
    CompiledRegex pattern = Compiled("\\(a*\\)\\(a*\\)\\(a*\\)\\3\\2\\1cc");
    pattern.searchBacktracks = 200000; // a few attempts' worth; each alone stays far below
    test::RecordingLog log;
    CountingYield yield;
    test::FakeUi fake;
    const std::string text = line + line + line; // the source only looks at it
    CMemorySource source(text);
    bool gaveUp = false;
    EXPECT_TRUE(ExtractFromFile("f.bin", source, pattern, log, yield, fake.ui, &gaveUp));
    EXPECT_TRUE(gaveUp);
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_NE(fake.messages.shown[0].text.find("gave up in 'f.bin' at offset 0x"), std::string::npos);

}

TEST(ExtractStrings, NestedLoopsOverLongRunsEnd) {
    // Plain backtracking would try 2^100 ways of sharing the run at its first offset.
    std::string run(100, 'a');
    EXPECT_EQ(Extract(run + "cab", "\\(a*\\)*b"), Result{"f.bin(0x0065): ab"});
}

TEST(ExtractStrings, ARequiredByteBeyondTheFirstBlockIsWaitedFor) {
    // No z in the first filling: the offsets before it are skipped, but not those of the last
    // 1 KB, whose attempts see the next block.
    std::string file = std::string(kExtractBufferSize - 1, 'b') + "az";
    EXPECT_EQ(Extract(file, "[ab]?z"), Result{"f.bin(0x83ff): az"});
    EXPECT_EQ(Extract(file + std::string(100, 'b'), "[ab]?q"), Result{});
}

TEST(ExtractStrings, PatternErrors) {
    CompiledRegex pattern;
    EXPECT_EQ(CompileExtractPattern("[a", pattern), kRegexInvalid);
    EXPECT_EQ(CompileErrorText(kRegexInvalid), "Invalid regular expression");
    EXPECT_EQ(CompileExtractPattern("\\(a", pattern), kRegexUnmatchedOpen);
}

} // namespace
} // namespace tn
