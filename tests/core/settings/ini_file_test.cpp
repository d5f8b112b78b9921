// The initialisation file: reading rules, line-preserving edits, and safe saving.
#include "core/settings/ini_file.h"

#include "support/dir_entries.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

using test::ReadFileBytes;
using test::TempDir;

struct ReadCase {
    const char* name;
    std::string file;
    const char* section;
    const char* key;
    bool found;
    std::string value;
};

TEST(IniFileRead, FindsValuesByTheFileRules) {
    const std::string longValue(400, 'v');
    const ReadCase cases[] = {
        {"plain", "[S]\nk=v\n", "S", "k", true, "v"},
        {"section case ignored", "[Settings]\nFlags=1\n", "SETTINGS", "Flags", true, "1"},
        {"key case ignored", "[S]\nflags=101\n", "S", "FLAGS", true, "101"},
        {"blanks trimmed", "  [ S ]  \n\t key \t=  a b \t\n", "S", "key", true, "a b"},
        {"empty value", "[S]\nk=\n", "S", "k", true, ""},
        {"first key wins", "[S]\nk=1\nK=2\n", "S", "k", true, "1"},
        {"first section wins", "[S]\na=1\n[s]\na=2\nb=3\n", "S", "b", false, ""},
        {"first section value", "[S]\na=1\n[s]\na=2\n", "s", "a", true, "1"},
        {"keys before any section", "k=1\n[S]\n", "S", "k", false, ""},
        {"comment is no key", "[S]\n;k=1\n", "S", ";k", false, ""},
        {"line without =", "[S]\njunk line\nk=2\n", "S", "junk line", false, ""},
        {"after garbage", "[S]\n@@garbage@@\n=novalue\nk=2\n", "S", "k", true, "2"},
        {"only the first = splits", "[S]\nk=a=b\n", "S", "k", true, "a=b"},
        {"CR LF endings", "[S]\r\nk=v\r\nj=w\r\n", "S", "j", true, "w"},
        {"no final newline", "[S]\nk=last", "S", "k", true, "last"},
        {"header without ]", "[S\nk=v\n", "S", "k", true, "v"},
        {"header to the last ]", "[a]b]\nk=v\n", "a]b", "k", true, "v"},
        {"binary bytes", std::string("[S]\nk=a\0b\xff\n", 11), "S", "k", true,
         std::string("a\0b\xff", 4)},
        {"value cut at 259", "[S]\nk=" + longValue + "\n", "S", "k", true,
         longValue.substr(0, 259)},
        {"missing section", "[S]\nk=v\n", "T", "k", false, ""},
        {"empty file", "", "S", "k", false, ""},
    };
    for (const ReadCase& c : cases) {
        CIniFile file;
        file.Parse(c.file);
        std::string value = "stale";
        EXPECT_EQ(file.GetValue(c.section, c.key, value), c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(file.Bytes(), c.file) << c.name << ": parsing alone changes nothing";
    }
}

TEST(IniFileRead, ListsKeyNamesOnceInFileOrder) {
    CIniFile file;
    file.Parse("[S]\nb=1\n; note\na = 2\nB=3\njunk\nc=\n[T]\nx=1\n[s]\nd=4\n");
    EXPECT_EQ(file.KeyNames("s"), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(file.KeyNames("none").empty());
}

TEST(IniFileRead, OverlongLinesAreWholeLines) {
    std::string huge(100000, 'x');
    CIniFile file;
    file.Parse("[S]\n" + huge + "\nk=" + huge + "\nj=2\n");
    std::string value;
    ASSERT_TRUE(file.GetValue("S", "j", value));
    EXPECT_EQ(value, "2");
    ASSERT_TRUE(file.GetValue("S", "k", value, huge.size() + 10));
    EXPECT_EQ(value, huge);
}

struct Edit {
    enum Kind { set, eraseKey, eraseSection } kind;
    const char* section;
    const char* key;
    std::string value;
};

struct EditCase {
    const char* name;
    std::string before;
    std::vector<Edit> edits;
    std::string after;
};

TEST(IniFileWrite, EditsTouchOnlyTheirLines) {
    const EditCase cases[] = {
        {"replace where it stands",
         "; head\n[S]\na=1\nk = old  \n# x\nz=2\n",
         {{Edit::set, "S", "k", "new"}},
         "; head\n[S]\na=1\nk = new\n# x\nz=2\n"},
        {"replace keeps the file's spelling",
         "[settings]\nFLAGS=1\n",
         {{Edit::set, "Settings", "Flags", "0"}},
         "[settings]\nFLAGS=0\n"},
        {"replace in CR LF file",
         "[S]\r\nk=1\r\nj=2\r\n",
         {{Edit::set, "S", "k", "9"}},
         "[S]\r\nk=9\r\nj=2\r\n"},
        {"new key after the last key line",
         "[S]\na=1\nb=2\n\n; about T\n[T]\nx=1\n",
         {{Edit::set, "S", "c", "3"}},
         "[S]\na=1\nb=2\nc=3\n\n; about T\n[T]\nx=1\n"},
        {"new key in a section without keys",
         "[S]\n; nothing yet\n[T]\n",
         {{Edit::set, "S", "k", "v"}},
         "[S]\nk=v\n; nothing yet\n[T]\n"},
        {"new key in the first of duplicate sections",
         "[S]\na=1\n[S]\nb=2\n",
         {{Edit::set, "s", "c", "3"}},
         "[S]\na=1\nc=3\n[S]\nb=2\n"},
        {"first duplicate key replaced",
         "[S]\nk=1\nk=2\n",
         {{Edit::set, "S", "k", "3"}},
         "[S]\nk=3\nk=2\n"},
        {"new section at the end",
         "[S]\nk=1\n",
         {{Edit::set, "T", "a", "1"}, {Edit::set, "T", "b", "2"}},
         "[S]\nk=1\n\n[T]\na=1\nb=2\n"},
        {"new section in CR LF file",
         "[S]\r\nk=1\r\n\r\n",
         {{Edit::set, "T", "a", "1"}},
         "[S]\r\nk=1\r\n\r\n[T]\r\na=1\r\n"},
        {"new key after a last line without newline",
         "[S]\r\nk=1",
         {{Edit::set, "S", "j", "2"}},
         "[S]\r\nk=1\r\nj=2\r\n"},
        {"new section after a last line without newline",
         "[S]\nk=1",
         {{Edit::set, "T", "a", "1"}},
         "[S]\nk=1\n\n[T]\na=1\n"},
        {"new file gets LF",
         "",
         {{Edit::set, "S", "k", "v"}, {Edit::set, "T", "j", "w"}},
         "[S]\nk=v\n\n[T]\nj=w\n"},
        {"garbage and binary lines kept",
         "\x01\x02garbage\n[S]\nno equals here\n\xff\xfe=\nk=1\n",
         {{Edit::set, "S", "k", "2"}, {Edit::set, "S", "n", "3"}},
         "\x01\x02garbage\n[S]\nno equals here\n\xff\xfe=\nk=2\nn=3\n"},
        {"value ends at its first LF",
         "[S]\n",
         {{Edit::set, "S", "k", "one\n[Evil]\nx=1"}},
         "[S]\nk=one\n"},
        {"refused names change nothing",
         "[S]\nk=1\n",
         {{Edit::set, "S", "a=b", "1"},
          {Edit::set, "S", " k", "1"},
          {Edit::set, "S", "", "1"},
          {Edit::set, "S", "[x", "1"},
          {Edit::set, "S", ";x", "1"},
          {Edit::set, "a]", "k", "1"},
          {Edit::set, "S\nT", "k", "1"},
          {Edit::set, "", "k", "1"}},
         "[S]\nk=1\n"},
        {"erase key, every duplicate",
         "[S]\na=1\nk=2\n; c\nK=3\n[T]\nk=4\n[s]\nk=5\n",
         {{Edit::eraseKey, "S", "k", ""}},
         "[S]\na=1\n; c\n[T]\nk=4\n[s]\n"},
        {"erase section, every duplicate",
         "; top\n[S]\na=1\n\n[T]\nb=2\n[s]\nc=3\n",
         {{Edit::eraseSection, "S", nullptr, ""}},
         "; top\n[T]\nb=2\n"},
        {"new key in mixed line ends takes the first line's end",
         "[S]\r\na=1\nb=2\r\n[T]\nx=1\n",
         {{Edit::set, "S", "c", "3"}, {Edit::set, "T", "y", "2"}},
         "[S]\r\na=1\nb=2\r\nc=3\r\n[T]\nx=1\ny=2\r\n"},
        {"new key in mixed line ends, LF first",
         "[S]\na=1\r\n",
         {{Edit::set, "S", "b", "2"}, {Edit::set, "U", "k", "v"}},
         "[S]\na=1\r\nb=2\n\n[U]\nk=v\n"},
        {"erase section A beside AB",
         "[AB]\nx=1\n[A]\ny=2\n[A B]\nz=3\n[ABA]\nw=4\n",
         {{Edit::eraseSection, "A", nullptr, ""}},
         "[AB]\nx=1\n[A B]\nz=3\n[ABA]\nw=4\n"},
        {"erase a key of A beside AB, then set in A",
         "[AB]\nk=1\n[A]\nk=2\n",
         {{Edit::eraseKey, "A", "k", ""}, {Edit::set, "AB", "k", "9"}, {Edit::set, "A", "j", "3"}},
         "[AB]\nk=9\n[A]\nj=3\n"},
        {"set in A when only AB exists",
         "[AB]\nk=1\n",
         {{Edit::set, "A", "k", "2"}},
         "[AB]\nk=1\n\n[A]\nk=2\n"},
        {"erase what is not there",
         "[S]\na=1\n",
         {{Edit::eraseKey, "S", "b", ""},
          {Edit::eraseKey, "T", "a", ""},
          {Edit::eraseSection, "T", nullptr, ""}},
         "[S]\na=1\n"},
        {"erase then add",
         "[S]\na=1\nb=2\n[T]\n",
         {{Edit::eraseKey, "S", "b", ""}, {Edit::set, "S", "c", "3"}, {Edit::set, "T", "x", "y"}},
         "[S]\na=1\nc=3\n[T]\nx=y\n"},
    };
    for (const EditCase& c : cases) {
        CIniFile file;
        file.Parse(c.before);
        for (const Edit& e : c.edits) {
            if (e.kind == Edit::set)
                file.SetValue(e.section, e.key, e.value);
            else if (e.kind == Edit::eraseKey)
                file.EraseKey(e.section, e.key);
            else
                file.EraseSection(e.section);
        }
        EXPECT_EQ(file.Bytes(), c.after) << c.name;
        EXPECT_EQ(file.IsModified(), c.before != c.after) << c.name;
    }
}

TEST(IniFileWrite, WrittenValuesReadBack) {
    CIniFile file;
    file.Parse("[S]\nk=1\n");
    file.SetValue("S", "k", "a,b;c=d");
    file.SetValue("S", "new", std::string("x\0y", 3));
    CIniFile again;
    again.Parse(file.Bytes());
    std::string value;
    EXPECT_TRUE(again.GetValue("S", "k", value));
    EXPECT_EQ(value, "a,b;c=d");
    EXPECT_TRUE(again.GetValue("S", "new", value));
    EXPECT_EQ(value, std::string("x\0y", 3));
}

TEST(IniFileWrite, SameValueIsNoChange) {
    CIniFile file;
    file.Parse("[S]\nk = v   \n");
    file.SetValue("s", "K", "v");
    EXPECT_FALSE(file.IsModified());
    EXPECT_EQ(file.Bytes(), "[S]\nk = v   \n");
}

TEST(IniFileSave, WritesOnlyWhenChanged) {
    TempDir dir;
    std::string path = dir.Write("a.ini", "[S]\nk=1\n");
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    CIniFile file;
    ASSERT_EQ(file.Load(path), CIniFile::LoadResult::loaded);
    file.SetValue("S", "k", "1");
    EXPECT_TRUE(file.Save(path));
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino) << "an unchanged file is not rewritten";
}

TEST(IniFileSave, MissingFileIsCreatedOnlyWithContent) {
    TempDir dir;
    std::string path = dir / "new.ini";
    CIniFile file;
    EXPECT_EQ(file.Load(path), CIniFile::LoadResult::missing);
    EXPECT_TRUE(file.Save(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    file.SetValue("S", "k", "v");
    EXPECT_TRUE(file.Save(path));
    EXPECT_EQ(ReadFileBytes(path), "[S]\nk=v\n");
    EXPECT_EQ(test::DirectoryEntries(dir.path()), std::set<std::string>{"new.ini"})
        << "no temporary file is left behind";
}

TEST(IniFileSave, KeepsPermissionsAndFollowsLinks) {
    TempDir dir;
    std::string real = dir.Write("real.ini", "[S]\nk=1\n");
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    std::string link = dir / "link.ini";
    std::filesystem::create_symlink("real.ini", link);
    CIniFile file;
    ASSERT_EQ(file.Load(link), CIniFile::LoadResult::loaded);
    file.SetValue("S", "k", "2");
    ASSERT_TRUE(file.Save(link));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(real), "[S]\nk=2\n");
    struct stat st {};
    ASSERT_EQ(stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(IniFileSave, ReadOnlyFileIsNotReplaced) {
    TempDir dir;
    std::string path = dir.Write("ro.ini", "[S]\nk=1\n");
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    CIniFile file;
    file.Load(path);
    file.SetValue("S", "k", "2");
    EXPECT_FALSE(file.Save(path));
    EXPECT_EQ(ReadFileBytes(path), "[S]\nk=1\n");
}

TEST(IniFileSave, UnwritableDirectoryLosesTheWrite) {
    CIniFile file;
    file.Parse("");
    file.SetValue("S", "k", "v");
    EXPECT_FALSE(file.Save("/nonexistent-dir-of-tarnel/x.ini"));
}

TEST(IniFileSave, UnreadableFileIsNeverOverwritten) {
    TempDir dir;
    // A FIFO is refused at once rather than waited on.
    std::string directory = dir / "dir.ini";
    std::filesystem::create_directory(directory);
    std::string fifo = dir / "pipe.ini";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
    for (const std::string& path : {directory, fifo}) {
        CIniFile file;
        EXPECT_EQ(file.Load(path), CIniFile::LoadResult::unreadable) << path;
        file.SetValue("S", "k", "v");
        EXPECT_FALSE(file.Save(path)) << path;
    }
    EXPECT_TRUE(std::filesystem::is_directory(directory));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));

    test::OpenToEveryone(dir.path().string());
    // Anyone may write the file but no one may read it.
    std::string locked = dir.Write("locked.ini", "[S]\nkeep=1\n");
    ASSERT_EQ(chmod(locked.c_str(), 0222), 0);
    std::string result = test::RunUnprivileged([&] {
        CIniFile other;
        std::string out =
            other.Load(locked) == CIniFile::LoadResult::unreadable ? "unreadable" : "read";
        other.SetValue("S", "k", "v");
        return out + (other.Save(locked) ? "|saved" : "|not saved");
    });
    EXPECT_EQ(result, "unreadable|not saved");
    ASSERT_EQ(chmod(locked.c_str(), 0600), 0);
    EXPECT_EQ(ReadFileBytes(locked), "[S]\nkeep=1\n");
}

} // namespace
} // namespace tn
