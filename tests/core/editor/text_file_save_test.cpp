// Saving documents: formats, backups, the safe replacement and its failures.
#include "core/editor/memory_text_buffer.h"
#include "core/editor/recent_files.h"
#include "core/editor/text_file.h"

#include "support/dir_entries.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

namespace fs = std::filesystem;
using test::FakeUi;
using test::ReadFileBytes;
using test::TempDir;

class FakeDocument final : public ITextDocument {
public:
    FakeDocument(std::string name, std::string text, FileFormat format = kFormatDos)
        : name(std::move(name)), buffer(std::move(text)), format(format) {}

    ITextBuffer& GetTextBuffer() override { return buffer; }
    std::string GetDocumentName() const override { return name; }
    FileFormat GetFileFormat() const override { return format; }
    bool IsModified() const override { return modified; }
    void ClearModified() override {
        modified = false;
        buffer.ClearModify();
    }

    std::string name;
    CMemoryTextBuffer buffer;
    FileFormat format;
    bool modified = true;
};

fs::perms Perms(const std::string& path) {
    return fs::status(path).permissions();
}

TEST(WriteTextFile, WritesEachFormatAndCleansTheDocument) {
    TempDir dir;
    const struct {
        FileFormat format;
        std::string bytes;
    } cases[] = {
        {kFormatDos, "one\r\ntwo\r\n"}, {kFormatUnix, "one\ntwo\n"}, {kFormatMac, "one\rtwo\r"}};
    for (const auto& c : cases) {
        FakeUi fake;
        CRecentFileList recent;
        FakeDocument doc(dir / "out.txt", "one\r\ntwo\r\n", c.format);
        ASSERT_TRUE(WriteTextFile(fake.ui, doc, false, recent));
        EXPECT_EQ(ReadFileBytes(doc.name), c.bytes);
        EXPECT_FALSE(doc.modified);
        EXPECT_EQ(recent.files[0], doc.name);
        EXPECT_TRUE(recent.dirty);
        EXPECT_TRUE(fake.messages.shown.empty());
    }
    EXPECT_EQ(test::DirectoryEntries(dir.path()), std::set<std::string>{"out.txt"});
}

TEST(WriteTextFile, UnmodifiedDocumentIsNotWritten) {
    TempDir dir;
    FakeUi fake;
    CRecentFileList recent;
    FakeDocument doc(dir / "never.txt", "text");
    doc.modified = false;
    EXPECT_TRUE(WriteTextFile(fake.ui, doc, true, recent));
    EXPECT_FALSE(fs::exists(doc.name));
    EXPECT_FALSE(recent.dirty);
}

TEST(WriteTextFile, UnixAndMacFilesRoundTripByteForByte) {
    TempDir dir;
    std::string unix, mac;
    for (int n = 0; n < 1000; ++n) {
        unix += "line " + std::to_string(n) + "\n";
        mac += "line " + std::to_string(n) + "\r";
    }
    unix += "no break at the end";
    for (const std::string& original : {unix, mac}) {
        FakeUi fake;
        std::string source = dir.Write("source", original);
        std::string text;
        FileFormat format;
        ASSERT_TRUE(LoadTextFile(fake.ui, source, kNoLoadLimit, text, format));
        CRecentFileList recent;
        FakeDocument doc(dir / "copy", text, format);
        ASSERT_TRUE(WriteTextFile(fake.ui, doc, false, recent));
        EXPECT_EQ(ReadFileBytes(doc.name), original);
    }
}

TEST(WriteTextFile, BackupKeepsThePreviousVersion) {
    TempDir dir;
    fs::create_directory(dir.path() / "src.old");
    const struct {
        std::string name, backup;
    } cases[] = {
        {"notes", "notes.BAK"},
        {"main.c", "main.BAK"},
        {"src.old/readme", "src.old/readme.BAK"},
    };
    for (const auto& c : cases) {
        FakeUi fake;
        CRecentFileList recent;
        std::string name = dir.Write(c.name, "old\r\n");
        dir.Write(c.backup, "older");
        FakeDocument doc(name, "new\r\n");
        ASSERT_TRUE(WriteTextFile(fake.ui, doc, true, recent)) << c.name;
        EXPECT_EQ(ReadFileBytes(name), "new\r\n");
        EXPECT_EQ(ReadFileBytes(dir / c.backup), "old\r\n");
    }
}

TEST(WriteTextFile, NoBackupWhenOffOrNothingToBackUp) {
    TempDir dir;
    FakeUi fake;
    CRecentFileList recent;
    std::string name = dir.Write("kept.c", "old");
    FakeDocument doc(name, "new");
    ASSERT_TRUE(WriteTextFile(fake.ui, doc, false, recent));
    FakeDocument fresh(dir / "fresh.c", "first");
    ASSERT_TRUE(WriteTextFile(fake.ui, fresh, true, recent));
    EXPECT_EQ(test::DirectoryEntries(dir.path()), (std::set<std::string>{"kept.c", "fresh.c"}));
}

TEST(WriteTextFile, FileCarryingTheBackupNameIsNotLost) {
    TempDir dir;
    FakeUi fake;
    CRecentFileList recent;
    std::string name = dir.Write("main.BAK", "old");
    FakeDocument doc(name, "new");
    ASSERT_TRUE(WriteTextFile(fake.ui, doc, true, recent));
    EXPECT_EQ(ReadFileBytes(name), "new");
}

TEST(WriteTextFile, KeepsPermissionBitsAndFollowsLinks) {
    TempDir dir;
    FakeUi fake;
    CRecentFileList recent;
    std::string real = dir.Write("real.sh", "old");
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec |
                              fs::perms::group_read);
    std::string link = dir / "link.sh";
    fs::create_symlink("real.sh", link);
    FakeDocument doc(link, "new");
    ASSERT_TRUE(WriteTextFile(fake.ui, doc, true, recent));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "new");
    EXPECT_EQ(ReadFileBytes(dir / "real.BAK"), "old");
    EXPECT_EQ(Perms(real), fs::perms::owner_read | fs::perms::owner_write | fs::perms::owner_exec |
                               fs::perms::group_read);
    EXPECT_EQ(recent.files[0], link);
}

// Checks that a failed save reported itself, kept the document modified and left the
// directory as it was.
void ExpectFailedSave(const FakeUi& fake, const FakeDocument& doc, const CRecentFileList& recent,
                      const std::string& cause) {
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Error accessing '" + doc.name + "'\n" + cause);
    EXPECT_TRUE(doc.modified);
    EXPECT_FALSE(recent.dirty);
}

TEST(WriteTextFile, TargetThatCannotBeReplacedStaysIntact) {
    TempDir dir;
    fs::create_directory(dir.path() / "folder.c");
    dir.Write("folder.c/inside", "data");
    std::string readOnly = dir.Write("locked.c", "locked");
    fs::permissions(readOnly, fs::perms::owner_read);
    for (const std::string& name : {dir / "folder.c", readOnly}) {
        FakeUi fake;
        CRecentFileList recent;
        FakeDocument doc(name, "new");
        EXPECT_FALSE(WriteTextFile(fake.ui, doc, true, recent));
        ExpectFailedSave(fake, doc, recent, "Access denied to this file");
    }
    EXPECT_EQ(ReadFileBytes(dir / "folder.c/inside"), "data");
    EXPECT_EQ(ReadFileBytes(readOnly), "locked");
    EXPECT_EQ(test::DirectoryEntries(dir.path()), (std::set<std::string>{"folder.c", "locked.c"}));
}

TEST(WriteTextFile, UnwritableDirectoryLeavesTheFile) {
    TempDir dir;
    test::OpenToEveryone(dir.path().string());
    fs::create_directory(dir.path() / "sealed");
    std::string name = dir.Write("sealed/file.c", "original");
    // The file itself may be written by anyone; only its directory refuses new files.
    fs::permissions(name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read |
                              fs::perms::others_write);
    fs::permissions(dir.path() / "sealed", fs::perms::owner_read | fs::perms::owner_exec |
                                               fs::perms::group_read | fs::perms::group_exec |
                                               fs::perms::others_read | fs::perms::others_exec);
    std::string result = test::RunUnprivileged([&] {
        FakeUi fake;
        CRecentFileList recent;
        FakeDocument doc(name, "new");
        std::string out = WriteTextFile(fake.ui, doc, true, recent) ? "saved" : "failed";
        for (const auto& shown : fake.messages.shown)
            out += "|" + shown.text;
        out += doc.modified ? "|modified" : "|clean";
        out += recent.dirty ? "|entered" : "|not entered";
        return out;
    });
    EXPECT_EQ(result, "failed|Error accessing '" + name +
                          "'\nAccess denied to this file|modified|not entered");
    EXPECT_EQ(ReadFileBytes(name), "original");
    EXPECT_EQ(test::DirectoryEntries(dir.path() / "sealed"), std::set<std::string>{"file.c"});
}

TEST(WriteTextFile, DirectoryNoOneMayCreateFilesIn) {
    FakeUi fake;
    CRecentFileList recent;
    FakeDocument doc("/proc/tarnel-cannot-save-here.c", "new");
    EXPECT_FALSE(WriteTextFile(fake.ui, doc, false, recent));
    EXPECT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_TRUE(doc.modified);
}

// A write that fails midway (here at a file-size limit) keeps the old file and its name.
TEST(WriteTextFile, FailureWhileWritingKeepsTheOldFile) {
    TempDir dir;
    std::string name = dir.Write("big.c", "original");
    FakeUi fake;
    CRecentFileList recent;
    FakeDocument doc(name, std::string(3 << 20, 'x'));
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved_ok = WriteTextFile(fake.ui, doc, true, recent);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved_ok);
    ExpectFailedSave(fake, doc, recent, "The disk is full");
    EXPECT_EQ(ReadFileBytes(name), "original");
    EXPECT_EQ(test::DirectoryEntries(dir.path()), std::set<std::string>{"big.c"});
}

TEST(BackupName, ReplacesTheExtensionOfTheLastComponent) {
    const struct {
        const char* name;
        const char* backup;
    } cases[] = {
        {"/src/main.c", "/src/main.BAK"},
        {"/src/notes", "/src/notes.BAK"},
        {"/src.old/readme", "/src.old/readme.BAK"},
        {"/home/u/.profile", "/home/u/.profile.BAK"},
        {"pack.tar.gz", "pack.tar.BAK"},
        {"main.BAK", "main.BAK"},
        {"trailing.", "trailing.BAK"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupName(c.name), c.backup) << c.name;
}

TEST(MakeBackup, ReportsAFailedRename) {
    TempDir dir;
    std::string name = dir.Write("a.c", "x");
    fs::create_directory(dir.path() / "a.BAK");
    dir.Write("a.BAK/blocker", "y"); // a non-empty directory cannot be removed as a file
    FakeUi fake;
    EXPECT_FALSE(MakeBackup(fake.ui, name));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text.rfind("Error accessing '" + name + "'\n", 0), 0u);
    EXPECT_EQ(ReadFileBytes(name), "x");
    FakeUi none;
    EXPECT_TRUE(MakeBackup(none.ui, dir / "missing.c"));
    EXPECT_TRUE(none.messages.shown.empty());
}

TEST(WriteTextFile, FailedBackupDoesNotStopTheSave) {
    TempDir dir;
    std::string name = dir.Write("a.c", "old");
    fs::create_directory(dir.path() / "a.BAK");
    dir.Write("a.BAK/blocker", "y");
    FakeUi fake;
    CRecentFileList recent;
    FakeDocument doc(name, "new");
    EXPECT_TRUE(WriteTextFile(fake.ui, doc, true, recent));
    EXPECT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(ReadFileBytes(name), "new");
}

} // namespace
} // namespace tn
