// The safe writer's own cases: in-place fallback, long names, owners, refused renames.
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/files/safe_file_writer.h"

#include "support/current_dir_test.h"
#include "support/device_node.h"
#include "support/dir_entries.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/file.h>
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
    TempDir dir;
    // The device is a node of this test's own, so that a writer that renamed over it would
    // lose only the node.
    const std::string device = dir / "null";
    if (test::MakeNullDeviceNode(device)) {
        FakeUi ui;
        EXPECT_TRUE(WriteStringToFile(ui.ui, device, "x"));
        EXPECT_TRUE(ui.messages.shown.empty());
        CSafeFileWriter silent(device);
        EXPECT_FALSE(silent.Open());
        EXPECT_EQ(silent.FailureCause(), CFileException::accessDenied);
        EXPECT_FALSE(WriteFileReplacing(device, "x"));
        EXPECT_TRUE(fs::is_character_file(device));
        EXPECT_EQ(DirectoryEntries(dir.path()), std::set<std::string>{"null"});
    }

    // A FIFO that nobody reads is refused at once, never waited on.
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

TEST(SafeFileWriter, NewFileModeIsTheDefaultLessTheUmask) {
    TempDir dir;
    for (mode_t mask : {mode_t{022}, mode_t{077}, mode_t{0}}) {
        const mode_t previous = umask(mask);
        const std::string path = dir / ("new" + std::to_string(mask));
        const bool written = WriteFileReplacing(path, "x");
        umask(previous);
        ASSERT_TRUE(written) << mask;
        struct stat st {};
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask) << mask;
    }
}

// Writes of every size, some of them exactly the internal buffer, that together pass it
// several times, arrive whole and in order.
TEST(SafeFileWriter, ManyWritesPastTheBufferKeepEveryByte) {
    TempDir dir;
    const std::string path = dir / "big.bin";
    std::string expected;
    CSafeFileWriter writer(path);
    ASSERT_TRUE(writer.Open());
    const std::size_t sizes[] = {1, 4095, 1 << 20, 7, (1 << 20) - 1, 2, 300000, (1 << 20) + 1, 0};
    for (int round = 0; round < 3; ++round)
        for (std::size_t size : sizes) {
            std::string chunk(size, '\0');
            for (std::size_t i = 0; i < size; ++i)
                chunk[i] = static_cast<char>((expected.size() + i) * 7 % 251);
            expected += chunk;
            ASSERT_TRUE(writer.Write(chunk));
        }
    ASSERT_TRUE(writer.Commit());
    EXPECT_TRUE(ReadFileBytes(path) == expected);
}

class SafeFileWriterLinks : public test::CurrentDirTest {};

// A link's relative target is read from the link's own directory, wherever the writer runs.
TEST_F(SafeFileWriterLinks, RelativeLinkTargetIsFollowedFromTheLinksDirectory) {
    fs::create_directories(dir_.path() / "a");
    fs::create_directories(dir_.path() / "b");
    fs::create_directories(dir_.path() / "elsewhere");
    const std::string real = dir_.Write("b/real.txt", "old");
    fs::create_symlink("../b/real.txt", dir_.path() / "a" / "link");
    // Decoys that a target resolved from the wrong directory would hit.
    dir_.Write("b/link", "decoy");
    fs::current_path(dir_.path() / "elsewhere");
    for (const std::string& name : {dir_ / "a/link", std::string("../a/link")}) {
        CSafeFileWriter writer(name);
        ASSERT_TRUE(writer.Open()) << name;
        EXPECT_EQ(fs::weakly_canonical(writer.Target()), fs::canonical(real)) << name;
        ASSERT_TRUE(writer.Write("new " + name) && writer.Commit()) << name;
        EXPECT_EQ(ReadFileBytes(real), "new " + name);
        EXPECT_TRUE(fs::is_symlink(dir_.path() / "a" / "link"));
    }
    EXPECT_EQ(ReadFileBytes(dir_ / "b/link"), "decoy");
}

void MakeOld(const std::string& path) {
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// Saves and copies that were killed leave their temporary files; the next save into the same
// folder removes them, and only them: not a fresh one, not one a running writer holds, not a
// name of another form, not a link.
TEST(SafeFileWriter, NextSaveRemovesTheLeftoversOfKilledSaves) {
    TempDir dir;
    const std::string path = dir.Write("doc.c", "old");
    const std::string killed = dir.Write(".doc.c.tn123456", "partial");
    const std::string killedShort = dir.Write(".doc.c.tn7", "partial");
    const std::string fresh = dir.Write(".doc.c.tn42", "being made");
    const std::string held = dir.Write(".doc.c.tn999", "being written");
    // Another file's, the short form of a long name's, and a killed copy's go too.
    const std::string other = dir.Write(".doc.h.tn5", "another file's");
    const std::string shortForm = dir.Write(".tn77", "a long name's");
    const std::string copy = dir.Write(".x.c.tn-aB3dE9", "a copy's");
    const std::string notOurs = dir.Write(".doc.c.tnx1", "not a temporary name");
    const std::string tooLong = dir.Write(".doc.c.tn1234567", "not a temporary name");
    const std::string notHidden = dir.Write("doc.c.tn12", "not a temporary name");
    const std::string shortCopy = dir.Write(".x.c.tn-aB3", "not a temporary name");
    for (const std::string& name :
         {killed, killedShort, held, other, shortForm, copy, notOurs, tooLong, notHidden, shortCopy})
        MakeOld(name);
    // A link of a leftover's name is not followed, nor removed.
    std::filesystem::create_symlink(killed, dir / ".link.c.tn4");
    int holder = open(held.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);

    ASSERT_TRUE(WriteFileReplacing(path, "new"));
    close(holder);

    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(DirectoryEntries(dir.path()),
              (std::set<std::string>{"doc.c", ".doc.c.tn42", ".doc.c.tn999", ".doc.c.tnx1",
                                     ".doc.c.tn1234567", "doc.c.tn12", ".x.c.tn-aB3",
                                     ".link.c.tn4"}));
}

} // namespace
} // namespace tn
