// A file's stamp and what a window does when another program changed or deleted its file.
#include "core/editor/disk_state.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>

namespace tn {
namespace {

using test::TempDir;

// Sets the modification time, so that a rewrite within the same clock tick still shows.
void SetModified(const std::string& path, long seconds) {
    const timeval times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(::utimes(path.c_str(), times), 0);
}

TEST(DiskState, EveryKindOfChangeShowsInTheStamp) {
    TempDir dir;
    const std::string path = dir.Write("a.c", "one");
    SetModified(path, 1000);
    const FileStamp known = StampOf(path);
    ASSERT_TRUE(known.exists);
    EXPECT_EQ(CompareStamps(known, StampOf(path)), DiskChange::none);

    SetModified(path, 2000); // touched
    EXPECT_EQ(CompareStamps(known, StampOf(path)), DiskChange::changed);
    dir.Write("a.c", "two"); // rewritten, same size
    SetModified(path, 1000);
    const FileStamp rewritten = StampOf(path);
    EXPECT_EQ(rewritten.size, 3u);
    // Written through a new file renamed over it, with the old time: another inode.
    const std::string other = dir.Write("b.c", "one");
    SetModified(other, 1000);
    std::filesystem::rename(other, path);
    EXPECT_EQ(CompareStamps(rewritten, StampOf(path)), DiskChange::changed);
    dir.Write("a.c", "longer"); // grown
    EXPECT_EQ(CompareStamps(known, StampOf(path)), DiskChange::changed);

    std::filesystem::remove(path);
    EXPECT_FALSE(StampOf(path).exists);
    EXPECT_EQ(CompareStamps(known, StampOf(path)), DiskChange::deleted);
    EXPECT_EQ(CompareStamps(FileStamp{}, StampOf(path)), DiskChange::none) << "never existed";
    dir.Write("a.c", "back");
    EXPECT_EQ(CompareStamps(known, StampOf(path)), DiskChange::changed) << "made again";
    EXPECT_FALSE(StampOf("").exists);
}

TEST(DiskState, ActionsByChangeAndModifiedState) {
    const struct {
        DiskChange change;
        bool modified;
        DiskAction action;
    } cases[] = {
        {DiskChange::none, false, DiskAction::nothing},
        {DiskChange::none, true, DiskAction::nothing},
        {DiskChange::changed, false, DiskAction::reload},
        {DiskChange::changed, true, DiskAction::askReload},
        {DiskChange::deleted, false, DiskAction::tellDeleted},
        {DiskChange::deleted, true, DiskAction::tellDeleted},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionForChange(c.change, c.modified), c.action)
            << static_cast<int>(c.change) << " " << c.modified;
}

// A rewrite within the same second, to the same size and in place, shows in the nanoseconds.
TEST(DiskState, ChangesWithinOneSecondShowInTheNanoseconds) {
    TempDir dir;
    const std::string path = dir.Write("a.c", "one");
    const timespec first[2] = {{1000, 100}, {1000, 100}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), first, 0), 0);
    const FileStamp known = StampOf(path);
    EXPECT_EQ(known.modifiedNs, std::int64_t{1000} * 1000000000 + 100);
    const timespec second[2] = {{1000, 200}, {1000, 200}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), second, 0), 0);
    EXPECT_EQ(CompareStamps(known, StampOf(path)), DiskChange::changed);
}

} // namespace
} // namespace tn
