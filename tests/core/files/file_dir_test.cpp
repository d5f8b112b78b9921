// Tests of the directory listing against real files in a temporary directory.
#include "core/files/file_dir.h"
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"

#include "support/current_dir_test.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace tn {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A directory D holding a.c, a.h, b.c, B.c, Makefile, .hidden, the directories sub and x.c,
// and sub/s.c; the test runs inside D.
class FileDirTest : public test::CurrentDirTest {
protected:
    void SetUp() override {
        for (const char* name : {"a.c", "a.h", "b.c", "B.c", "Makefile", ".hidden", "sub/s.c"}) {
            fs::create_directories((dir_.path() / name).parent_path());
            dir_.Write(name, "x");
        }
        fs::create_directory(dir_.path() / "x.c");
        d_ = fs::canonical(dir_.path()).string();
    }

    std::string In(const std::string& name) const { return d_ + "/" + name; }
    Names InAll(const Names& names) const {
        Names full;
        for (const std::string& name : names)
            full.push_back(In(name));
        return full;
    }

    std::string d_;
};

TEST_F(FileDirTest, BaseDirectoryWithPatternsListsMatchesInByteOrder) {
    CFileDir list;
    EXPECT_EQ(list.Expand({d_, "*.h *.c"}), 4);
    EXPECT_EQ(list.Names(), InAll({"B.c", "a.c", "a.h", "b.c"}));
    EXPECT_EQ(list.Expand(d_ + " *.h *.c"), 4);
    EXPECT_EQ(list.Names(), InAll({"B.c", "a.c", "a.h", "b.c"}));
}

TEST_F(FileDirTest, ExpandsSpecificationsIntoFullNames) {
    struct Case {
        std::vector<std::string> texts;
        Names names;
    };
    const std::vector<Case> cases = {
        // The first word is no directory, so it is expanded like the others.
        {{"a.c b.c"}, InAll({"a.c", "b.c"})},
        {{"*.c a.c"}, InAll({"B.c", "a.c", "b.c"})},
        {{"a.c ./a.c sub/../a.c"}, InAll({"a.c"})},
        {{"*.*"}, InAll({".hidden", "B.c", "Makefile", "a.c", "a.h", "b.c"})},
        {{"*.C"}, {"*.C"}},
        {{"?.c"}, InAll({"B.c", "a.c", "b.c"})},
        {{"sub/*.c"}, InAll({"sub/s.c"})},
        {{"sub *.c"}, InAll({"sub/s.c"})},
        {{d_ + "/sub/../*.h"}, InAll({"a.h"})},
        // Directories are never listed; a lone directory word is no base directory.
        {{"sub"}, {}},
        {{"x.c"}, {}},
        {{"x.*"}, {}},
        {{d_}, {}},
        // Specifications that match nothing stay as written, after the base directory.
        {{"new.c"}, {"new.c"}},
        {{"sub new.c"}, {"sub/new.c"}},
        {{"*.zzz"}, {"*.zzz"}},
        {{"nodir/*.c"}, {"nodir/*.c"}},
        {{"a.c/x"}, {"a.c/x"}},
        {{"a.c\tb.c"}, {"a.c\tb.c"}},
        {{d_ + "//", "new.c"}, {In("new.c")}},
        {{"/", "nosuchfile.tnt"}, {"/nosuchfile.tnt"}},
        {{"New.c new.c"}, {"New.c", "new.c"}},
        {{""}, {}},
        {{"   ", " "}, {}},
    };
    for (const Case& c : cases) {
        CFileDir list;
        int count =
            c.texts.size() == 1 ? list.Expand(c.texts[0]) : list.Expand({c.texts[0], c.texts[1]});
        EXPECT_EQ(list.Names(), c.names) << c.texts[0];
        EXPECT_EQ(count, static_cast<int>(c.names.size())) << c.texts[0];
    }
}

TEST_F(FileDirTest, LinksCountAsWhatTheyName) {
    fs::create_symlink("a.c", dir_.path() / "link.c");
    fs::create_symlink("sub", dir_.path() / "dirlink.c");
    fs::create_symlink("missing", dir_.path() / "dangling.c");
    CFileDir list;
    list.Expand("*.c");
    EXPECT_EQ(list.Names(), InAll({"B.c", "a.c", "b.c", "dangling.c", "link.c"}));
}

TEST_F(FileDirTest, NamesKeepTheirBytesAndSortByByteValue) {
    dir_.Write("\xc3\xa9t\xc3\xa9.c", "x");
    dir_.Write("z.c", "x");
    dir_.Write("Z.c", "x");
    CFileDir list;
    list.Expand("?.c ???.c");
    EXPECT_EQ(list.Names(), InAll({"B.c", "Z.c", "a.c", "b.c", "z.c", "\xc3\xa9t\xc3\xa9.c"}));
}

TEST_F(FileDirTest, GetNextEndsOnceThenStartsAgain) {
    CFileDir list;
    EXPECT_EQ(list.GetNext(), std::nullopt);
    list.Expand("a.c b.c");
    EXPECT_EQ(list.GetNext(), In("a.c"));
    EXPECT_EQ(list.GetNext(), In("b.c"));
    EXPECT_EQ(list.GetNext(), std::nullopt);
    EXPECT_EQ(list.GetNext(), In("a.c"));
    // A new expansion replaces the list and starts at its first name.
    EXPECT_EQ(list.Expand("a.h"), 1);
    EXPECT_EQ(list.GetNext(), In("a.h"));
    EXPECT_EQ(list.GetNext(), std::nullopt);
}

TEST_F(FileDirTest, ManyMatchesInOneDirectory) {
    fs::create_directory(dir_.path() / "many");
    for (int i = 2999; i >= 0; --i)
        dir_.Write("many/f" + std::to_string(i) + ".c", "");
    CFileDir list;
    ASSERT_EQ(list.Expand("many *.c f1*.c"), 3000);
    EXPECT_TRUE(std::is_sorted(list.Names().begin(), list.Names().end()));
    EXPECT_EQ(list.Names().front(), In("many/f0.c"));
    EXPECT_EQ(list.Names().back(), In("many/f999.c"));
}

TEST_F(FileDirTest, UnreadableDirectoriesAreReportedOnce) {
    test::OpenToEveryone(d_);
    fs::create_directory(dir_.path() / "closed");
    dir_.Write("closed/in.c", "x");
    chmod((dir_.path() / "closed").c_str(), 0);
    const std::string closed = In("closed");
    std::string result = test::RunUnprivileged([&] {
        test::FakeUi ui;
        CFileDir reporting(ui.ui);
        std::string out = std::to_string(reporting.Expand(closed + " *.c *.h in.c"));
        for (const auto& shown : ui.messages.shown)
            out += "|" + shown.text;
        CFileDir silent;
        out += "|" + std::to_string(silent.Expand(closed + "/*.c " + d_ + "/a.c"));
        for (const std::string& name : silent.Names())
            out += "|" + name;
        return out;
    });
    EXPECT_EQ(result, "0|Error accessing '" + closed + "'\n" +
                          FileErrorText(CFileException::accessDenied) + "|Error accessing '" +
                          closed + "/in.c'\n" + FileErrorText(CFileException::accessDenied) +
                          "|1|" + In("a.c"));
}

} // namespace
} // namespace tn
