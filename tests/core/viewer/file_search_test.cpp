// The file view's Find: byte strings in hexadecimal, patterns within lines, pieces of the file
// joined at their cuts, the line of a match, a cancel, and a sparse 5 GB file.
#include "core/viewer/file_search.h"

#include "core/platform/file_exception.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace tn {
namespace {

CompiledRegex Compiled(const std::string& pattern) {
    CompiledRegex re;
    EXPECT_EQ(CompileRegex(pattern, re), kRegexOk) << pattern;
    BuildFirstByteMap(re);
    return re;
}

class CountingYield final : public IYieldHook {
public:
    bool Yield() override { return ++calls < cancelAt; }
    void Reading(const std::string& name) override { reading = name; }
    int calls = 0;
    int cancelAt = 1 << 30;
    std::string reading;
};

TEST(FileSearch, HexByteStringsArePairsOfDigits) {
    std::string bytes;
    EXPECT_TRUE(ParseHexBytes("1F 8b08", bytes));
    EXPECT_EQ(bytes, "\x1f\x8b\x08");
    for (const char* bad : {"", " ", "1", "1 F", "GG", "1F8"})
        EXPECT_FALSE(ParseHexBytes(bad, bytes)) << bad;
}

TEST(FileSearch, FindsTheFirstMatchAfterTheStartWithItsLine) {
    test::TempDir dir;
    const std::string path = dir.Write("f.txt", "alpha\nbeta 42\ngamma 7\n");
    CNoYield none;
    CompiledRegex digits = Compiled("[0-9]+");
    const FileMatch first = CFileSearch(digits).Search(path, 0, 0, none);
    EXPECT_TRUE(first.found);
    EXPECT_EQ(first.offset, 11u);
    EXPECT_EQ(first.length, 2u);
    EXPECT_EQ(first.line, 1u);
    // From the caret (past the first match, on line 1): the next one.
    const FileMatch next = CFileSearch(digits).Search(path, 13, 1, none);
    EXPECT_EQ(next.offset, 20u);
    EXPECT_EQ(next.line, 2u);
    EXPECT_FALSE(CFileSearch(digits).Search(path, 21, 2, none).found);
    // A pattern anchored at line starts, and bytes.
    CompiledRegex gamma = Compiled("^gam");
    EXPECT_EQ(CFileSearch(gamma).Search(path, 0, 0, none).offset, 14u);
    EXPECT_EQ(CFileSearch(std::string("a\nb")).Search(path, 0, 0, none).offset, 4u);
    EXPECT_THROW(CFileSearch(digits).Search(dir / "missing", 0, 0, none), CFileException);
}

TEST(FileSearch, MatchesAcrossTheCutOfTwoPiecesAreFound) {
    test::TempDir dir;
    const std::size_t cut = CFileSearch::kPieceBytes;
    std::string text(cut + 100, 'x');
    text[cut - 10] = '\n';
    text.replace(cut - 3, 6, "NEEDLE"); // three bytes on each side of the cut
    const std::string path = dir.Write("cut.bin", text);
    CountingYield yield;
    const FileMatch bytes = CFileSearch(std::string("NEEDLE")).Search(path, 0, 0, yield);
    EXPECT_EQ(bytes.offset, cut - 3);
    CompiledRegex re = Compiled("NE+DLE");
    const FileMatch pattern = CFileSearch(re).Search(path, 0, 0, yield);
    EXPECT_EQ(pattern.offset, cut - 3);
    EXPECT_EQ(pattern.line, 1u);
    EXPECT_EQ(yield.reading, path);
}

// The file is read in parts much smaller than a piece: a match astride the end of a read, a
// line that spans several reads, and the line of the match counted over all of them.
TEST(FileSearch, MatchesAndTheirLinesAreExactAtTheEndsOfReads) {
    const std::size_t read = CFileSearch::kReadBytes;
    // Short lines, then one line longer than two reads, then short lines again.
    std::string base;
    for (int i = 0; base.size() < read; ++i)
        base += "line " + std::to_string(i) + (i % 7 ? " text\n" : "\n");
    base += std::string(2 * read + 11, 'y') + "\n";
    while (base.size() < 4 * read)
        base += "more\n";
    const struct {
        const char* name;
        std::size_t at;
    } cases[] = {
        {"astride the first read's end", read - 3},
        {"the first byte of a read", read},
        {"inside the long line, astride a read's end", 2 * read - 2},
        {"after the long line", 3 * read + 100},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        std::string text = base;
        text.replace(c.at, 6, "NEEDLE");
        const std::string path = dir.Write("reads.txt", text);
        const auto lineOf = static_cast<std::uint64_t>(
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(c.at), '\n'));
        CNoYield none;
        CompiledRegex re = Compiled("NE+DLE");
        for (const FileMatch& found : {CFileSearch(std::string("NEEDLE")).Search(path, 0, 0, none),
                                       CFileSearch(re).Search(path, 0, 0, none)}) {
            EXPECT_TRUE(found.found) << c.name;
            EXPECT_EQ(found.offset, c.at) << c.name;
            EXPECT_EQ(found.line, lineOf) << c.name;
        }
    }
}

// A string whose first byte fills the text: every place is a candidate until the one match.
TEST(FileSearch, AStringWhoseFirstByteIsEverywhereIsStillFound) {
    test::TempDir dir;
    std::string text(CFileSearch::kReadBytes + 500, 'a');
    text.replace(text.size() - 40, 4, "aaab");
    text.replace(100, 1, "\n");
    const std::string path = dir.Write("dense.bin", text);
    CNoYield none;
    const FileMatch found = CFileSearch(std::string("aab")).Search(path, 0, 0, none);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.offset, text.size() - 39);
    EXPECT_EQ(found.line, 1u);
    EXPECT_FALSE(CFileSearch(std::string("aac")).Search(path, 0, 0, none).found);
}

TEST(FileSearch, ACancelEndsTheSearchWithNothingFound) {
    test::TempDir dir;
    std::string text(3 * CFileSearch::kPieceBytes, 'x');
    text += "late";
    const std::string path = dir.Write("long.bin", text);
    CountingYield yield;
    yield.cancelAt = 2;
    EXPECT_FALSE(CFileSearch(std::string("late")).Search(path, 0, 0, yield).found);
    EXPECT_EQ(yield.calls, 2);
}

TEST(FileSearch, ASparseFiveGigabyteFileIsSearchedToItsEnd) {
    test::TempDir dir;
    const std::string path = dir / "sparse.bin";
    const std::uint64_t size = std::uint64_t{5} << 30;
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(size)), 0);
    const char tail[] = "\nthe needle\n";
    const std::uint64_t at = size - 64;
    ASSERT_EQ(::pwrite(fd, tail, sizeof tail - 1, static_cast<off_t>(at)),
              static_cast<ssize_t>(sizeof tail - 1));
    ::close(fd);
    CountingYield yield;
    std::string bytes;
    ASSERT_TRUE(ParseHexBytes("6E 65 65 64 6C 65", bytes)); // "needle"
    const FileMatch found = CFileSearch(bytes).Search(path, 0, 0, yield);
    ASSERT_TRUE(found.found);
    EXPECT_EQ(found.offset, at + 5);
    EXPECT_EQ(found.line, 1u);
    EXPECT_GT(yield.calls, 1000) << "read a piece at a time";
    CompiledRegex re = Compiled("ne+dle");
    EXPECT_EQ(CFileSearch(re).Search(path, 0, 0, yield).offset, at + 5);
}

} // namespace
} // namespace tn
