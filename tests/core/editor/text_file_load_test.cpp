// Loading text files: the questions, the terminator conventions and the conversion to CR LF.
#include "core/editor/text_file.h"

#include "support/fake_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace tn {
namespace {

using test::FakeUi;
using test::TempDir;

struct LoadCase {
    const char* title;
    std::string bytes;
    int answer; // the answer to a question, 0 when none is expected
    const char* question;
    bool loads;
    std::string buffer;
    FileFormat format;
};

std::string InvalidQuestion(const std::string& name) {
    return "Invalid line terminators in the file:\n" + name + "\nOpen it anyway?";
}

std::string ControlQuestion(const std::string& name, const char* hex) {
    return std::string("Non-ANSI character (0x") + hex + ") in the file:\n" + name +
           "\nOpen it anyway?";
}

TEST(LoadTextFile, CasesOfTerminatorsAndControlCharacters) {
    const LoadCase cases[] = {
        {"empty", "", 0, nullptr, true, "", kFormatUnix}, // no line end: LF
        {"abc, yes", "abc", IDYES, "invalid", true, "abc", kFormatUnix},
        {"abc, no", "abc", IDNO, "invalid", false, "", kFormatDos},
        {"only CR LF", "\r\n", 0, nullptr, true, "\r\n", kFormatDos},
        {"Ctrl+Z last of 10", "abcdefghi\x1a", IDYES, "invalid", true, "abcdefghi\x1a",
         kFormatUnix},
        {"Ctrl+Z at 5, no",
         "abcde\x1a"
         "fg\r\n",
         IDNO, "control 1a", false, "", kFormatDos},
        {"Ctrl+Z at 5, yes",
         "abcde\x1a"
         "fg\r\n",
         IDYES, "control 1a", true,
         "abcde\x1a"
         "fg\r\n",
         kFormatDos},
        {"NUL byte", std::string("a\0b\r\n", 5), IDNO, "control 0", false, "", kFormatDos},
        {"CR LF then LF", "one\r\ntwo\nthree", 0, nullptr, true, "one\r\ntwo\nthree", kFormatDos},
        {"LF then CR LF", "one\ntwo\r\nthree", IDYES, "invalid", true, "one\ntwo\r\nthree",
         kFormatDos},
        {"unix", "a\nbb\n\nc", 0, nullptr, true, "a\r\nbb\r\n\r\nc", kFormatUnix},
        {"mac", "a\rbb\r\rc\r", 0, nullptr, true, "a\r\nbb\r\n\r\nc\r\n", kFormatMac},
        {"unix with a stray CR", "a\nb\rc\n", IDNO, "invalid", false, "", kFormatDos},
        {"mac with an LF later", "a\rb\nc\r", IDNO, "invalid", false, "", kFormatDos},
        {"mac then CR LF", "a\rb\r\n", IDNO, "invalid", false, "", kFormatDos},
        {"high bytes", "caf\xc3\xa9\n\xe9t\xff\n", 0, nullptr, true, "caf\xc3\xa9\r\n\xe9t\xff\r\n",
         kFormatUnix},
    };
    TempDir dir;
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.title);
        std::string name = dir.Write("file.txt", c.bytes);
        FakeUi fake;
        if (c.answer)
            fake.messages.answers.push_back(c.answer);
        std::string buffer = "left over";
        FileFormat format = kFormatInvalid;
        EXPECT_EQ(LoadTextFile(fake.ui, name, kNoLoadLimit, buffer, format), c.loads);
        if (c.question) {
            ASSERT_EQ(fake.messages.shown.size(), 1u);
            std::string question = c.question;
            std::string expected = question == "invalid"      ? InvalidQuestion(name)
                                   : question == "control 1a" ? ControlQuestion(name, "1a")
                                                              : ControlQuestion(name, "0");
            EXPECT_EQ(fake.messages.shown[0].text, expected);
            EXPECT_EQ(fake.messages.shown[0].style, MB_YESNO | MB_ICONQUESTION);
        } else {
            EXPECT_TRUE(fake.messages.shown.empty());
        }
        if (c.loads) {
            EXPECT_EQ(buffer, c.buffer);
            EXPECT_EQ(format, c.format);
        }
    }
}

TEST(LoadTextFile, ControlCheckLooksAtTheFirst256Bytes) {
    TempDir dir;
    std::string late(300, 'x');
    late[256] = '\x01';
    late += "\r\n";
    std::string early = late;
    early[255] = '\x02';
    for (const auto& [bytes, questioned] : {std::pair{late, false}, std::pair{early, true}}) {
        FakeUi fake;
        std::string buffer;
        FileFormat format;
        EXPECT_TRUE(LoadTextFile(fake.ui, dir.Write("f", bytes), kNoLoadLimit, buffer, format));
        EXPECT_EQ(fake.messages.shown.size(), questioned ? 1u : 0u);
    }
}

// The white-space controls 9 to 13 are the only ones below 32 that pass; the check covers the
// first 256 bytes, or all but the last byte of a shorter file.
TEST(LoadTextFile, ControlCheckEdges) {
    struct Case {
        std::size_t length;
        std::size_t at;
        char byte;
        const char* question; // the hex of the control question, or none
    } cases[] = {
        {300, 10, '\x08', "8"},     {300, 10, '\x09', nullptr},  {300, 10, '\x0b', nullptr},
        {300, 10, '\x0c', nullptr}, {300, 10, '\x0d', nullptr},  {300, 10, '\x0e', "e"},
        {300, 10, '\x1f', "1f"},    {300, 10, '\x7f', nullptr},  {256, 255, '\x01', "1"},
        {257, 255, '\x01', "1"},    {257, 256, '\x01', nullptr}, {255, 254, '\x01', nullptr},
        {255, 253, '\x01', "1"},    {2, 0, '\x01', "1"},         {1, 0, '\x01', nullptr},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + " at " + std::to_string(c.at) + " byte " +
                     std::to_string(static_cast<int>(c.byte)));
        // One CR LF line first when there is room, so that no terminator question comes.
        std::string bytes(c.length, 'x');
        if (c.length > 8 && c.at > 4)
            bytes.replace(0, 2, "\r\n");
        bytes[c.at] = c.byte;
        const std::string name = dir.Write("f", bytes);
        FakeUi fake;
        fake.messages.answers.push_back(IDNO);
        std::string buffer;
        FileFormat format;
        const bool loaded = LoadTextFile(fake.ui, name, kNoLoadLimit, buffer, format);
        if (!c.question) {
            // A file too short for a CR LF line is asked about its terminators only.
            for (const auto& shown : fake.messages.shown)
                EXPECT_EQ(shown.text, InvalidQuestion(name));
            EXPECT_EQ(loaded, fake.messages.shown.empty());
            continue;
        }
        EXPECT_FALSE(loaded);
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, ControlQuestion(name, c.question));
    }
}

TEST(LoadTextFile, AThousandLineUnixFileGrowsByAThousandBytes) {
    TempDir dir;
    std::string bytes;
    for (int n = 0; n < 1000; ++n)
        bytes += "line " + std::to_string(n) + "\n";
    std::string name = dir.Write("unix.c", bytes);
    FakeUi fake;
    std::string buffer;
    FileFormat format;
    ASSERT_TRUE(LoadTextFile(fake.ui, name, kNoLoadLimit, buffer, format));
    EXPECT_EQ(format, kFormatUnix);
    EXPECT_EQ(buffer.size(), bytes.size() + 1000);
    EXPECT_EQ(ConvertFromBufferForm(buffer, kFormatUnix), bytes);
}

// A large file is read in pieces of 1 MiB: a terminator pair, a lone terminator or a stray
// one on either side of a piece's edge is seen as in one piece.
TEST(LoadTextFile, TerminatorsAtTheEdgesOfThePiecesReadAtATime) {
    constexpr std::size_t kPiece = 1 << 20;
    const std::string fill(kPiece - 1, 'x');
    const struct {
        const char* title;
        std::string bytes;
        bool asked;
        FileFormat format;
        std::string buffer;
    } cases[] = {
        {"CR LF across the edge", fill + "\r\nend", false, kFormatDos, fill + "\r\nend"},
        {"lone CR at the edge", fill + "\rend\r", false, kFormatMac, fill + "\r\nend\r\n"},
        {"lone CR ending the file", fill + "\r", false, kFormatMac, fill + "\r\n"},
        {"CR LF in the next piece after a lone CR", fill + "\rend\r\n", true, kFormatDos,
         fill + "\rend\r\n"},
        {"Unix with a CR two pieces on", "a\n" + fill + fill + "\r", true, kFormatDos,
         "a\n" + fill + fill + "\r"},
        {"Unix over three pieces", "a\n" + fill + "\n" + fill + "\n", false, kFormatUnix,
         "a\r\n" + fill + "\r\n" + fill + "\r\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const std::string name = dir.Write("big.txt", c.bytes);
        FakeUi fake;
        fake.messages.answers.push_back(IDYES);
        std::string buffer;
        FileFormat format = kFormatInvalid;
        ASSERT_TRUE(LoadTextFile(fake.ui, name, kNoLoadLimit, buffer, format));
        EXPECT_EQ(fake.messages.shown.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(format, c.format);
        EXPECT_TRUE(buffer == c.buffer) << buffer.size() << " bytes, not " << c.buffer.size();
    }
}

TEST(LoadTextFile, LimitGivesNotEnoughMemory) {
    TempDir dir;
    std::string name = dir.Write("big", "0123456\n8\n"); // 10 bytes, 12 converted
    for (std::uint64_t limit : {9u, 11u, 12u}) {
        FakeUi fake;
        std::string buffer;
        FileFormat format;
        EXPECT_FALSE(LoadTextFile(fake.ui, name, limit, buffer, format)) << limit;
        ASSERT_EQ(fake.messages.shown.size(), 1u);
        EXPECT_EQ(fake.messages.shown[0].text, "Not enough memory to edit file:\n" + name);
        EXPECT_EQ(fake.messages.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
    }
    FakeUi fake;
    std::string buffer;
    FileFormat format;
    EXPECT_TRUE(LoadTextFile(fake.ui, name, 13, buffer, format));
}

TEST(LoadTextFile, FileErrorsAreReported) {
    TempDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
    const struct {
        std::string name;
        const char* cause;
    } cases[] = {
        {dir / "missing.c", "The file could not be located"},
        {dir.path().string(), "Access denied to this file"},
        {dir / "no/such/dir/x.c", "The file could not be located"},
        {dir / "fifo", "Access denied to this file"}, // refused, never waited on
    };
    for (const auto& c : cases) {
        FakeUi fake;
        std::string buffer;
        FileFormat format;
        EXPECT_FALSE(LoadTextFile(fake.ui, c.name, kNoLoadLimit, buffer, format));
        ASSERT_EQ(fake.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(fake.messages.shown[0].text, "Error accessing '" + c.name + "'\n" + c.cause);
        EXPECT_EQ(fake.beeper.beeps, std::vector<unsigned>{MB_ICONHAND});
    }
}

TEST(DetectFileFormat, CountsTheLoneTerminators) {
    const struct {
        std::string bytes;
        FileFormat format;
        std::uint64_t breaks;
    } cases[] = {
        {"abc", kFormatNone, 0},       {"a\nb\nc\n", kFormatUnix, 3}, {"\r\r", kFormatMac, 2},
        {"x\r\n\r", kFormatDos, 0},    {"\n\r", kFormatInvalid, 0},   {"\r\n", kFormatDos, 0},
        {"\r\r\n", kFormatInvalid, 0},
    };
    for (const auto& c : cases) {
        std::uint64_t breaks = 99;
        EXPECT_EQ(DetectFileFormat(c.bytes, breaks), c.format) << ::testing::PrintToString(c.bytes);
        EXPECT_EQ(breaks, c.breaks);
    }
}

TEST(ConvertFromBufferForm, EachCrWithItsLfBecomesOneTerminator) {
    std::string text = "a\r\nb\rc\nd\r\n";
    EXPECT_EQ(ConvertFromBufferForm(text, kFormatDos), text);
    EXPECT_EQ(ConvertFromBufferForm(text, kFormatUnix), "a\nb\nc\nd\n");
    EXPECT_EQ(ConvertFromBufferForm(text, kFormatMac), "a\rb\rc\nd\r");
}

} // namespace
} // namespace tn
