// The safe writer's own cases: in-place fallback, long names, owners, refused renames.
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/files/safe_file_writer.h"

#include "support/dir_entries.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

namespace fs = std::filesystem;
using test::DirectoryEntries;
using test::FakeUi;
using test::ReadFileBytes;
using test::TempDir;

TEST(SafeFileWriter, DevicesAreWrittenInPlaceOnlyWithTheFallback) {
    FakeUi ui;
    EXPECT_TRUE(WriteStringToFile(ui.ui, "/dev/null", "x"));
    EXPECT_TRUE(ui.messages.shown.empty());
    CSafeFileWriter silent("/dev/null");
    EXPECT_FALSE(silent.Open());
    EXPECT_EQ(silent.FailureCause(), CFileException::accessDenied);
    EXPECT_FALSE(WriteFileReplacing("/dev/null", "x"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    // A FIFO that nobody reads is refused at once, never waited on.
    TempDir dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    FakeUi refused;
    EXPECT_FALSE(WriteStringToFile(refused.ui, fifo, "x"));
    ASSERT_EQ(refused.messages.shown.size(), 1u);
    EXPECT_EQ(refused.messages.shown[0].text,
              "Error accessing '" + fifo + "'\n" + FileErrorText(CFileException::accessDenied));
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// The temporary file's name grows from the target's; a name near the limit still saves.
TEST(SafeFileWriter, NamesNearTheLengthLimitAreReplaced) {
    TempDir dir;
    for (std::size_t length : {1u, 240u, 250u, 255u}) {
        const std::string component(length, 'n');
        const std::string path = dir / component;
        FakeUi ui;
        EXPECT_TRUE(WriteFileReplacing(path, "first")) << length;
        EXPECT_TRUE(WriteStringToFile(ui.ui, path, "second")) << length;
        EXPECT_EQ(ReadFileBytes(path), "second");
        EXPECT_EQ(DirectoryEntries(dir.path()), std::set<std::string>{component});
        fs::remove(path);
    }
}

TEST(SafeFileWriter, ReplacementKeepsOwnerAndMode) {
    if (geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs a superuser";
    TempDir dir;
    const std::string path = dir.Write("theirs.ini", "old");
    ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
    // Write permission for others, so that the superuser may replace it (the permission class
    // that applies to this process decides).
    ASSERT_EQ(chmod(path.c_str(), 0646), 0);
    ASSERT_TRUE(WriteFileReplacing(path, "new"));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0646u);
    EXPECT_EQ(ReadFileBytes(path), "new");
}

// In a sticky directory only the owner of a file may rename over it; a writable file of
// another user is then written in place by WriteStringToFile and left alone otherwise.
TEST(SafeFileWriter, RefusedRenameFallsBackOnlyWhereAllowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "a file of another user needs a superuser to make";
    TempDir dir;
    test::OpenToEveryone(dir.path().string());
    fs::create_directory(dir.path() / "shared");
    ASSERT_EQ(chmod((dir.path() / "shared").c_str(), 01777), 0);
    const std::string kept = dir.Write("shared/kept.txt", "old");
    const std::string open = dir.Write("shared/open.txt", "old");
    ASSERT_EQ(chmod(kept.c_str(), 0666), 0);
    ASSERT_EQ(chmod(open.c_str(), 0666), 0);
    std::string result = test::RunUnprivileged([&] {
        FakeUi ui;
        std::string out = WriteFileReplacing(kept, "new") ? "replaced" : "refused";
        out += WriteStringToFile(ui.ui, open, "new") ? "|in place" : "|not in place";
        return out + "|" + std::to_string(ui.messages.shown.size());
    });
    EXPECT_EQ(result, "refused|in place|0");
    EXPECT_EQ(ReadFileBytes(kept), "old");
    EXPECT_EQ(ReadFileBytes(open), "new");
    EXPECT_EQ(DirectoryEntries(dir.path() / "shared"),
              (std::set<std::string>{"kept.txt", "open.txt"}));
}

} // namespace
} // namespace tn
