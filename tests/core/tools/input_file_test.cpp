// Reading files: open failures with their causes, reading, seeking and length.
#include "core/tools/input_file.h"

#include "core/platform/file_exception.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tn {
namespace {

TEST(InputFile, OpenFailuresGiveTheirCause) {
    test::TempDir dir;
    CInputFile file;
    int cause = -1;
    EXPECT_FALSE(file.Open(dir / "missing", &cause));
    EXPECT_EQ(cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(dir / "missing/below", &cause));
    EXPECT_EQ(cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(dir.path().string(), &cause));
    EXPECT_EQ(cause, CFileException::accessDenied) << "a directory is no file";
    EXPECT_FALSE(file.IsOpen());
    EXPECT_THROW(file.Read(nullptr, 0), CFileException);
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
    EXPECT_FALSE(file.Open(dir / "fifo", &cause)) << "a FIFO nobody writes is not waited on";
    EXPECT_EQ(cause, CFileException::accessDenied);
    EXPECT_FALSE(file.Open(dir / "fifo", &cause, true));
    EXPECT_EQ(cause, CFileException::accessDenied);
}

TEST(InputFile, ReadsSeeksAndMeasures) {
    test::TempDir dir;
    CInputFile file;
    ASSERT_TRUE(file.Open(dir.Write("f", "0123456789")));
    EXPECT_EQ(file.GetLength(), 10);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "0123");
    EXPECT_EQ(file.GetLength(), 10) << "measuring keeps the position";
    EXPECT_EQ(file.Read(buffer, 16), 6u);
    EXPECT_EQ(std::string(buffer, 6), "456789");
    EXPECT_EQ(file.Read(buffer, 16), 0u);
    file.Seek(8);
    EXPECT_EQ(file.Read(buffer, 16), 2u);
    EXPECT_EQ(file.GetPosition(), 10);
    EXPECT_THROW(file.Seek(-1), CFileException);
}

} // namespace
} // namespace tn
