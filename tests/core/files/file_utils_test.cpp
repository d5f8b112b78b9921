// Tests of the file-name utilities against real files in a temporary directory.
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/files/safe_file_writer.h"

#include "support/current_dir_test.h"
#include "support/dir_entries.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

namespace fs = std::filesystem;
using test::FakeUi;
using test::ReadFileBytes;
using test::TempDir;

// Runs a test inside a temporary directory.
class FileUtilsTest : public test::CurrentDirTest {
protected:
    std::string Message(const std::string& name, int cause) const {
        return "Error accessing '" + name + "'\n" + FileErrorText(cause);
    }

    FakeUi ui_;
};

TEST(FullPathTest, NormalisesLexicallyAndKeepsCase) {
    struct Case {
        const char* name;
        const char* full;
    };
    const Case cases[] = {
        {"/Src/Main.C", "/Src/Main.C"},
        {"/src//lib///a.c", "/src/lib/a.c"},
        {"/src/./a.c", "/src/a.c"},
        {"/src/lib/../a.c", "/src/a.c"},
        {"/../../a.c", "/a.c"},
        {"/src/lib/", "/src/lib"},
        {"/", "/"},
        {"//", "/"},
        {"/a/b/../../..", "/"},
        {"/a/.../b", "/a/.../b"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetFullPath(c.name), c.full) << c.name;
}

TEST_F(FileUtilsTest, FullPathOfRelativeNameStartsAtCurrentDirectory) {
    const std::string here = GetCurrentDir();
    EXPECT_EQ(here, fs::canonical(dir_.path()).string());
    EXPECT_EQ(GetFullPath("a.c"), here + "/a.c");
    EXPECT_EQ(GetFullPath("./sub/../B.c"), here + "/B.c");
    EXPECT_EQ(GetFullPath("."), here);
    EXPECT_EQ(GetFullPath(".."), fs::path(here).parent_path().string());
}

TEST(DirectoryOfTest, TakesTheTextUpToTheLastSlash) {
    struct Case {
        const char* path;
        std::optional<std::string> directory;
    };
    const Case cases[] = {
        {"/dir/file.c", "/dir"},
        {"/file.c", "/"},
        {"/Dir/Sub/X.C", "/Dir/Sub"},
        {"dir/file.c", "dir"},
        {"a//b", "a"},
        {"//file.c", "/"},
        {"/", "/"},
        {"dir/", "dir"},
        {"file.c", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string directory = "untouched";
        bool found = GetDirectoryOf(c.path, directory);
        EXPECT_EQ(found, c.directory.has_value()) << c.path;
        EXPECT_EQ(directory, c.directory.value_or("untouched")) << c.path;
    }
}

TEST(RelativeNameTest, DropsTheDirectoryAndItsSlash) {
    struct Case {
        const char* directory;
        const char* name;
        const char* relative;
    };
    const Case cases[] = {
        {"/src", "/src/main.c", "main.c"},
        {"/src", "/src/lib/a.c", "lib/a.c"},
        {"/src", "/srcx/main.c", "/srcx/main.c"},
        {"/src", "/src", "/src"},
        {"/src", "/Src/main.c", "/Src/main.c"},
        {"/src/", "/src/main.c", "main.c"},
        {"/", "/main.c", "main.c"},
        {"", "main.c", "main.c"},
        {"/src", "main.c", "main.c"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetRelativeName(c.directory, c.name), c.relative) << c.directory << " " << c.name;
}

TEST_F(FileUtilsTest, StatusOfFilesAndDirectories) {
    const std::string file = dir_.Write("Data.TXT", "12345");
    fs::create_directory(dir_.path() / "sub");
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);

    FileStatus status;
    ASSERT_TRUE(GetFileStatus("Data.TXT", status));
    EXPECT_EQ(status.fullName, GetCurrentDir() + "/Data.TXT");
    EXPECT_EQ(status.size, 5u);
    EXPECT_EQ(status.attributes, unsigned{kAttrArchive});
    EXPECT_EQ(status.modified, st.st_mtime);
    EXPECT_EQ(status.accessed, st.st_atime);
    EXPECT_NE(status.created, 0);

    ASSERT_TRUE(GetFileStatus("sub", status));
    EXPECT_EQ(status.attributes, unsigned{kAttrDirectory});
    ASSERT_TRUE(GetFileStatus("sub/", status));
    EXPECT_EQ(status.fullName, GetCurrentDir() + "/sub");
    ASSERT_TRUE(GetFileStatus("/", status));
    EXPECT_EQ(status.attributes & kAttrDirectory, unsigned{kAttrDirectory});

    chmod(file.c_str(), 0444);
    ASSERT_TRUE(GetFileStatus(file, status));
    EXPECT_EQ(status.attributes, unsigned{kAttrArchive | kAttrReadOnly});
}

TEST_F(FileUtilsTest, StatusFailsForMissingFilesAndWildcards) {
    dir_.Write("a.c", "x");
    FileStatus status;
    EXPECT_FALSE(GetFileStatus("missing.c", status));
    EXPECT_EQ(status.fullName, GetCurrentDir() + "/missing.c");
    EXPECT_FALSE(GetFileStatus("a.c/", status));
    EXPECT_FALSE(GetFileStatus("a.c/x", status));
    EXPECT_FALSE(GetFileStatus("", status));
    EXPECT_EQ(status.fullName, "");
    for (const char* wild : {"*.c", "a.?", "*", "/tmp/?"}) {
        status.fullName = "stale";
        EXPECT_FALSE(GetFileStatus(wild, status)) << wild;
        EXPECT_EQ(status.fullName, "") << wild;
    }
}

TEST_F(FileUtilsTest, IsDirectory) {
    dir_.Write("a.c", "x");
    fs::create_directory(dir_.path() / "sub");
    fs::create_directory(dir_.path() / "x.c");
    fs::create_directory_symlink(dir_.path() / "sub", dir_.path() / "link");
    const std::string d = fs::canonical(dir_.path()).string();
    struct Case {
        std::string name;
        bool directory;
    };
    const Case cases[] = {
        {"sub", true},  {"sub/", true}, {"x.c", true},   {d, true},       {"/", true},
        {".", true},    {"link", true}, {"a.c", false},  {"none", false}, {"", false},
        {"su?", false}, {"*", false},   {"a.c/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDirectory(c.name), c.directory) << c.name;
}

TEST_F(FileUtilsTest, StatusOfAFileInAnUnreadableDirectory) {
    test::OpenToEveryone(dir_.path().string());
    fs::create_directory(dir_.path() / "closed");
    const std::string inside = dir_.Write("closed/a.c", "x");
    chmod((dir_.path() / "closed").c_str(), 0);
    std::string result = test::RunUnprivileged([&] {
        FileStatus status;
        return std::string(GetFileStatus(inside, status) ? "found " : "not found ") +
               status.fullName;
    });
    EXPECT_EQ(result, "not found " + inside);
}

TEST_F(FileUtilsTest, MakeAndChangeDirectory) {
    const std::string here = GetCurrentDir();
    EXPECT_TRUE(MakeDir("New Dir"));
    EXPECT_FALSE(MakeDir("New Dir"));
    EXPECT_FALSE(MakeDir("no/such/parent"));
    EXPECT_FALSE(MakeDir(""));
    EXPECT_TRUE(ChangeDir("New Dir"));
    EXPECT_EQ(GetCurrentDir(), here + "/New Dir");
    EXPECT_FALSE(ChangeDir("missing"));
    EXPECT_FALSE(ChangeDir(""));
    EXPECT_EQ(GetCurrentDir(), here + "/New Dir");
    EXPECT_TRUE(ChangeDir(".."));
    EXPECT_EQ(GetCurrentDir(), here);
}

// Points $TMPDIR at a directory for one test and restores it afterwards.
class TempNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TMPDIR");
        if (old)
            saved_ = old;
        setenv("TMPDIR", dir_.path().c_str(), 1);
    }
    void TearDown() override {
        if (saved_)
            setenv("TMPDIR", saved_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }
    TempDir dir_;
    std::optional<std::string> saved_;
};

TEST_F(TempNameTest, CreatesAUniquePrivateFileWithThePrefixAndExtension) {
    const std::string prefix = dir_.path().string() + "/TNT";
    struct Case {
        const char* extension;
        const char* ending;
    };
    const Case cases[] = {{"", ".tmp"}, {"rsp", ".rsp"}, {".log", ".log"}, {"c", ".c"}};
    for (const Case& c : cases) {
        std::string name = MakeTempName(c.extension);
        ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
        ASSERT_GE(name.size(), prefix.size() + 6 + std::string(c.ending).size());
        EXPECT_EQ(name.substr(name.size() - std::string(c.ending).size()), c.ending) << name;
        struct stat st {};
        ASSERT_EQ(stat(name.c_str(), &st), 0) << name;
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_size, 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    EXPECT_NE(MakeTempName("x"), MakeTempName("x"));
    EXPECT_EQ(MakeTempName("a/b"), "");
    EXPECT_EQ(MakeTempName("."), "");
}

TEST_F(TempNameTest, FallsBackToTmpWhenTmpdirIsNoDirectory) {
    for (const char* value : {"", "relative", "/no/such/directory"}) {
        setenv("TMPDIR", value, 1);
        std::string name = MakeTempName();
        EXPECT_EQ(name.rfind("/tmp/TNT", 0), 0u) << value << ": " << name;
        if (!name.empty())
            unlink(name.c_str());
    }
}

TEST_F(FileUtilsTest, WriteStringCreatesAndReplaces) {
    const std::string path = dir_ / "out.txt";
    EXPECT_TRUE(WriteStringToFile(ui_.ui, path, "first line\r\nsecond"));
    EXPECT_EQ(ReadFileBytes(path), "first line\r\nsecond");
    EXPECT_TRUE(WriteStringToFile(ui_.ui, path, "x"));
    EXPECT_EQ(ReadFileBytes(path), "x");
    EXPECT_TRUE(WriteStringToFile(ui_.ui, "relative.txt", std::string("a\0b", 3)));
    EXPECT_EQ(ReadFileBytes(dir_ / "relative.txt"), std::string("a\0b", 3));
    EXPECT_TRUE(WriteStringToFile(ui_.ui, path, ""));
    EXPECT_EQ(ReadFileBytes(path), "");
    EXPECT_TRUE(ui_.messages.shown.empty());
    // Nothing but the targets is left behind.
    EXPECT_EQ(test::DirectoryEntries(dir_.path()),
              (std::set<std::string>{"out.txt", "relative.txt"}));
}

TEST_F(FileUtilsTest, WriteStringKeepsPermissionsAndFollowsLinks) {
    const std::string target = dir_.Write("target.txt", "old");
    chmod(target.c_str(), 0640);
    fs::create_symlink("target.txt", dir_.path() / "link.txt");
    EXPECT_TRUE(WriteStringToFile(ui_.ui, dir_ / "link.txt", "new"));
    EXPECT_TRUE(fs::is_symlink(dir_.path() / "link.txt"));
    EXPECT_EQ(ReadFileBytes(target), "new");
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A link to a file that does not exist yet creates that file.
    fs::create_symlink("later.txt", dir_.path() / "dangling");
    EXPECT_TRUE(WriteStringToFile(ui_.ui, dir_ / "dangling", "made"));
    EXPECT_EQ(ReadFileBytes(dir_ / "later.txt"), "made");
    EXPECT_TRUE(ui_.messages.shown.empty());
}

TEST_F(FileUtilsTest, WriteStringReportsUnwritableTargets) {
    fs::create_directory(dir_.path() / "adir");
    const std::string plain = dir_.Write("plain.txt", "keep");
    const std::string locked = dir_.Write("locked.txt", "keep");
    chmod(locked.c_str(), 0444);
    fs::create_symlink("loop", dir_.path() / "loop");
    struct Case {
        std::string path;
        int cause;
    };
    const Case cases[] = {
        {dir_ / "adir", CFileException::accessDenied},
        {dir_ / "locked.txt", CFileException::accessDenied},
        {dir_ / "no/such/dir/x.txt", CFileException::badPath},
        {dir_ / "plain.txt/x.txt", CFileException::badPath},
        {dir_ / "loop", CFileException::badPath},
        {"", CFileException::badPath},
    };
    for (const Case& c : cases) {
        FakeUi ui;
        EXPECT_FALSE(WriteStringToFile(ui.ui, c.path, "new")) << c.path;
        ASSERT_EQ(ui.messages.shown.size(), 1u) << c.path;
        EXPECT_EQ(ui.messages.shown[0].text, Message(c.path, c.cause));
        EXPECT_EQ(ui.messages.shown[0].style, unsigned{MB_ICONEXCLAMATION});
        EXPECT_EQ(ui.beeper.beeps, std::vector<unsigned>{MB_ICONHAND});
        // The silent writer under it refuses for the same cause.
        CSafeFileWriter silent(c.path);
        EXPECT_FALSE(silent.Open() && silent.Write("new") && silent.Commit()) << c.path;
        EXPECT_EQ(silent.FailureCause(), c.cause) << c.path;
    }
    EXPECT_EQ(ReadFileBytes(plain), "keep");
    EXPECT_EQ(ReadFileBytes(locked), "keep");
}

TEST_F(FileUtilsTest, WriteStringIntoADirectoryWithoutWriteRights) {
    test::OpenToEveryone(dir_.path().string());
    fs::create_directory(dir_.path() / "ro");
    const std::string writable = dir_.Write("ro/open.txt", "old");
    chmod(writable.c_str(), 0666);
    chmod((dir_.path() / "ro").c_str(), 0555);
    const std::string fresh = dir_ / "ro/fresh.txt";
    std::string result = test::RunUnprivileged([&] {
        FakeUi ui;
        std::string out = WriteStringToFile(ui.ui, fresh, "x") ? "written" : "refused";
        for (const auto& shown : ui.messages.shown)
            out += "|" + shown.text;
        // A writable file in such a directory is still written, in place.
        out += WriteStringToFile(ui.ui, writable, "new") ? "|in place" : "|not in place";
        return out;
    });
    EXPECT_EQ(result, "refused|" + Message(fresh, CFileException::accessDenied) + "|in place");
    EXPECT_EQ(ReadFileBytes(writable), "new");
}

TEST_F(FileUtilsTest, RemoveFileReportsWhatItCannotRemove) {
    const std::string file = dir_.Write("gone.txt", "x");
    fs::create_directory(dir_.path() / "adir");
    EXPECT_TRUE(RemoveFile(ui_.ui, file));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(ui_.messages.shown.empty());

    EXPECT_FALSE(RemoveFile(ui_.ui, file));
    EXPECT_FALSE(RemoveFile(ui_.ui, dir_ / "adir"));
    ASSERT_EQ(ui_.messages.shown.size(), 2u);
    EXPECT_EQ(ui_.messages.shown[0].text, Message(file, CFileException::fileNotFound));
    EXPECT_EQ(ui_.messages.shown[1].text, Message(dir_ / "adir", CFileException::accessDenied));
    EXPECT_TRUE(fs::is_directory(dir_.path() / "adir"));
}

} // namespace
} // namespace tn
