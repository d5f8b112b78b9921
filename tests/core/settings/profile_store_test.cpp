// The profile store: exact keys in memory, numbers, enumeration, and loading and saving files.
#include "core/settings/profile_store.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tn {
namespace {

using test::ReadFileBytes;
using test::TempDir;

enum { kA = 0, kB = 1, kC = 2 };

CProfileStore MakeStore() {
    return CProfileStore(SplitSectionList("Alpha|Beta|Key Bindings|"));
}

TEST(ProfileStore, SplitsSectionLists) {
    EXPECT_EQ(SplitSectionList("Settings|Session|Project|Key Bindings|"),
              (std::vector<std::string>{"Settings", "Session", "Project", "Key Bindings"}));
    EXPECT_EQ(SplitSectionList("A|B"), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(SplitSectionList("").empty());
}

TEST(ProfileStore, ParsesNumbersLikeTheRuntime) {
    struct Case {
        const char* text;
        unsigned radix;
        std::uint32_t value;
    } cases[] = {
        {"101", 2, 5},
        {"abc", 10, 0},
        {"  42", 10, 42},
        {"12x", 10, 12},
        {"+7", 10, 7},
        {"-1", 10, 0xFFFFFFFFu},
        {"-10", 2, 0xFFFFFFFEu},
        {"2", 2, 0},
        {"11111111111111111111111111111111", 2, 0xFFFFFFFFu},
        {"99999999999", 10, 0xFFFFFFFFu},
        {"-99999999999", 10, 0xFFFFFFFFu},
        {"4294967295", 10, 0xFFFFFFFFu},
        {"4294967296", 10, 0xFFFFFFFFu},
        {"", 10, 0},
        {"-", 10, 0},
        {"0x1F", 16, 31},
        {"\t\n 7", 10, 7},
        {"10000001000", 2, 0x408},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseUnsigned32(c.text, c.radix), c.value) << c.text << " radix " << c.radix;
}

TEST(ProfileStore, IntegersReadAndWritten) {
    CProfileStore store = MakeStore();
    store.SetString(kA, "Bits", "101");
    store.SetString(kA, "Word", "abc");
    std::uint32_t value = 77;
    EXPECT_TRUE(store.GetInt(kA, "Bits", value, 2));
    EXPECT_EQ(value, 5u);
    EXPECT_TRUE(store.GetInt(kA, "Word", value, 10));
    EXPECT_EQ(value, 0u);
    value = 77;
    EXPECT_FALSE(store.GetInt(kA, "Missing", value, 10));
    EXPECT_EQ(value, 77u) << "a missing key leaves the output";

    struct Case {
        std::uint32_t value;
        unsigned radix;
        const char* stored;
    } cases[] = {
        {static_cast<std::uint32_t>(-1), 2, "11111111111111111111111111111111"},
        {0, 2, "0"},
        {0x408, 2, "10000001000"},
        {255, 10, "255"},
        {static_cast<std::uint32_t>(-5), 10, "4294967291"},
    };
    for (const Case& c : cases) {
        store.SetInt(kB, "N", c.value, c.radix);
        std::string text;
        EXPECT_TRUE(store.GetString(kB, "N", text));
        EXPECT_EQ(text, c.stored);
    }
    int signedValue = 0;
    store.SetInt(kB, "N", static_cast<std::uint32_t>(-1), 10);
    EXPECT_TRUE(store.GetInt(kB, "N", signedValue, 10));
    EXPECT_EQ(signedValue, -1);
}

TEST(ProfileStore, KeysAreExact) {
    TempDir dir;
    std::string path = dir.Write("a.ini", "[alpha]\nflags=1\n");
    CProfileStore store = MakeStore();
    store.Load(path);
    std::string value = "stale";
    EXPECT_FALSE(store.GetString(kA, "Flags", value)) << "the store compares case";
    EXPECT_EQ(value, "");
    EXPECT_TRUE(store.GetString(kA, "flags", value));
    EXPECT_EQ(value, "1");
}

TEST(ProfileStore, OutOfRangeSectionsAreInert) {
    CProfileStore store = MakeStore();
    store.SetString(7, "k", "v");
    store.SetString(-1, "k", "v");
    store.RemoveSection(9);
    std::string value;
    EXPECT_FALSE(store.GetString(7, "k", value));
    EXPECT_EQ(store.size(), 0u);
    store.BeginEnum(12);
    std::string key;
    EXPECT_FALSE(store.EnumNext(key, value));
}

TEST(ProfileStore, RemoveSectionTakesOnlyThatSection) {
    CProfileStore store = MakeStore();
    store.SetString(kA, "x", "1");
    store.SetString(kA, "y", "2");
    store.SetString(kB, "x", "3");
    store.RemoveSection(kA);
    std::string value;
    EXPECT_FALSE(store.GetString(kA, "x", value));
    EXPECT_FALSE(store.GetString(kA, "y", value));
    EXPECT_TRUE(store.GetString(kB, "x", value));
    EXPECT_EQ(value, "3");
}

TEST(ProfileStore, EnumeratesOneSection) {
    CProfileStore store = MakeStore();
    store.SetString(kA, "b", "2");
    store.SetString(kA, "a", "1");
    store.SetString(kB, "z", "9");
    store.SetString(kC, "File:Open", "79,9");
    store.BeginEnum(kA);
    std::string key, value;
    std::vector<std::pair<std::string, std::string>> seen;
    while (store.EnumNext(key, value)) {
        seen.emplace_back(key, value);
        store.SetString(kA, "a0", "added"); // changes meanwhile do not break the walk
        store.RemoveKey(kA, key);
    }
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<std::string, std::string>{"a", "1"}));
    EXPECT_EQ(seen.back(), (std::pair<std::string, std::string>{"b", "2"}));
    store.BeginEnum(kC);
    EXPECT_TRUE(store.EnumNext(key, value));
    EXPECT_EQ(key, "File:Open");
    store.Clear();
    EXPECT_FALSE(store.EnumNext(key, value)) << "Clear ends the enumeration";
    store.BeginEnum(kA);
    EXPECT_FALSE(store.EnumNext(key, value));
}

TEST(ProfileStore, LoadingOverlaysKeyByKey) {
    TempDir dir;
    std::string a = dir.Write("a.ini", "[Alpha]\nx=1\ny=2\n[Other]\nq=1\n");
    std::string b = dir.Write("b.ini", "[Alpha]\ny=20\nz=30\n");
    CProfileStore store = MakeStore();
    store.Load(a);
    store.Load(b);
    store.Load(dir / "missing.ini");
    std::string value;
    struct {
        const char* key;
        const char* value;
    } expected[] = {{"x", "1"}, {"y", "20"}, {"z", "30"}};
    for (const auto& e : expected) {
        EXPECT_TRUE(store.GetString(kA, e.key, value)) << e.key;
        EXPECT_EQ(value, e.value) << e.key;
    }
    EXPECT_EQ(store.size(), 3u) << "sections outside the list are not loaded";
}

TEST(ProfileStore, LoadsWholeKeyNamesOnly) {
    std::string file = "[Alpha]\n";
    for (int i = 0; i < 200; ++i)
        file += "SomeRatherLongKeyName" + std::to_string(i) + "=" + std::to_string(i) + "\n";
    TempDir dir;
    CProfileStore store = MakeStore();
    store.Load(dir.Write("many.ini", file));
    EXPECT_EQ(store.size(), 200u);
    std::string value;
    EXPECT_TRUE(store.GetString(kA, "SomeRatherLongKeyName199", value));
    EXPECT_EQ(value, "199");
}

TEST(ProfileStore, SaveReplacesAddsAndKeepsTheRest) {
    TempDir dir;
    std::string path = dir.Write("s.ini", "; my settings\r\n[Beta]\r\nkeep=me\r\nold=1\r\n"
                                          "junk without equals\r\n[Alpha]\r\nA=1\r\n");
    CProfileStore store = MakeStore();
    store.Load(path);
    store.SetString(kB, "old", "2");
    store.SetString(kB, "new", "3");
    store.SetString(kA, "A", "5");
    store.SetString(kC, "Edit:Undo", "90,9");
    store.RemoveKey(kB, "keep");
    store.Save(path);
    EXPECT_EQ(ReadFileBytes(path), "; my settings\r\n[Beta]\r\nkeep=me\r\nold=2\r\nnew=3\r\n"
                                   "junk without equals\r\n[Alpha]\r\nA=5\r\n\r\n"
                                   "[Key Bindings]\r\nEdit:Undo=90,9\r\n");
}

TEST(ProfileStore, NewFileHasSectionsInListOrder) {
    TempDir dir;
    std::string path = dir / "n.ini";
    CProfileStore store = MakeStore();
    store.SetString(kC, "k", "3");
    store.SetString(kA, "b", "2");
    store.SetString(kA, "a", "1");
    store.Save(path);
    EXPECT_EQ(ReadFileBytes(path), "[Alpha]\na=1\nb=2\n\n[Key Bindings]\nk=3\n");
}

TEST(ProfileStore, CutValuesDoNotCutTheFile) {
    TempDir dir;
    std::string longValue(400, 'p');
    std::string original = "[Alpha]\nInclude=" + longValue + "\nShort=1\n";
    std::string path = dir.Write("l.ini", original);
    CProfileStore store = MakeStore();
    store.Load(path);
    std::string value;
    ASSERT_TRUE(store.GetString(kA, "Include", value));
    EXPECT_EQ(value.size(), 259u);
    store.Save(path);
    EXPECT_EQ(ReadFileBytes(path), original);
    store.SetString(kA, "Include", "/usr/include");
    store.Save(path);
    EXPECT_EQ(ReadFileBytes(path), "[Alpha]\nInclude=/usr/include\nShort=1\n");
}

TEST(ProfileStore, EraseInFileLeavesTheStore) {
    TempDir dir;
    std::string path = dir.Write("e.ini", "[Alpha]\nx=1\ny=2\n[Beta]\nz=3\n");
    CProfileStore store = MakeStore();
    store.Load(path);
    store.EraseKeyInFile(kA, "X", path);
    EXPECT_EQ(ReadFileBytes(path), "[Alpha]\ny=2\n[Beta]\nz=3\n");
    store.EraseSectionInFile(kB, path);
    EXPECT_EQ(ReadFileBytes(path), "[Alpha]\ny=2\n");
    std::string value;
    EXPECT_TRUE(store.GetString(kA, "x", value));
    EXPECT_TRUE(store.GetString(kB, "z", value));
    store.EraseKeyInFile(kA, "x", dir / "absent.ini");
    EXPECT_FALSE(std::filesystem::exists(dir / "absent.ini"));
}

TEST(ProfileStore, UnreadableOrUnwritableFilesLoseWritesSilently) {
    TempDir dir;
    std::string folder = dir / "folder.ini";
    std::filesystem::create_directory(folder);
    CProfileStore store = MakeStore();
    store.Load(folder);
    EXPECT_EQ(store.size(), 0u);
    store.SetString(kA, "k", "v");
    store.Save(folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    store.Save(dir / "no-such-dir/x.ini");
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-dir"));
}

} // namespace
} // namespace tn
