// The recognition of build output lines: escapes, diagnostics of GCC, Clang, CMake and make,
// the "included from" chains, the folders make and ninja report, and names resolved against
// the folder each line was written in.
#include "core/build/build_output_parser.h"
#include "core/build/escape_codes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tn::test {
namespace {

TEST(EscapeCodes, RemovesColoursCursorMovesAndTitles) {
    struct Case {
        const char* raw;
        const char* plain;
    } cases[] = {
        {"\x1b[01m\x1b[Kmain.c:3:5:\x1b[m\x1b[K \x1b[01;31m\x1b[Kerror: \x1b[m\x1b[Kx",
         "main.c:3:5: error: x"},
        {"\x1b]0;title\x07text", "text"},
        {"\x1b]8;;file:///a\x1b\\link\x1b]8;;\x1b\\", "link"},
        {"plain\r", "plain"},
        {"cut at the end \x1b[01", "cut at the end "},
        {"lone \x1b", "lone "},
        {"\x1b" "7saved", "saved"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StripEscapes(c.raw), c.plain) << c.raw;
}

TEST(MessageLines, RecogniseTheToolsForms) {
    struct Case {
        const char* line;
        const char* name;
        int lineNumber;
        int column;
        MessageKind kind;
        const char* text;
    } cases[] = {
        {"main.c:12:5: error: expected ';'", "main.c", 12, 5, MessageKind::error, "expected ';'"},
        {"src/a b (1)/x.c:3: warning: unused", "src/a b (1)/x.c", 3, 0, MessageKind::warning,
         "unused"},
        {"x.h:2:46: fatal error: y.h: No such file", "x.h", 2, 46, MessageKind::error,
         "y.h: No such file"},
        {"../lib/u.h:7:1: note: declared here", "../lib/u.h", 7, 1, MessageKind::note,
         "declared here"},
        {"In file included from /p/main.c:2:", "/p/main.c", 2, 0, MessageKind::note,
         "In file included from /p/main.c:2:"},
        {"                 from /p/b.h:4,", "/p/b.h", 4, 0, MessageKind::note,
         "                 from /p/b.h:4,"},
        {"In file included from a.c:1:10:", "a.c", 1, 10, MessageKind::note,
         "In file included from a.c:1:10:"},
        {"CMake Error at CMakeLists.txt:3 (add_executable):", "CMakeLists.txt", 3, 0,
         MessageKind::error, "CMake Error at CMakeLists.txt:3 (add_executable):"},
        {"CMake Warning (dev) at sub/CMakeLists.txt:9 (x):", "sub/CMakeLists.txt", 9, 0,
         MessageKind::warning, "CMake Warning (dev) at sub/CMakeLists.txt:9 (x):"},
        {"Makefile:4: *** missing separator.  Stop.", "Makefile", 4, 0, MessageKind::error,
         "*** missing separator.  Stop."},
    };
    for (const Case& c : cases) {
        std::optional<LinePosition> position = ParseMessageLine(c.line);
        ASSERT_TRUE(position) << c.line;
        EXPECT_EQ(position->name, c.name) << c.line;
        EXPECT_EQ(position->line, c.lineNumber) << c.line;
        EXPECT_EQ(position->column, c.column) << c.line;
        EXPECT_EQ(position->kind, c.kind) << c.line;
        EXPECT_EQ(position->text, c.text) << c.line;
    }
}

TEST(MessageLines, LeaveOtherLinesAlone) {
    const char* lines[] = {
        "",
        "main.c: In function 'main':",
        "make: *** [Makefile:3: all] Error 1",
        "main.c:0: error: line zero",
        "main.c:99999999999: error: too many digits",
        ":3: error: no name",
        "    2 | int x = y",
        "[1/4] Building C object CMakeFiles/app.dir/main.c.o",
        "  from the docs: a.c:3",
        "collect2: error: ld returned 1 exit status",
        "main.c:3:5 error without the colon",
    };
    for (const char* line : lines)
        EXPECT_FALSE(ParseMessageLine(line)) << line;
}

TEST(DirectoryLines, MakeAndNinja) {
    struct Case {
        const char* line;
        const char* folder;
        bool leaving;
        bool ninja;
    } cases[] = {
        {"make[2]: Entering directory '/p/a b'", "/p/a b", false, false},
        {"make: Leaving directory '/p'", "/p", true, false},
        {"gmake[1]: Entering directory `/old/style'", "/old/style", false, false},
        {"ninja: Entering directory `build'", "build", false, true},
    };
    for (const Case& c : cases) {
        std::optional<DirectoryChange> change = ParseDirectoryLine(c.line);
        ASSERT_TRUE(change) << c.line;
        EXPECT_EQ(change->folder, c.folder);
        EXPECT_EQ(change->leaving, c.leaving);
        EXPECT_EQ(change->ninja, c.ninja);
    }
    EXPECT_FALSE(ParseDirectoryLine("cc: Entering directory '/x'"));
    EXPECT_FALSE(ParseDirectoryLine("make: Entering directory ''"));
    EXPECT_FALSE(ParseDirectoryLine("make: Entering directory '/x"));
}

class ParserTest : public ::testing::Test {
protected:
    ParserTest() {
        for (const char* folder : {"a", "b", "build", "lib"})
            std::filesystem::create_directories(dir_.path() / folder);
        for (const char* name : {"top.c", "a/x.c", "b/y.c", "b/x.c", "build/gen.c", "lib/u.h",
                                 "lib/CMakeLists.txt"})
            dir_.Write(name, "");
    }
    std::string Path(const std::string& name) const { return dir_ / name; }
    void Feed(const std::vector<std::string>& lines) {
        for (const std::string& line : lines)
            parser_.AddLine(line, line_++);
    }
    TempDir dir_;
    CBuildMessages messages_;
    CBuildOutputParser parser_{messages_};
    std::size_t line_ = 0;
};

TEST_F(ParserTest, NamesFollowMakesFolders) {
    parser_.StartCommand(dir_.path().string());
    Feed({"top.c:1:1: error: in the top folder",
          "make[1]: Entering directory '" + Path("a") + "'",
          "x.c:2:1: error: in a",
          "make[2]: Entering directory '" + Path("b") + "'",
          "y.c:3:1: error: in b",
          "make[2]: Leaving directory '" + Path("b") + "'",
          "x.c:4:1: warning: in a again",
          "make[1]: Leaving directory '" + Path("a") + "'",
          "top.c:5:1: error: top again"});
    const auto& all = messages_.All();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].file, Path("top.c"));
    EXPECT_EQ(all[1].file, Path("a/x.c"));
    EXPECT_EQ(all[2].file, Path("b/y.c"));
    EXPECT_EQ(all[3].file, Path("a/x.c"));
    EXPECT_EQ(all[4].file, Path("top.c"));
    EXPECT_EQ(all[2].logLine, 4u);
}

TEST_F(ParserTest, InterleavedMakeFindsTheFolderThatHoldsTheFile) {
    // make -j without --output-sync: b was entered last, but y.c and x.c are told apart by
    // where the file is; x.c, in both, goes to the innermost.
    parser_.StartCommand(dir_.path().string());
    Feed({"make[1]: Entering directory '" + Path("a") + "'",
          "make[1]: Entering directory '" + Path("b") + "'", "y.c:1:1: error: b's",
          "x.c:1:1: error: b's x", "make[1]: Leaving directory '" + Path("a") + "'",
          "x.c:2:1: error: still b's", "make[1]: Leaving directory '" + Path("b") + "'",
          "x.c:3:1: error: after both left"});
    const auto& all = messages_.All();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].file, Path("b/y.c"));
    EXPECT_EQ(all[1].file, Path("b/x.c"));
    EXPECT_EQ(all[2].file, Path("b/x.c"));
    // Both were left: the latest left folder that holds the file.
    EXPECT_EQ(all[3].file, Path("b/x.c"));
}

TEST_F(ParserTest, NinjaRelativeNamesAndCMakeText) {
    parser_.StartCommand(Path("build"));
    Feed({"../lib/u.h:2:46: error: expected ';'", "gen.c:1:1: warning: generated",
          "./../top.c:9: note: see", "\x1b[1mCMake Error at ../lib/CMakeLists.txt:2 (foo):\x1b[0m",
          "", "  Unknown CMake command \"foo\".", "missing.c:1:1: error: not there"});
    const auto& all = messages_.All();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].file, Path("lib/u.h"));
    EXPECT_EQ(all[0].column, 46);
    EXPECT_EQ(all[1].file, Path("build/gen.c"));
    EXPECT_EQ(all[2].file, Path("top.c"));
    EXPECT_EQ(all[3].file, Path("lib/CMakeLists.txt"));
    EXPECT_EQ(all[3].text, "Unknown CMake command \"foo\".");
    // A file found nowhere is named against the folder the tool ran in.
    EXPECT_EQ(all[4].file, Path("build/missing.c"));
    EXPECT_EQ(messages_.ErrorCount(), 4u);
}

TEST_F(ParserTest, NinjaEnteringDirectoryMovesTheBase) {
    parser_.StartCommand(dir_.path().string());
    Feed({"ninja: Entering directory `build'", "gen.c:1:1: error: x"});
    ASSERT_EQ(messages_.All().size(), 1u);
    EXPECT_EQ(messages_.All()[0].file, Path("build/gen.c"));
}

TEST(PathNames, JoinAndNormalise) {
    struct Case {
        const char* base;
        const char* name;
        const char* full;
    } cases[] = {
        {"/p/build", "../src/a.c", "/p/src/a.c"}, {"/p", "./a//b/./c.c", "/p/a/b/c.c"},
        {"/p", "/abs/../x.c", "/x.c"},            {"/", "../../x", "/x"},
        {"/p/q", "..", "/p"},                     {"/p", "", "/p"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinAndNormalise(c.base, c.name), c.full) << c.base << " + " << c.name;
}

} // namespace
} // namespace tn::test
