// Session folders: what a running program keeps, what a program that died leaves to recover,
// and what a clean end leaves (nothing).
#include "core/recovery/recovery_folder.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace tn {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

std::size_t EntriesIn(const fs::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(folder))
        ++count;
    return count;
}

TEST(RecoveryFolder, ACleanEndLeavesTheFolderEmpty) {
    TempDir dir;
    const std::string root = (dir.path() / "state/tarnel/recovery").string();
    CRecoverySession session;
    ASSERT_TRUE(session.Open(root));
    const std::string a = session.NewKey(), b = session.NewKey();
    EXPECT_NE(a, b);
    EXPECT_TRUE(session.Write(a, {"/a.c", false, kFormatDos, 0, "one"}));
    EXPECT_TRUE(session.Write(a, {"/a.c", false, kFormatDos, 0, "one two"})); // replaced
    EXPECT_TRUE(session.Write(b, {"File1", true, kFormatDos, 0, "new"}));
    EXPECT_EQ(EntriesIn(session.Folder()), 3u) << "two copies and the lock";
    EXPECT_TRUE(FindRecoverable(root, "").empty()) << "a running program's copies are its own";
    session.Remove(b);
    session.Close();
    EXPECT_EQ(EntriesIn(root), 0u);
    EXPECT_FALSE(session.Write(a, {"/a.c", false, kFormatDos, 0, "late"}));
}

TEST(RecoveryFolder, AProgramThatDiedLeavesItsCopiesToTheNext) {
    TempDir dir;
    const std::string root = (dir.path() / "recovery").string();
    std::string deadFolder;
    {
        // The lock goes with the process's file; the object going without Close stands for
        // a program that was killed.
        auto dead = std::make_unique<CRecoverySession>();
        ASSERT_TRUE(dead->Open(root));
        ASSERT_TRUE(dead->Write(dead->NewKey(), {"/z.c", false, kFormatUnix, 4, "zz\r\nz"}));
        ASSERT_TRUE(dead->Write(dead->NewKey(), {"/a.c", false, kFormatDos, 0, "aa"}));
        std::ofstream(fs::path(dead->Folder()) / "doc9.tnr") << "Tarnel recovery 1\ncut";
        deadFolder = dead->Folder();
    }
    CRecoverySession next;
    ASSERT_TRUE(next.Open(root));
    EXPECT_NE(next.Folder(), deadFolder);
    ASSERT_TRUE(next.Write(next.NewKey(), {"/mine.c", false, kFormatDos, 0, "mine"}));
    std::vector<RecoverableDocument> found = FindRecoverable(root, next.Folder());
    ASSERT_EQ(found.size(), 2u) << "the cut copy is no record";
    EXPECT_EQ(found[0].record.name, "/a.c") << "by name";
    EXPECT_EQ(found[1].record, (RecoveryRecord{"/z.c", false, kFormatUnix, 4, "zz\r\nz"}));
    DiscardRecoverable(found[0]);
    EXPECT_EQ(FindRecoverable(root, next.Folder()).size(), 1u);
    fs::remove(fs::path(deadFolder) / "doc9.tnr");
    DiscardRecoverable(found[1]);
    EXPECT_FALSE(fs::exists(deadFolder)) << "nothing left to recover there";
    EXPECT_TRUE(FindRecoverable(root, next.Folder()).empty());
    next.Close();
    EXPECT_EQ(EntriesIn(root), 0u);
}

TEST(RecoveryFolder, NoRootNoSession) {
    CRecoverySession session;
    EXPECT_FALSE(session.Open(""));
    EXPECT_FALSE(session.IsOpen());
    EXPECT_TRUE(FindRecoverable("", "").empty());
    EXPECT_TRUE(FindRecoverable("/nonexistent/tarnel/recovery", "").empty());
}

} // namespace
} // namespace tn
