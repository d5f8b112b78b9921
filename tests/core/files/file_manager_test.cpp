// The file operations of Manage Files on real files in a temporary directory: the list, the
// destination check, copy, rename, delete and touch with their questions and reports, links,
// a full file system, another file system, missing permissions and a long list.
#include "core/files/file_manager.h"

#include "support/current_dir_test.h"
#include "support/device_node.h"
#include "support/dir_entries.h"
#include "support/fake_ui.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <set>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn::test {
namespace {

class FakeHost final : public IFileManagerHost {
public:
    void SetWaitCursor(bool on) override { cursor.push_back(on); }
    void Yield() override { ++yields; }
    bool IsOpenDocument(const std::string& name) override { return open.count(name) != 0; }
    void FileRenamed(const std::string& from, const std::string& to) override {
        renamed.push_back(from + " -> " + to);
    }
    std::vector<bool> cursor;
    std::vector<std::string> renamed;
    int yields = 0;
    std::set<std::string> open;
};

struct stat Stat(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st;
}

void SetTimes(const std::string& path, time_t access, time_t modify) {
    const struct timespec times[2] = {{access, 0}, {modify, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A tmpfs of `kilobytes` at `path` while it lives; mounting needs a superuser.
class SmallFileSystem {
public:
    SmallFileSystem(const std::string& path, int kilobytes) : path_(path) {
        mkdir(path.c_str(), 0777);
        std::string options = "size=" + std::to_string(kilobytes) + "k";
        mounted_ = mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_)
            umount2(path_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

private:
    std::string path_;
    bool mounted_ = false;
};

class FileManagerTest : public CurrentDirTest {
protected:
    std::string Path(const std::string& name) { return dir_ / name; }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories((dir_.path() / name).parent_path());
        return dir_.Write(name, bytes);
    }
    void Run(CFileManager::Operation operation, const std::string& list,
             const std::string& destination = {}) {
        manager.ForEachFile(operation, list, destination);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const ShownMessage& message : ui.messages.shown)
            texts.push_back(message.text);
        ui.messages.shown.clear();
        return texts;
    }
    static std::string Error(const std::string& name, const std::string& cause) {
        return "Error accessing '" + name + "'\n" + cause;
    }

    FakeUi ui;
    FakeHost host;
    CFileManager manager{ui.ui, host};
};

using M = CFileManager;

TEST_F(FileManagerTest, TheListShowsWorkingDirectoryFilesByNameInOrder) {
    Write("b.c", "b");
    Write("a.c", "a");
    Write("my file.c", "m");
    std::filesystem::create_directory(dir_.path() / "sub");
    Write("sub/y.c", "y");
    struct Case {
        std::string text;
        int count;
        std::string list;
    } cases[] = {
        {"*.c", 3, "a.c b.c \"my file.c\""},
        {"b.c " + Path("sub/y.c"), 2, "b.c sub/y.c"},
        {"new.c", 1, "new.c"},
        {"\"" + Path("my file.c") + "\" a.c", 2, "a.c \"my file.c\""},
        {Path("sub") + " y.c", 1, "sub/y.c"}, // a directory first is the base of the rest
        {"sub", 0, ""},                       // ... and alone it is skipped
        {"  ", 0, ""},
        // Names given twice, quoted or not, are listed once; a quoted name that is missing
        // stays in the list (to be reported when the operation reaches it).
        {"a.c a.c", 1, "a.c"},
        {"\"" + Path("my file.c") + "\" \"" + Path("my file.c") + "\"", 1, "\"my file.c\""},
        {"\"" + Path("no such.c") + "\" a.c", 2, "a.c \"no such.c\""},
        {"\"" + Path("no such.c") + "\" \"" + Path("no such.c") + "\"", 1, "\"no such.c\""},
    };
    for (const Case& c : cases) {
        std::string list;
        EXPECT_EQ(manager.ExpandFileList(c.text, GetCurrentDir(), list), c.count) << c.text;
        EXPECT_EQ(list, c.list) << c.text;
    }
}

TEST_F(FileManagerTest, SeveralNamesGoOnlyToADirectoryOrAWildcard) {
    Write("x.c", "x");
    std::filesystem::create_directory(dir_.path() / "out");
    struct Case {
        const char* list;
        const char* destination;
        bool accepted;
        std::string message;
    } cases[] = {
        {"a.c b.c", "x.c", false, "Cannot copy/rename multiple files to\n'x.c'"},
        {"a.c b.c", "nodir", false, Error("nodir", "All or part of the path is invalid")},
        {"a.c b.c", "*.old", true, ""},
        {"a.c b.c", "out", true, ""},
        {"a.c", "x.c", true, ""},
        {"\"my a.c\"", "x.c", true, ""}, // one name with a blank is one name
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager.CheckDestination(c.list, c.destination), c.accepted) << c.destination;
        for (const ShownMessage& message : ui.messages.shown)
            EXPECT_EQ(message.style & MB_ICONMASK, unsigned{MB_ICONSTOP}) << message.text;
        std::vector<std::string> shown = Shown();
        EXPECT_EQ(shown, c.message.empty() ? std::vector<std::string>{}
                                           : std::vector<std::string>{c.message});
    }
}

TEST_F(FileManagerTest, ACopyKeepsTimesAndPermissionsAndGoesToPatternsAndDirectories) {
    std::string main = Write("main.c", "int main;\n");
    chmod(main.c_str(), 0444);
    std::filesystem::create_directory(dir_.path() / "backup");
    // Reading the source sets its access time: each copy keeps the time it found.
    for (std::string destination : {"*.bak", "new*.*", "backup"}) {
        SetTimes(main, 1000000, 2000000);
        Run(&M::CopyOne, "main.c", destination);
    }
    EXPECT_TRUE(Shown().empty());
    for (const char* name : {"main.bak", "newn.c", "backup/main.c"}) {
        struct stat st = Stat(Path(name));
        EXPECT_EQ(ReadFileBytes(Path(name)), "int main;\n") << name;
        EXPECT_EQ(st.st_mode & 07777, 0444u) << name;
        EXPECT_EQ(st.st_mtime, 2000000) << name;
        EXPECT_EQ(st.st_atime, 1000000) << name;
    }
    // A name near the length limit leaves room for no longer temporary name beside it.
    std::string longName(250, 'n');
    Run(&M::CopyOne, "main.c", longName);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(ReadFileBytes(Path(longName)), "int main;\n");
    std::filesystem::remove(Path(longName));
    EXPECT_EQ(DirectoryEntries(dir_.path()),
              (std::set<std::string>{"main.c", "main.bak", "newn.c", "backup"}));
    EXPECT_EQ(host.cursor,
              (std::vector<bool>{true, false, true, false, true, false, true, false}));
}

TEST_F(FileManagerTest, AnExistingTargetIsConfirmedAndReplacedOnlyByTheWholeCopy) {
    Write("a.c", "new a");
    Write("b.c", "new b");
    Write("x/a.c", "old a");
    Write("x/b.c", "old b");
    // No skips a.c, Yes replaces b.c.
    ui.messages.answers = {IDNO, IDYES};
    Run(&M::CopyOne, "a.c b.c", Path("x"));
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"OK to replace existing\n'" + Path("x/a.c") + "'",
                                        "OK to replace existing\n'" + Path("x/b.c") + "'"}));
    EXPECT_EQ(ReadFileBytes(Path("x/a.c")), "old a");
    EXPECT_EQ(ReadFileBytes(Path("x/b.c")), "new b");
    EXPECT_EQ(ui.messages.shown.size(), 0u);
    // Cancel ends the whole operation.
    Write("x/b.c", "old b");
    ui.messages.answers = {IDCANCEL};
    Run(&M::CopyOne, "a.c b.c", Path("x"));
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(ReadFileBytes(Path("x/b.c")), "old b");
    // A read-only target is not replaced; a file open in a window is not even offered.
    chmod(Path("x/a.c").c_str(), 0444);
    host.open.insert(Path("x/b.c"));
    ui.messages.answers = {IDYES, IDOK, IDOK};
    Run(&M::CopyOne, "a.c b.c", Path("x"));
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"OK to replace existing\n'" + Path("x/a.c") + "'",
                                        Error(Path("x/a.c"), "Access denied to this file"),
                                        "Cannot replace a file that is open in a window\n'" +
                                            Path("x/b.c") + "'"}));
    EXPECT_EQ(ReadFileBytes(Path("x/a.c")), "old a");
    EXPECT_EQ(ReadFileBytes(Path("x/b.c")), "old b");
    EXPECT_EQ(DirectoryEntries(dir_.path() / "x"), (std::set<std::string>{"a.c", "b.c"}));
}

TEST_F(FileManagerTest, AFileIsNeverCopiedOrRenamedOntoItselfByAnyOfItsNames) {
    std::string a = Write("a.c", "the only copy");
    ASSERT_EQ(symlink("a.c", Path("soft.c").c_str()), 0);
    ASSERT_EQ(link(a.c_str(), Path("hard.c").c_str()), 0);
    for (auto operation : {&M::CopyOne, &M::RenameOne}) {
        ui.messages.answers = {IDOK, IDOK, IDOK, IDOK};
        Run(operation, "a.c", "a.c");
        Run(operation, "a.c", "soft.c");
        Run(operation, "soft.c", "a.c");
        Run(operation, "hard.c", "a.c");
        std::vector<std::string> shown = Shown();
        ASSERT_EQ(shown.size(), 4u);
        for (const std::string& text : shown)
            EXPECT_EQ(text.rfind("Cannot copy/rename to itself\n'", 0), 0u) << text;
    }
    EXPECT_EQ(ReadFileBytes(a), "the only copy");
    EXPECT_EQ(ReadFileBytes(Path("soft.c")), "the only copy");
    EXPECT_EQ(DirectoryEntries(dir_.path()), (std::set<std::string>{"a.c", "soft.c", "hard.c"}));
}

TEST_F(FileManagerTest, LinksAreCopiedAsTheirFilesAndRenamedAsLinks) {
    Write("real.c", "real");
    ASSERT_EQ(symlink("real.c", Path("link.c").c_str()), 0);
    Run(&M::CopyOne, "link.c", "copy.c");
    EXPECT_TRUE(S_ISREG(Stat(Path("copy.c")).st_mode));
    EXPECT_EQ(ReadFileBytes(Path("copy.c")), "real");
    Run(&M::RenameOne, "link.c", "moved.c");
    EXPECT_TRUE(S_ISLNK(Stat(Path("moved.c")).st_mode));
    EXPECT_EQ(ReadFileBytes(Path("moved.c")), "real");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(DirectoryEntries(dir_.path()),
              (std::set<std::string>{"real.c", "copy.c", "moved.c"}));
}

TEST_F(FileManagerTest, RenameMovesAndAsksAsCopyDoes) {
    Write("old.c", "o");
    Write("keep.c", "k");
    Run(&M::RenameOne, "old.c", "New.C"); // names keep their case
    EXPECT_EQ(ReadFileBytes(Path("New.C")), "o");
    ui.messages.answers = {IDNO};
    Run(&M::RenameOne, "New.C", "keep.c");
    EXPECT_EQ(ReadFileBytes(Path("keep.c")), "k");
    host.open.insert(Path("keep.c")); // renaming over an open document is refused
    Run(&M::RenameOne, "New.C", "keep.c");
    EXPECT_EQ(Shown().back(),
              "Cannot replace a file that is open in a window\n'" + Path("keep.c") + "'");
    host.open.clear();
    ui.messages.answers = {IDYES};
    Run(&M::RenameOne, "New.C", "keep.c");
    EXPECT_EQ(ReadFileBytes(Path("keep.c")), "o");
    EXPECT_EQ(DirectoryEntries(dir_.path()), std::set<std::string>{"keep.c"});
    // The windows hear of each rename that happened, with full names, and of no other.
    EXPECT_EQ(host.renamed, (std::vector<std::string>{Path("old.c") + " -> " + Path("New.C"),
                                                      Path("New.C") + " -> " + Path("keep.c")}));
}

TEST_F(FileManagerTest, FoldersFifosAndMissingNamesAreRefusedOneByOne) {
    std::filesystem::create_directory(dir_.path() / "dir");
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0644), 0);
    Write("a.c", "a");
    for (auto operation : {&M::CopyOne, &M::RenameOne, &M::DeleteOne, &M::TouchOne}) {
        Run(operation, "nothere.c fifo dir", "out.c");
        EXPECT_EQ(Shown(),
                  (std::vector<std::string>{Error("nothere.c", "The file could not be located"),
                                            "Invalid operation for path\n'" + Path("fifo") + "'",
                                            "Invalid operation for path\n'" + Path("dir") + "'"}));
    }
    // A destination that is a FIFO is refused too; Cancel on any report stops the walk.
    ui.messages.answers = {IDCANCEL};
    Run(&M::CopyOne, "a.c a.c", "fifo");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Invalid operation for path\n'fifo'"});
    ui.messages.answers = {IDCANCEL};
    Run(&M::DeleteOne, "nothere.c a.c");
    EXPECT_EQ(Shown().size(), 1u);
    EXPECT_EQ(ReadFileBytes(Path("a.c")), "a");
    Run(&M::DeleteOne, "a.c");
    EXPECT_EQ(DirectoryEntries(dir_.path()), (std::set<std::string>{"dir", "fifo"}));
}

// The device is a node of this test's own: were the check gone, only the node would be lost.
TEST_F(FileManagerTest, DevicesAreRefusedAsSourcesAndDestinations) {
    if (!MakeNullDeviceNode(Path("null")))
        GTEST_SKIP() << "this user may not make device nodes";
    Write("a.c", "a");
    const std::string refused = "Invalid operation for path\n'" + Path("null") + "'";
    for (auto operation : {&M::CopyOne, &M::RenameOne, &M::DeleteOne, &M::TouchOne}) {
        Run(operation, "null", "out.c");
        EXPECT_EQ(Shown(), std::vector<std::string>{refused});
    }
    // A destination is named as it was given.
    Run(&M::CopyOne, "a.c", "null");
    Run(&M::RenameOne, "a.c", "null");
    EXPECT_EQ(Shown(), (std::vector<std::string>(2, "Invalid operation for path\n'null'")));
    EXPECT_TRUE(std::filesystem::is_character_file(Path("null")));
    EXPECT_EQ(DirectoryEntries(dir_.path()), (std::set<std::string>{"a.c", "null"}));
}

TEST_F(FileManagerTest, TouchSetsTheModificationTimeOnlyAndNeverCreates) {
    std::string a = Write("a.c", "a");
    SetTimes(a, 1000000, 2000000);
    time_t before = time(nullptr);
    Run(&M::TouchOne, "a.c new.c");
    struct stat st = Stat(a);
    EXPECT_GE(st.st_mtime, before);
    EXPECT_EQ(st.st_atime, 1000000);
    EXPECT_EQ(Shown(), std::vector<std::string>{Error("new.c", "The file could not be located")});
    EXPECT_EQ(DirectoryEntries(dir_.path()), std::set<std::string>{"a.c"});
}

TEST_F(FileManagerTest, WithoutPermissionNothingIsLostAndEachFailureIsReported) {
    Write("secret.c", "secret");
    chmod(Path("secret.c").c_str(), 0000);
    Write("open.c", "open");
    chmod(Path("open.c").c_str(), 0644);
    std::filesystem::create_directory(dir_.path() / "locked");
    Write("locked/old.c", "old");
    chmod(Path("locked").c_str(), 0555);
    OpenToEveryone(dir_.path().string());
    std::string result = RunUnprivileged([&] {
        FakeUi quiet;
        FakeHost noHost;
        CFileManager user(quiet.ui, noHost);
        user.ForEachFile(&M::CopyOne, Path("secret.c"), Path("copy.c"));
        user.ForEachFile(&M::CopyOne, Path("open.c"), Path("locked/old.c"));
        user.ForEachFile(&M::CopyOne, Path("open.c"), Path("locked/new.c"));
        user.ForEachFile(&M::TouchOne, Path("locked/old.c"), "");
        user.ForEachFile(&M::DeleteOne, Path("locked/old.c"), "");
        std::string out;
        for (const ShownMessage& message : quiet.messages.shown)
            out += message.text + "|";
        return out;
    });
    EXPECT_EQ(result, Error(Path("secret.c"), "Access denied to this file") + "|" +
                          "OK to replace existing\n'" + Path("locked/old.c") + "'|" +
                          Error(Path("locked/old.c"), "Access denied to this file") + "|" +
                          Error(Path("locked/new.c"), "Access denied to this file") + "|" +
                          Error(Path("locked/old.c"), "The file could not be located") + "|" +
                          Error(Path("locked/old.c"), "Access denied to this file") + "|");
    EXPECT_EQ(ReadFileBytes(Path("locked/old.c")), "old");
    EXPECT_EQ(DirectoryEntries(dir_.path() / "locked"), std::set<std::string>{"old.c"});
    EXPECT_EQ(DirectoryEntries(dir_.path()),
              (std::set<std::string>{"secret.c", "open.c", "locked"}));
}

TEST_F(FileManagerTest, AFullFileSystemLeavesTheOldTargetAndNoTemporaryFile) {
    SmallFileSystem small(Path("small"), 64);
    if (!small.Mounted())
        GTEST_SKIP() << "mounting a tmpfs needs a superuser";
    Write("big.c", std::string(200000, 'b'));
    Write("small/big.c", "old content");
    ui.messages.answers = {IDYES, IDOK};
    Run(&M::CopyOne, "big.c", Path("small"));
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"OK to replace existing\n'" + Path("small/big.c") + "'",
                                        Error(Path("small/big.c"), "The disk is full")}));
    EXPECT_EQ(ReadFileBytes(Path("small/big.c")), "old content");
    EXPECT_EQ(DirectoryEntries(dir_.path() / "small"), std::set<std::string>{"big.c"});
    // A rename that cannot be completed on the other file system keeps the source.
    Run(&M::RenameOne, "big.c", Path("small/other.c"));
    EXPECT_EQ(Shown(), std::vector<std::string>{Error(Path("small/other.c"), "The disk is full")});
    EXPECT_EQ(ReadFileBytes(Path("big.c")).size(), 200000u);
    EXPECT_EQ(DirectoryEntries(dir_.path() / "small"), std::set<std::string>{"big.c"});
}

// A copy killed at the wrong moment leaves its temporary file; the next copy into that folder
// removes it, but not one a running copy holds.
TEST_F(FileManagerTest, ACopyRemovesWhatKilledCopiesLeftInItsFolder) {
    Write("a.c", "a");
    std::filesystem::create_directory(dir_.path() / "to");
    const std::string killed = Write("to/.b.c.tn-Xy12Z9", "partial");
    const std::string held = Write("to/.c.c.tn-Ab34Cd", "being copied");
    for (const std::string& name : {killed, held}) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - 3600, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), times, 0), 0);
    }
    const int holder = open(held.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    Run(&M::CopyOne, "a.c", "to");
    close(holder);
    EXPECT_EQ(DirectoryEntries(dir_.path() / "to"), (std::set<std::string>{"a.c", ".c.c.tn-Ab34Cd"}));
}

TEST_F(FileManagerTest, CopyAndRenameWorkAcrossFileSystems) {
    SmallFileSystem other(Path("other"), 1024);
    if (!other.Mounted())
        GTEST_SKIP() << "mounting a tmpfs needs a superuser";
    std::string a = Write("a.c", std::string(100000, 'a'));
    SetTimes(a, 1000000, 2000000);
    chmod(a.c_str(), 0640);
    Write("b.c", "b");
    ASSERT_EQ(symlink("b.c", Path("l.c").c_str()), 0);
    Run(&M::CopyOne, "a.c", Path("other"));
    Run(&M::RenameOne, "a.c", Path("other/moved.c"));
    Run(&M::RenameOne, "l.c", Path("other/l.c"));
    EXPECT_TRUE(Shown().empty());
    for (const char* name : {"other/a.c", "other/moved.c"}) {
        struct stat st = Stat(Path(name));
        EXPECT_EQ(ReadFileBytes(Path(name)), std::string(100000, 'a')) << name;
        EXPECT_EQ(st.st_mtime, 2000000) << name;
        EXPECT_EQ(st.st_mode & 07777, 0640u) << name;
    }
    EXPECT_TRUE(S_ISLNK(Stat(Path("other/l.c")).st_mode));
    EXPECT_EQ(DirectoryEntries(dir_.path()), (std::set<std::string>{"b.c", "other"}));
}

TEST_F(FileManagerTest, TenThousandFilesOfOnePatternAreListedAndWalkedOneByOne) {
    std::filesystem::create_directory(dir_.path() / "many");
    for (int i = 0; i < 10000; ++i)
        std::ofstream(Path("many/f" + std::to_string(i) + ".x"));
    std::string list;
    ASSERT_EQ(manager.ExpandFileList("many/*.x", GetCurrentDir(), list), 10000);
    EXPECT_EQ(list.substr(0, 22), "many/f0.x many/f1.x ma");
    Run(&M::DeleteOne, list);
    EXPECT_EQ(host.yields, 10000); // the window system is served between every two files
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(DirectoryEntries(dir_.path() / "many").empty());
}

} // namespace
} // namespace tn::test
