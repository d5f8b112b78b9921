// CSearchFile: text-mode reading line by line, long lines in parts.
#include "core/platform/file_exception.h"
#include "core/search/search_file.h"
#include "support/device_node.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace tn {
namespace {

// Each line's text as the search is given it, with its line number.
using Numbered = std::vector<std::pair<std::int64_t, std::string>>;

std::vector<std::string> Lines(const std::string& content) {
    test::TempDir dir;
    CSearchFile file;
    file.Open(dir.Write("f", content));
    std::vector<std::string> lines;
    LinePart part;
    while (file.NextPart(part)) {
        EXPECT_TRUE(part.newLine && part.lineEnd);
        EXPECT_EQ(part.head, part.text.substr(0, CSearchFile::kHeadBytes));
        lines.emplace_back(part.text);
    }
    file.Close();
    return lines;
}

using List = std::vector<std::string>;

TEST(SearchFile, LinesOfText) {
    const struct {
        const char* name;
        std::string content;
        List lines;
    } cases[] = {
        {"empty file", "", {}},
        {"lines", "a\nbc\n", {"a", "bc"}},
        {"CR LF read as LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone CR kept", "a\rb\n\r", {"a\rb", "\r"}},
        {"CR CR LF", "a\r\r\nb", {"a\r", "b"}},
        {"last line without LF", "a\nlast", {"a", "last"}},
        {"empty lines", "\n\n", {"", ""}},
        // However long, a line is one line.
        {"254 bytes", std::string(254, 'z') + "\nq\n", {std::string(254, 'z'), "q"}},
        {"255 bytes", std::string(255, 'y') + "\nq", {std::string(255, 'y'), "q"}},
        {"256 bytes", std::string(256, 'x') + "\n", {std::string(256, 'x')}},
        {"300 bytes, CR LF", std::string(300, 'w') + "\r\nq\r\n", {std::string(300, 'w'), "q"}},
        {"100000 bytes", std::string(100000, 'v') + "\nq\n", {std::string(100000, 'v'), "q"}},
        {"NUL bytes", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.content), c.lines) << c.name;
}

TEST(SearchFile, CrLfAcrossReadChunks) {
    // The reads are 64 KB; put CR LF pairs and lone CRs across the boundaries.
    for (std::size_t at : {65535u, 65536u, 65534u, 131071u}) {
        std::string content(at, 'a');
        for (std::size_t i = 100; i < at; i += 100)
            content[i] = '\n';
        content += "\r\nb\rc\r\n";
        std::string joined;
        for (const std::string& line : Lines(content))
            joined += line + "\n";
        std::string expected = content.substr(0, at) + "\nb\rc\n";
        EXPECT_EQ(joined, expected) << at;
    }
}

std::size_t FindX(const void*, std::string_view text) {
    std::size_t at = text.find('x');
    return at == std::string_view::npos ? text.size() : at;
}

// Skipping the lines without a candidate counts them as reading them one by one would, over
// lines of every length around the read chunks, with CR LF and lone CRs.
TEST(SearchFile, SkippedLinesAreCounted) {
    std::mt19937 random(11);
    test::TempDir dir;
    for (int round = 0; round < 42; ++round) {
        std::string content;
        // Lines that end exactly where each read chunk ends, and a candidate after them; then
        // lines as long as a block of the line count, which puts an LF at the same place in
        // every block.
        if (round >= 40)
            content = std::string(3 * CSearchFile::kChunkBytes, 'a') + "x\n";
        const std::size_t every = round == 40 ? 64 : 32;
        for (std::size_t at = every - 1; round >= 40 && at < content.size(); at += every)
            content[at] = '\n';
        std::uniform_int_distribution<int> shortLine(0, 80), longLine(200, 900),
            hugeLine(60000, 200000);
        while (round < 40 && content.size() < 400000) {
            int kind = static_cast<int>(random() % 40);
            int length = kind == 0  ? hugeLine(random)
                         : kind < 6 ? longLine(random)
                                    : shortLine(random);
            for (int i = 0; i < length; ++i)
                content += random() % 700 == 0 ? 'x' : random() % 50 == 0 ? '\r' : 'a';
            content += random() % 4 == 0 ? "\r\n" : "\n";
        }
        std::string name = dir.Write("f", content);
        Numbered expected, skipping;
        CSearchFile file;
        file.Open(name);
        LinePart part;
        for (std::int64_t line = 1; file.NextPart(part); ++line)
            if (part.text.find('x') != std::string_view::npos)
                expected.emplace_back(line, part.text);
        file.Open(name);
        std::int64_t line = 0;
        while (file.NextCandidatePart(FindX, nullptr, part, line)) {
            ASSERT_TRUE(part.newLine && part.lineEnd);
            ASSERT_EQ(part.text[part.candidate], 'x');
            skipping.emplace_back(++line, part.text);
        }
        ASSERT_EQ(skipping, expected) << round;
    }
}

// A line longer than a whole line comes in overlapping parts whose start positions cover
// it exactly once, each after one byte of what precedes it; the parts before the one that
// holds a candidate are skipped, and the lines after it keep their numbers.
TEST(SearchFile, ALineTooLongToBeSearchedWholeComesInParts) {
    constexpr std::size_t kLong = 2 * CSearchFile::kWholeLineBytes + 12345;
    std::string content = "first\n";
    for (std::size_t i = 0; i < kLong; ++i)
        content += static_cast<char>('a' + i % 23);
    const std::size_t x = 6 + CSearchFile::kWholeLineBytes + 100; // past the first part
    content[x] = 'x';
    content += "\nx last\n";
    test::TempDir dir;
    const std::string name = dir.Write("f", content);
    CSearchFile file;
    file.Open(name);
    LinePart part;
    ASSERT_TRUE(file.NextPart(part));
    EXPECT_EQ(part.text, "first");
    std::size_t covered = 6; // the next offset of the file a part must start at
    int parts = 0;
    while (file.NextPart(part) && !part.lineEnd) {
        EXPECT_EQ(part.newLine, parts++ == 0);
        ASSERT_EQ(part.text.size(), part.from + CSearchFile::kWholeLineBytes);
        EXPECT_EQ(part.starts, CSearchFile::kPartStep);
        EXPECT_EQ(part.text,
                  std::string_view(content).substr(covered - part.from, part.text.size()));
        EXPECT_EQ(part.head, std::string_view(content).substr(6, CSearchFile::kHeadBytes));
        covered += part.starts;
    }
    EXPECT_EQ(parts, 2);
    EXPECT_FALSE(part.newLine);
    EXPECT_EQ(part.from, 1u);
    EXPECT_EQ(part.text, std::string_view(content).substr(covered - 1, 6 + kLong - covered + 1));
    ASSERT_TRUE(file.NextPart(part));
    EXPECT_EQ(part.text, "x last");

    file.Open(name);
    std::int64_t line = 0;
    ASSERT_TRUE(file.NextCandidatePart(FindX, nullptr, part, line));
    EXPECT_EQ(line, 2); // the first line skipped, the long one counted when it was skipped into
    EXPECT_FALSE(part.newLine);
    EXPECT_FALSE(part.lineEnd);
    ASSERT_LT(part.candidate, part.text.size());
    ASSERT_LE(part.candidate, x);
    EXPECT_EQ(part.text[part.candidate], 'x');
    EXPECT_EQ(part.text, std::string_view(content).substr(x - part.candidate, part.text.size()));
    EXPECT_EQ(part.head, std::string_view(content).substr(6, CSearchFile::kHeadBytes));
    ASSERT_TRUE(file.NextCandidatePart(FindX, nullptr, part, line));
    EXPECT_TRUE(part.newLine);
    EXPECT_EQ(part.text, "x last");
    EXPECT_EQ(line, 2); // the caller counts a part that begins a line
}

// The cause an opening failure gives, or -1 when the name opened.
int OpenCause(const std::string& name, bool knownRegular = false) {
    CSearchFile file;
    try {
        file.Open(name, knownRegular);
        return -1;
    } catch (const CFileException& error) {
        EXPECT_EQ(error.fileName, name);
        return error.cause;
    }
}

TEST(SearchFile, EachOpeningFailureGivesItsOwnCause) {
    test::TempDir dir;
    dir.Write("plain", "x\n");
    dir.Write("locked", "x\n");
    chmod((dir / "locked").c_str(), 0);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
    std::filesystem::create_symlink("loop2", dir.path() / "loop1");
    std::filesystem::create_symlink("loop1", dir.path() / "loop2");
    std::filesystem::create_symlink("gone", dir.path() / "dangling");
    std::filesystem::create_symlink("plain", dir.path() / "link");
    // A device node of the test's own; without the right to make one, its case is passed over.
    const bool device = test::MakeNullDeviceNode(dir / "null");
    const struct {
        std::string name;
        int cause;
    } cases[] = {
        {dir / "plain", -1},
        {dir / "link", -1},
        {dir / "missing", CFileException::fileNotFound},
        {dir / "dangling", CFileException::fileNotFound},
        {dir / "plain/x", CFileException::badPath},
        {dir.path().string(), CFileException::notRegularFile},
        // Neither a FIFO nobody writes nor a device is opened, let alone waited on.
        {dir / "fifo", CFileException::notRegularFile},
        {dir / "null", CFileException::notRegularFile},
        {dir / "loop1", CFileException::linkLoop},
    };
    // A name listed as a regular file is opened at once and checked after: what took its
    // place since is refused the same.
    for (const auto& c : cases)
        for (bool listed : {false, true})
            if (device || c.name != dir / "null") {
                EXPECT_EQ(OpenCause(c.name, listed), c.cause) << c.name << " " << listed;
            }
    std::string locked = dir / "locked";
    EXPECT_EQ(test::RunUnprivileged([&] { return std::to_string(OpenCause(locked)); }),
              std::to_string(CFileException::accessDenied));
}

TEST(SearchFile, ClosingTwiceIsAnInvalidHandle) {
    test::TempDir dir;
    CSearchFile file;
    file.Open(dir.Write("f", "x\n"));
    file.Close();
    EXPECT_THROW(file.Close(), CFileException);
}

} // namespace
} // namespace tn
