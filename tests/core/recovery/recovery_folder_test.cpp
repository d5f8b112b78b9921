// Session folders: what a running program keeps, what a program that died leaves to recover,
// and what a clean end leaves (nothing).
#include "core/recovery/recovery_folder.h"

#include "core/platform/file_exception.h"
#include "core/editor/edit_window_limits.h"
#include "core/files/file_errors.h"
#include "core/recovery/recovery_notices.h"

#include "support/dir_entries.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

namespace fs = std::filesystem;
using test::DirectoryEntries;
using test::ReadFileBytes;
using test::TempDir;

// A folder left by a program that died: a session folder with copies and an unlocked lock.
std::string DeadSession(const std::string& root, const std::string& name,
                        const std::vector<std::pair<std::string, std::string>>& files) {
    const fs::path folder = fs::path(root) / name;
    fs::create_directories(folder);
    std::ofstream(folder / "lock") << "";
    for (const auto& [file, bytes] : files)
        std::ofstream(folder / file, std::ios::binary) << bytes;
    return folder.string();
}

std::string Record(const std::string& name, const std::string& text = "text") {
    return EncodeRecoveryRecord({name, false, kFormatDos, 0, text});
}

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
    EXPECT_TRUE(FindRecoverable(root, "").documents.empty()) << "a running program's copies are its own";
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
    RecoveryScan scan = FindRecoverable(root, next.Folder());
    std::vector<RecoverableDocument>& found = scan.documents;
    ASSERT_EQ(found.size(), 2u) << "the cut copy is no record";
    // It is set aside, named once, and kept.
    EXPECT_EQ(scan.setAside, std::vector<std::string>{deadFolder + "/doc9.tnr.bad"});
    EXPECT_EQ(found[0].record.name, "/a.c") << "by name";
    EXPECT_EQ(found[1].record, (RecoveryRecord{"/z.c", false, kFormatUnix, 4, "zz\r\nz"}));
    DiscardRecoverable(found[0]);
    const RecoveryScan again = FindRecoverable(root, next.Folder());
    EXPECT_EQ(again.documents.size(), 1u);
    EXPECT_TRUE(again.setAside.empty());
    fs::remove(fs::path(deadFolder) / "doc9.tnr.bad");
    DiscardRecoverable(found[1]);
    EXPECT_FALSE(fs::exists(deadFolder)) << "nothing left to recover there";
    EXPECT_TRUE(FindRecoverable(root, next.Folder()).documents.empty());
    next.Close();
    EXPECT_EQ(EntriesIn(root), 0u);
}

// A copy that cannot be a record (a huge file, a cut one, a hostile name) is set aside without
// being read, and the others are still offered.
TEST(RecoveryFolder, BadCopiesAreSetAsideAndTheOthersOffered) {
    TempDir dir;
    const std::string root = dir / "recovery";
    const std::string folder =
        DeadSession(root, "session-1-0",
                    {{"good.tnr", Record("/good.c")},
                     {"cut.tnr", Record("/cut.c").substr(0, 40)},
                     {"relative.tnr", Record("../../x")},
                     {"zeros.tnr", ""},
                     {"notes.txt", "not a copy"}});
    // Larger than memory: were it read whole, the scan would fail.
    ASSERT_EQ(truncate((folder + "/zeros.tnr").c_str(), std::int64_t{64} << 30), 0);
    // A whole header, then more than it says; and one whose text is too large for a window.
    std::ofstream(folder + "/longer.tnr") << Record("/longer.c");
    ASSERT_EQ(truncate((folder + "/longer.tnr").c_str(), std::int64_t{64} << 30), 0);
    const std::uint64_t length = kEditWindowLimit + kMaxRecordHeader;
    const std::string header = "Tarnel recovery 1\nname=/big.c\nuntitled=0\nformat=0\ncaret=0\n"
                               "length=" + std::to_string(length) + "\n\n";
    std::ofstream(folder + "/big.tnr") << header;
    ASSERT_EQ(truncate((folder + "/big.tnr").c_str(), static_cast<off_t>(header.size() + length)),
              0);
    const RecoveryScan scan = FindRecoverable(root, "");
    ASSERT_EQ(scan.documents.size(), 1u);
    EXPECT_EQ(scan.documents[0].record.name, "/good.c");
    EXPECT_EQ(scan.setAside, (std::vector<std::string>{folder + "/big.tnr.bad",
                                                       folder + "/cut.tnr.bad",
                                                       folder + "/longer.tnr.bad",
                                                       folder + "/relative.tnr.bad",
                                                       folder + "/zeros.tnr.bad"}));
    for (const char* name : {"big.tnr", "longer.tnr", "zeros.tnr"})
        fs::remove(folder + "/" + name + ".bad");
    EXPECT_EQ(DirectoryEntries(folder),
              (std::set<std::string>{"good.tnr", "cut.tnr.bad", "relative.tnr.bad", "notes.txt",
                                     "lock"}));
    // Named once: the next scan finds no bad copy, and a second bad copy of the same name is
    // set aside beside the first, never over it.
    std::ofstream(folder + "/cut.tnr") << "again";
    const RecoveryScan next = FindRecoverable(root, "");
    EXPECT_EQ(next.setAside, std::vector<std::string>{folder + "/cut.tnr.bad1"});
    EXPECT_EQ(ReadFileBytes(folder + "/cut.tnr.bad"), Record("/cut.c").substr(0, 40));
    // Discarding the last copy leaves the folder with what was set aside; its lock goes.
    DiscardRecoverable(next.documents.at(0));
    EXPECT_EQ(DirectoryEntries(folder),
              (std::set<std::string>{"cut.tnr.bad", "cut.tnr.bad1", "relative.tnr.bad",
                                     "notes.txt"}));
}

// Nothing outside the recovery folder is read, written or removed, and in it only this
// program's session folders are touched.
TEST(RecoveryFolder, LinksAndFoldersNotItsOwnAreLeftAlone) {
    TempDir dir;
    const std::string root = dir / "recovery";
    const std::string outside = dir / "outside";
    fs::create_directories(outside);
    std::ofstream(outside + "/lock") << "keep";
    std::ofstream(outside + "/x.tnr") << Record("/outside.c");
    fs::create_directories(root);
    // A session folder that is a link to another folder.
    fs::create_directory_symlink(outside, root + "/session-1-0");
    // A session folder whose lock and copy are links out.
    const std::string linked = DeadSession(root, "session-2-0", {});
    fs::remove(linked + "/lock");
    fs::create_symlink(outside + "/lock", linked + "/lock");
    fs::create_symlink(outside + "/x.tnr", linked + "/x.tnr");
    // A copy that is a link, in a folder whose lock is whole.
    const std::string plain = DeadSession(root, "session-3-0", {});
    fs::create_symlink(outside + "/x.tnr", plain + "/y.tnr");
    // Folders of other names, and an empty one, stay as they are.
    DeadSession(root, "notes", {{"a.tnr", Record("/notes.c")}});
    DeadSession(root, "session-x", {{"a.tnr", Record("/x.c")}});
    fs::create_directories(root + "/session-4-0");

    const RecoveryScan scan = FindRecoverable(root, "");
    EXPECT_TRUE(scan.documents.empty());
    EXPECT_TRUE(scan.setAside.empty());
    EXPECT_EQ(DirectoryEntries(outside), (std::set<std::string>{"lock", "x.tnr"}));
    EXPECT_EQ(ReadFileBytes(outside + "/lock"), "keep");
    EXPECT_TRUE(fs::is_symlink(root + "/session-1-0"));
    EXPECT_EQ(DirectoryEntries(linked), (std::set<std::string>{"lock", "x.tnr"}));
    EXPECT_EQ(DirectoryEntries(root + "/notes"), (std::set<std::string>{"lock", "a.tnr"}));
    EXPECT_EQ(DirectoryEntries(root + "/session-x"), (std::set<std::string>{"lock", "a.tnr"}));
    EXPECT_FALSE(fs::exists(root + "/session-4-0")) << "a folder without a lock that holds "
                                                       "nothing is an end that left nothing";
}

TEST(RecoveryFolder, AFolderWithoutALockIsRecoveredFrom) {
    TempDir dir;
    const std::string root = dir / "recovery";
    const std::string folder = DeadSession(root, "session-7-3", {{"a.tnr", Record("/a.c")}});
    fs::remove(folder + "/lock");
    const RecoveryScan scan = FindRecoverable(root, "");
    ASSERT_EQ(scan.documents.size(), 1u);
    EXPECT_EQ(scan.documents[0].record.name, "/a.c");
    DiscardRecoverable(scan.documents[0]);
    EXPECT_FALSE(fs::exists(folder));
}

// When no copy can be kept the user is told once per run, with the folder and the cause.
TEST(RecoveryFolder, RecoveryOffIsToldOnceWithTheFolderAndTheCause) {
    TempDir dir;
    const std::string file = dir.Write("state", "a plain file");
    const struct {
        const char* title;
        std::string root;
        int cause;
    } cases[] = {
        {"the folder is a file", file, CFileException::badPath},
        {"a folder below a file", file + "/recovery", CFileException::badPath},
    };
    for (const auto& c : cases) {
        CRecoverySession session;
        EXPECT_FALSE(session.Open(c.root)) << c.title;
        EXPECT_EQ(session.FailedFolder(), c.root) << c.title;
        EXPECT_EQ(session.FailureCause(), c.cause) << c.title;
        test::FakeUi ui;
        NoteRecoveryFailure(ui.ui, session);
        NoteRecoveryFailure(ui.ui, session);
        ASSERT_EQ(ui.messages.shown.size(), 1u) << c.title;
        EXPECT_EQ(ui.messages.shown[0].text,
                  "Unsaved documents cannot be kept for recovery in\n'" + c.root + "'\n" +
                      FileErrorText(c.cause));
    }

    // A folder without write permission (checked as an unprivileged user).
    const std::string locked = dir / "locked";
    fs::create_directories(locked);
    test::OpenToEveryone(dir.path().string());
    chmod(locked.c_str(), 0555);
    EXPECT_EQ(test::RunUnprivileged([&] {
                  CRecoverySession session;
                  const bool opened = session.Open(locked);
                  return std::to_string(opened) + " " + std::to_string(session.FailureCause());
              }),
              "0 " + std::to_string(CFileException::accessDenied));

    // A folder that goes away while the program runs: the write fails, told once.
    CRecoverySession session;
    ASSERT_TRUE(session.Open(dir / "recovery"));
    test::FakeUi ui;
    NoteRecoveryFailure(ui.ui, session);
    EXPECT_TRUE(ui.messages.shown.empty()) << "nothing failed";
    fs::remove_all(session.Folder());
    std::ofstream(session.Folder()) << "in the way";
    EXPECT_FALSE(session.Write(session.NewKey(), {"/a.c", false, kFormatDos, 0, "a"}));
    EXPECT_FALSE(session.Write(session.NewKey(), {"/b.c", false, kFormatDos, 0, "b"}));
    EXPECT_EQ(session.FailedFolder(), session.Folder());
    NoteRecoveryFailure(ui.ui, session);
    NoteRecoveryFailure(ui.ui, session);
    EXPECT_EQ(ui.messages.shown.size(), 1u);
}

TEST(RecoveryFolder, SetAsideCopiesAreNamedToTheUser) {
    test::FakeUi ui;
    ReportSetAsideRecords(ui.ui, {});
    EXPECT_TRUE(ui.messages.shown.empty());
    ReportSetAsideRecords(ui.ui, {"/r/s/a.tnr.bad", "/r/s/b.tnr.bad"});
    ASSERT_EQ(ui.messages.shown.size(), 1u);
    EXPECT_EQ(ui.messages.shown[0].text,
              "These recovery copies could not be read and were set aside:\n/r/s/a.tnr.bad\n"
              "/r/s/b.tnr.bad");
}

TEST(RecoveryFolder, NoRootNoSession) {
    CRecoverySession session;
    EXPECT_FALSE(session.Open(""));
    EXPECT_FALSE(session.IsOpen());
    EXPECT_TRUE(FindRecoverable("", "").documents.empty());
    EXPECT_TRUE(FindRecoverable("/nonexistent/tarnel/recovery", "").documents.empty());
}

} // namespace
} // namespace tn
