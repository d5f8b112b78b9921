// CSearchFile: text-mode reading in pieces of at most 255 bytes.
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

std::vector<std::string> Pieces(const std::string& content) {
    test::TempDir dir;
    CSearchFile file;
    file.Open(dir.Write("f", content));
    std::vector<std::string> pieces;
    char buffer[256];
    while (std::size_t count = file.ReadPiece(buffer, sizeof buffer))
        pieces.emplace_back(buffer, count);
    file.Close();
    return pieces;
}

using List = std::vector<std::string>;

TEST(SearchFile, PiecesOfText) {
    const std::string line300(300, 'x');
    const std::string line255(255, 'y');
    const std::string line254(254, 'z');
    const struct {
        const char* name;
        std::string content;
        List pieces;
    } cases[] = {
        {"empty file", "", {}},
        {"lines", "a\nbc\n", {"a\n", "bc\n"}},
        {"CR LF read as LF", "a\r\nb\r\n", {"a\n", "b\n"}},
        {"lone CR kept", "a\rb\n\r", {"a\rb\n", "\r\n"}},
        {"CR CR LF", "a\r\r\nb", {"a\r\n", "b\n"}},
        {"last line without LF gets one", "a\nlast", {"a\n", "last\n"}},
        {"empty lines", "\n\n", {"\n", "\n"}},
        {"a 300-byte line",
         line300 + "\nq\n",
         {std::string(255, 'x'), std::string(45, 'x') + "\n", "q\n"}},
        {"a 255-byte line", line255 + "\n", {line255, "\n"}},
        {"a 254-byte line", line254 + "\n", {line254 + "\n"}},
        {"a 255-byte end", line255, {line255}},
        {"NUL bytes", std::string("a\0b\n", 4), {std::string("a\0b\n", 4)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Pieces(c.content), c.pieces) << c.name;
}

TEST(SearchFile, CrLfAcrossReadChunks) {
    // The reads are 64 KB; put CR LF pairs and lone CRs across the boundaries.
    for (std::size_t at : {65535u, 65536u, 65534u, 131071u}) {
        std::string content(at, 'a');
        for (std::size_t i = 100; i < at; i += 100)
            content[i] = '\n';
        content += "\r\nb\rc\r\n";
        std::string joined;
        for (const std::string& piece : Pieces(content))
            joined += piece;
        std::string expected = content.substr(0, at) + "\nb\rc\n";
        EXPECT_EQ(joined, expected) << at;
    }
}

std::size_t FindX(const void*, std::string_view text) {
    std::size_t at = text.find('x');
    return at == std::string_view::npos ? text.size() : at;
}

// Skipping the pieces without a candidate counts them as reading them one by one would, over
// lines of every length around a piece and the read chunks, with CR LF and lone CRs.
TEST(SearchFile, SkippedPiecesAreCountedAsLines) {
    std::mt19937 random(11);
    test::TempDir dir;
    for (int round = 0; round < 41; ++round) {
        std::string content;
        // Lines that end exactly where each read chunk ends, and a candidate after them.
        if (round == 40)
            content = std::string(3 * CSearchFile::kChunkBytes, 'a') + "x\n";
        for (std::size_t at = 63; round == 40 && at < content.size(); at += 64)
            content[at] = '\n';
        std::uniform_int_distribution<int> shortLine(0, 80), longLine(200, 900);
        while (round < 40 && content.size() < 200000) {
            int length = random() % 8 == 0 ? longLine(random) : shortLine(random);
            for (int i = 0; i < length; ++i)
                content += random() % 700 == 0 ? 'x' : random() % 50 == 0 ? '\r' : 'a';
            content += random() % 4 == 0 ? "\r\n" : "\n";
        }
        std::string name = dir.Write("f", content);
        std::vector<std::pair<std::int64_t, std::string>> expected, skipping;
        CSearchFile file;
        file.Open(name);
        std::string_view piece;
        for (std::int64_t line = 1; file.NextPiece(piece); ++line)
            if (piece.find('x') != std::string_view::npos)
                expected.emplace_back(line, piece);
        file.Open(name);
        std::int64_t line = 0;
        while (file.NextCandidatePiece(FindX, nullptr, piece, line))
            skipping.emplace_back(++line, piece);
        ASSERT_EQ(skipping, expected) << round;
    }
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
