// The load beside the window: its head, scan and copy give what the whole load gives, in
// pieces of any size; the start shown ends at a line end; a cancel and a failed read end it.
#include "core/editor/text_file_stream.h"

#include "core/files/file_errors.h"
#include "core/files/readable_file.h"

#include "support/fake_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

namespace tn {
namespace {

using test::FakeUi;
using test::TempDir;

class StringSink final : public ITextSink {
public:
    void Begin(std::uint64_t length) override { begun = length; }
    void Append(std::string_view piece) override { text.append(piece); }
    std::uint64_t begun = 0;
    std::string text;
};

struct Loaded {
    bool loads = false;
    std::string buffer;
    FileFormat format = kFormatInvalid;
    std::vector<std::string> questions;
};

// The file as the whole load reads it, with `answer` to any question.
Loaded LoadWhole(const std::string& name, int answer) {
    FakeUi fake;
    fake.messages.answers = {answer, answer};
    Loaded loaded;
    loaded.loads = LoadTextFile(fake.ui, name, kNoLoadLimit, loaded.buffer, loaded.format);
    for (const auto& shown : fake.messages.shown)
        loaded.questions.push_back(shown.text);
    return loaded;
}

// The same through the head, the scan, the question and the copy, in pieces of `piece` bytes.
Loaded LoadStreamed(const std::string& name, int answer, std::size_t piece,
                    std::string& preview) {
    FakeUi fake;
    fake.messages.answers = {answer, answer};
    Loaded loaded;
    TextFileHead head;
    if (ReadTextFileHead(fake.ui, name, kNoLoadLimit, 16, head)) {
        preview = head.preview;
        StreamControl control;
        control.size = head.size;
        control.pieceBytes = piece;
        StreamScan scan;
        EXPECT_EQ(ScanTextFile(name, control, scan), StreamOutcome::done);
        if (!AsksAboutTerminators(scan) ||
            fake.ui.messages.ShowMessage(
                "Invalid line terminators in the file:\n" + name + "\nOpen it anyway?",
                MB_YESNO | MB_ICONQUESTION) == IDYES) {
            StringSink sink;
            int error = 0;
            loaded.format = LoadedFormat(scan);
            control.size = scan.size;
            loaded.loads = CopyTextFile(name, loaded.format, BufferFormLength(scan), control,
                                        sink, error) == StreamOutcome::done;
            EXPECT_EQ(sink.begun, sink.text.size()) << "the length told is the length given";
            loaded.buffer = sink.text;
        }
    }
    for (const auto& shown : fake.messages.shown)
        loaded.questions.push_back(shown.text);
    if (!loaded.loads)
        loaded = Loaded{false, "", kFormatInvalid, loaded.questions};
    return loaded;
}

TEST(TextFileStream, GivesWhatTheWholeLoadGivesInPiecesOfAnySize) {
    const struct {
        const char* title;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"no line end", "abc"},
        {"dos", "one\r\ntwo\r\nthree"},
        {"unix", "a\nbb\n\nc"},
        {"unix ending in LF", "a\nbb\n"},
        {"mac", "a\rbb\r\rc\r"},
        {"CR LF then LF", "one\r\ntwo\nthree"},
        {"LF then CR LF", "one\ntwo\r\nthree"},
        {"mac then CR LF", "a\rb\r\n"},
        {"unix with a stray CR at the end", "a\nb\nc\r"},
        {"control character", "ab\x01\ncd\n"},
        {"long unix", std::string(40, 'x') + "\n" + std::string(40, 'y') + "\nz"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string name = dir.Write("file.txt", c.bytes);
        for (int answer : {IDYES, IDNO}) {
            const Loaded whole = LoadWhole(name, answer);
            for (std::size_t piece : {1, 2, 3, 7, 1 << 20}) {
                SCOPED_TRACE(std::string(c.title) + (answer == IDYES ? ", yes" : ", no") +
                             ", pieces of " + std::to_string(piece));
                std::string preview;
                const Loaded streamed = LoadStreamed(name, answer, piece, preview);
                EXPECT_EQ(streamed.loads, whole.loads);
                EXPECT_EQ(streamed.buffer, whole.buffer);
                EXPECT_EQ(streamed.questions, whole.questions);
                if (whole.loads) {
                    EXPECT_EQ(streamed.format, whole.format);
                }
            }
        }
    }
}

TEST(TextFileStream, TheStartShownEndsAtALineEndInBufferForm) {
    // The head reads 256 bytes at least, for the control-character check.
    const std::string a250(250, 'a'), a255(255, 'a');
    const struct {
        const char* title;
        std::string bytes;
        std::string preview;
    } cases[] = {
        {"unix: up to the last LF", a250 + "\nline two\nline three\n", a250 + "\r\n"},
        {"dos: never half a pair", a250 + "\r\nline\r\n two\r\n", a250 + "\r\n"},
        {"mac: a CR that ends the bytes read stays out", a250 + "\rline\rx", a250 + "\r\n"},
        {"no line end but the last byte read", a255 + "\r\nzz", a255},
        {"no line end: a whole character", a255 + "\xc3\xa9zz", a255},
        {"no line end: a whole character of three bytes", std::string(254, 'a') + "\xe2\x82\xac",
         std::string(254, 'a')},
        {"no line end: characters that fit stay", std::string(254, 'a') + "\xc3\xa9zz",
         std::string(254, 'a') + "\xc3\xa9"},
        {"a short file whole", "ab\ncd", "ab\r\ncd"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        FakeUi fake;
        TextFileHead head;
        ASSERT_TRUE(ReadTextFileHead(fake.ui, dir.Write("f", c.bytes), kNoLoadLimit, 16, head));
        EXPECT_EQ(head.preview, c.preview);
        EXPECT_EQ(head.size, c.bytes.size());
    }
}

TEST(TextFileStream, ACancelOrAFailedReadEndsAPass) {
    TempDir dir;
    const std::string name = dir.Write("f", std::string(1000, 'x') + "\n");
    std::atomic<bool> cancel = false;
    int passes = 0;
    StreamControl control;
    control.size = 1001;
    control.pieceBytes = 100;
    control.cancel = &cancel;
    control.progress = [&](std::uint64_t passed) {
        ++passes;
        if (passed >= 300)
            cancel = true;
    };
    StreamScan scan;
    EXPECT_EQ(ScanTextFile(name, control, scan), StreamOutcome::cancelled);
    StringSink sink;
    int error = 0;
    cancel = false;
    EXPECT_EQ(CopyTextFile(name, kFormatUnix, 1002, control, sink, error),
              StreamOutcome::cancelled);
    EXPECT_EQ(sink.text.size(), 300u) << "no piece after the cancel";
    EXPECT_GT(passes, 0);

    control.cancel = nullptr;
    const std::string missing = dir / "missing";
    EXPECT_EQ(ScanTextFile(missing, control, scan), StreamOutcome::readFailed);
    EXPECT_EQ(StreamErrorCause(scan.error), CFileException::fileNotFound);
    EXPECT_EQ(CopyTextFile(missing, kFormatUnix, 0, control, sink, error),
              StreamOutcome::readFailed);
    EXPECT_EQ(StreamErrorCause(error), CFileException::fileNotFound);
    EXPECT_EQ(StreamErrorCause(kNotARegularFile), CFileException::accessDenied);

    FakeUi fake;
    TextFileHead head;
    EXPECT_FALSE(ReadTextFileHead(fake.ui, missing, kNoLoadLimit, 16, head));
    EXPECT_FALSE(ReadTextFileHead(fake.ui, name, 1000, 16, head)) << "larger than the limit";
    EXPECT_EQ(fake.messages.shown.size(), 2u);
}

} // namespace
} // namespace tn
