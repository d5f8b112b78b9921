// Record files: counts, seeking, the moving buffer, large files and write-back.
#include "core/viewer/fixed_record_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tn {
namespace {

using test::TempDir;

// Bytes whose value tells their offset (modulo 251, so records differ from each other).
std::string PatternBytes(std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

std::string ReadCurrent(CRecordFile& file, int size = 64) {
    std::string buffer(static_cast<std::size_t>(size), '\0');
    int count = file.ReadRecord(buffer.data(), size);
    return buffer.substr(0, static_cast<std::size_t>(count));
}

TEST(FixedRecordFile, CountsAPartialLastRecord) {
    TempDir dir;
    struct Case {
        std::size_t length;
        std::int64_t records;
    } cases[] = {{0, 0}, {1, 1}, {16, 1}, {20, 2}, {32, 2}, {33, 3}};
    for (const Case& c : cases) {
        std::string name = dir.Write("f" + std::to_string(c.length), PatternBytes(c.length));
        CFixedRecordFile file(16);
        ASSERT_TRUE(file.Open(name, RecordOpenMode::read, nullptr));
        EXPECT_EQ(file.GetRecordCount(), c.records) << c.length;
        EXPECT_EQ(file.GetFileLength(), static_cast<std::int64_t>(c.length));
    }
}

TEST(FixedRecordFile, ReadsRecordsInOrderWithAShortLast) {
    TempDir dir;
    std::string bytes = PatternBytes(20);
    CFixedRecordFile file(16);
    ASSERT_TRUE(file.Open(dir.Write("f", bytes), RecordOpenMode::read, nullptr));
    EXPECT_EQ(ReadCurrent(file), bytes.substr(0, 16));
    EXPECT_EQ(ReadCurrent(file), bytes.substr(16));
    EXPECT_EQ(ReadCurrent(file), "");
    EXPECT_EQ(file.GetCurrentRecord(), 3);
}

TEST(FixedRecordFile, SeekResults) {
    TempDir dir;
    std::string bytes = PatternBytes(40);
    CFixedRecordFile file(16);
    ASSERT_TRUE(file.Open(dir.Write("f", bytes), RecordOpenMode::read, nullptr));
    EXPECT_EQ(file.SeekRecord(1), 1);
    EXPECT_EQ(file.SeekRecord(-1), -2);
    EXPECT_EQ(file.SeekRecord(4), -1);
    EXPECT_EQ(file.GetCurrentRecord(), 1) << "a refused seek moves nothing";
    EXPECT_EQ(ReadCurrent(file), bytes.substr(16, 16));

    EXPECT_EQ(file.SeekRecord(file.GetRecordCount()), 3) << "the record count is allowed";
    EXPECT_EQ(ReadCurrent(file), "");
    EXPECT_EQ(file.PrevRecord(), 3);
    EXPECT_EQ(file.SeekRecord(0), 0);
    EXPECT_EQ(file.NextRecord(), 1);
    EXPECT_EQ(ReadCurrent(file), bytes.substr(16, 16));
    EXPECT_EQ(file.SeekRecord(INT64_MAX), -1);
}

TEST(FixedRecordFile, ReadingBackwardsRefillsOnlyBeforeTheBufferStart) {
    TempDir dir;
    std::string bytes = PatternBytes(8000);
    CFixedRecordFile file(16);
    ASSERT_TRUE(file.Open(dir.Write("f", bytes), RecordOpenMode::read, nullptr));
    ASSERT_EQ(file.SeekRecord(300), 300);
    EXPECT_EQ(ReadCurrent(file), bytes.substr(4800, 16));
    EXPECT_EQ(file.GetBufferStart(), 4800);

    std::vector<std::int64_t> fillStarts;
    std::int64_t fills = file.GetFillCount();
    for (std::int64_t record = 300; record >= 0; --record) {
        ASSERT_EQ(file.SeekRecord(record), record);
        ASSERT_EQ(ReadCurrent(file), bytes.substr(static_cast<std::size_t>(record) * 16, 16));
        if (file.GetFillCount() != fills) {
            fills = file.GetFillCount();
            fillStarts.push_back(file.GetBufferStart());
        }
    }
    // Record 300 itself lies in the buffer; 299 is before its start, so the buffer is
    // refilled from 2048 bytes before it, and so on down to the file's start.
    EXPECT_EQ(fillStarts, (std::vector<std::int64_t>{4784 - 2048, 2720 - 2048, 0}));
}

// A jump leaves the buffer where it was until the next read; jumping back into or to the
// start of that old buffer must still read from the file's right place.
TEST(FixedRecordFile, FarJumpForwardThenBackWithoutARead) {
    TempDir dir;
    const std::string bytes = PatternBytes(200000);
    struct Case {
        std::int64_t first, far, back;
    } cases[] = {
        {0, 10000, 0},     // back to the old buffer's start
        {0, 10000, 1},     // back inside the old buffer
        {0, 10000, 255},   // the old buffer's last whole record
        {300, 12000, 300}, // a buffer that does not start at the file's start
        {300, 12000, 173}, // before that buffer's start
        {5000, 10, 5000},  // a far jump backwards, then forward again
    };
    for (const Case& c : cases) {
        CFixedRecordFile file(16);
        ASSERT_TRUE(file.Open(dir.Write("f", bytes), RecordOpenMode::read, nullptr));
        ASSERT_EQ(file.SeekRecord(c.first), c.first);
        ASSERT_EQ(ReadCurrent(file), bytes.substr(static_cast<std::size_t>(c.first) * 16, 16));
        ASSERT_EQ(file.SeekRecord(c.far), c.far);
        ASSERT_EQ(file.SeekRecord(c.back), c.back);
        EXPECT_EQ(ReadCurrent(file), bytes.substr(static_cast<std::size_t>(c.back) * 16, 16))
            << c.first << " " << c.far << " " << c.back;
        EXPECT_EQ(ReadCurrent(file), bytes.substr(static_cast<std::size_t>(c.back + 1) * 16, 16));
    }
}

TEST(FixedRecordFile, RecordsOfAnySizeStayWholeAcrossTheBuffer) {
    TempDir dir;
    std::string bytes = PatternBytes(10000);
    CFixedRecordFile file(24);
    ASSERT_TRUE(file.Open(dir.Write("f", bytes), RecordOpenMode::read, nullptr));
    for (std::int64_t record = 0; record < file.GetRecordCount(); ++record)
        ASSERT_EQ(ReadCurrent(file), bytes.substr(static_cast<std::size_t>(record) * 24, 24))
            << record;
    for (std::int64_t record = file.GetRecordCount() - 1; record >= 0; --record) {
        ASSERT_EQ(file.SeekRecord(record), record);
        ASSERT_EQ(ReadCurrent(file), bytes.substr(static_cast<std::size_t>(record) * 24, 24))
            << record;
    }
}

TEST(FixedRecordFile, ASmallCallerBufferGetsTheRecordStartOnly) {
    TempDir dir;
    std::string bytes = PatternBytes(32);
    CFixedRecordFile file(16);
    ASSERT_TRUE(file.Open(dir.Write("f", bytes), RecordOpenMode::read, nullptr));
    EXPECT_EQ(ReadCurrent(file, 4), bytes.substr(0, 4));
    EXPECT_EQ(ReadCurrent(file), bytes.substr(16, 16)) << "the next record is still whole";
}

TEST(FixedRecordFile, OffsetsBeyondFourGigabytes) {
    TempDir dir;
    std::string name = dir / "sparse";
    const std::int64_t length = (std::int64_t{5} << 30) + 5;
    { std::ofstream create(name, std::ios::binary); }
    std::filesystem::resize_file(name, static_cast<std::uintmax_t>(length));
    {
        std::fstream out(name, std::ios::binary | std::ios::in | std::ios::out);
        out.seekp(length - 5);
        out.write("tail!", 5);
    }
    CFixedRecordFile file(16);
    ASSERT_TRUE(file.Open(name, RecordOpenMode::read, nullptr));
    EXPECT_EQ(file.GetRecordCount(), (length + 15) / 16);
    std::int64_t last = file.GetRecordCount() - 1;
    ASSERT_EQ(file.SeekRecord(last), last);
    EXPECT_EQ(ReadCurrent(file), "tail!");
    ASSERT_EQ(file.SeekRecord(last - 1), last - 1);
    EXPECT_EQ(ReadCurrent(file), std::string(16, '\0'));
}

TEST(FixedRecordFile, OpenFailuresGiveTheCause) {
    TempDir dir;
    CFixedRecordFile file(16);
    CFileException error(CFileException::none, "");
    EXPECT_FALSE(file.Open(dir / "missing", RecordOpenMode::read, &error));
    EXPECT_EQ(error.cause, CFileException::fileNotFound);
    EXPECT_EQ(error.fileName, dir / "missing");
    EXPECT_FALSE(file.Open(dir.path().string(), RecordOpenMode::read, &error));
    EXPECT_EQ(error.cause, CFileException::accessDenied);
    EXPECT_FALSE(file.IsOpen());
}

TEST(FixedRecordFile, ReadingAClosedFileThrows) {
    CFixedRecordFile file(16);
    char buffer[16];
    EXPECT_THROW(file.ReadRecord(buffer, 16), CFileException);
}

// A record file that changes the bytes it has read, as an editing subclass would.
class CUppercaseRecordFile final : public CFixedRecordFile {
public:
    CUppercaseRecordFile() : CFixedRecordFile(16) {}
    void UppercaseFirstByteOfRecord(std::int64_t record) {
        SeekRecord(record);
        char buffer[16];
        ReadRecord(buffer, 16);
        SeekRecord(record);
        *WritableReadPointer() = static_cast<char>(buffer[0] - 'a' + 'A');
        SetModified(true);
    }
};

TEST(RecordFile, AModifiedBufferIsWrittenBackBeforeItIsReplacedAndOnClose) {
    TempDir dir;
    std::string name = dir.Write("f", std::string(5000, 'a'));
    CUppercaseRecordFile file;
    ASSERT_TRUE(file.Open(name, RecordOpenMode::readWrite, nullptr));
    file.UppercaseFirstByteOfRecord(1);
    file.UppercaseFirstByteOfRecord(300); // replaces the buffer
    file.Close();
    std::string bytes = test::ReadFileBytes(name);
    EXPECT_EQ(bytes[16], 'A');
    EXPECT_EQ(bytes[4800], 'A');
    EXPECT_EQ(bytes.size(), 5000u);
}

} // namespace
} // namespace tn
