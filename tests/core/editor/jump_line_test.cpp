// Reading the positions of log lines: the program's own result lines, and lines captured from
// GCC 12, Clang 14, GNU ld and GNU make on small broken files.
#include "core/editor/jump_line.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <limits>
#include <string>

namespace tn {
namespace {

struct JumpCase {
    const char* line;
    std::size_t length = 0; // 0: not recognised
    const char* name = "";
    long long lineOrAddress = 0;
    long column = 0;
    bool hexadecimal = false;
};

void ExpectCases(std::initializer_list<JumpCase> cases, const JumpNameExists& exists = {}) {
    for (const JumpCase& c : cases) {
        JumpRequest request;
        request.fileName = "untouched";
        const std::size_t length = ParseJumpLine(c.line, request, exists);
        EXPECT_EQ(length, c.length) << c.line;
        if (c.length == 0 || length != c.length)
            continue;
        EXPECT_EQ(request.fileName, c.name) << c.line;
        EXPECT_EQ(request.lineOrAddress, c.lineOrAddress) << c.line;
        EXPECT_EQ(request.column, c.column) << c.line;
        EXPECT_EQ(request.hexadecimal, c.hexadecimal) << c.line;
    }
}

TEST(ParseJumpLine, CompilerMessagesOfGccAndClang) {
    ExpectCases({
        // gcc -c broken.c (UTF-8 quotes, as in a UTF-8 locale)
        {"broken.c:3:39: error: expected \xE2\x80\x98;\xE2\x80\x99 before \xE2\x80\x98}"
         "\xE2\x80\x99 token",
         14, "broken.c", 3, 39, false},
        {"broken.c:7:13: error: 'undeclared' undeclared (first use in this function)", 14,
         "broken.c", 7, 13, false},
        {"broken.c:7:13: note: each undeclared identifier is reported only once for each "
         "function it appears in",
         14, "broken.c", 7, 13, false},
        {"broken.c:9:12: warning: returning 'char *' from a function with return type 'int' "
         "makes integer from pointer without a cast [-Wint-conversion]",
         14, "broken.c", 9, 12, false},
        // g++ -c b.cpp: parentheses in the message text
        {"b.cpp:2:15: error: too few arguments to function 'void g(int, int)'", 11, "b.cpp", 2, 15,
         false},
        {"b.cpp:1:8: note:   initializing argument 1 of 'void g(int, int)'", 10, "b.cpp", 1, 8,
         false},
        // clang -c inc.c: a relative name with its directory
        {"./inc.h:1:24: error: expected ';' after return statement", 13, "./inc.h", 1, 24, false},
        {"b.cpp:1:6: note: candidate function not viable: no known conversion from 'const "
         "char[2]' to 'int' for 1st argument",
         10, "b.cpp", 1, 6, false},
        // name:line: (older tools, the linker with debug information)
        {"main.c:12: undefined reference to `missing'", 10, "main.c", 12, 0, false},
        {"/src/x/main.c:12:", 17, "/src/x/main.c", 12, 0, false},
        {"  main.c:4:2: error: indented", 13, "main.c", 4, 2, false},
    });
}

TEST(ParseJumpLine, CompilerLinesThatNameNoPosition) {
    ExpectCases({
        {"broken.c: In function \xE2\x80\x98main\xE2\x80\x99:", 0},
        {"broken.c: In function 'main':", 0},
        {"b.cpp: In function 'int main()':", 0},
        {"b.cpp: In function 'void f(int)':", 0},
        {"make: *** [all] Error 1", 0},
        {"make: *** [Makefile:2: all] Error 1", 0},
        {"collect2: error: ld returned 1 exit status", 0},
        {"clang: error: linker command failed with exit code 1 (use -v to see invocation)", 0},
        {"/usr/bin/ld: /tmp/ccPVpmsQ.o: in function `main':", 0},
        {"linkfail.c:(.text+0x5): undefined reference to `missing'", 0},
        {"In file included from inc.c:1:", 0},
        {"1 warning and 3 errors generated.", 0},
        // The source lines and carets that both compilers echo.
        {"    3 | static int twice(int v) { return v * 2 }", 0},
        {"      |                                       ^~", 0},
        {"static int twice(int v) { return v * 2 }", 0},
        {"int main() { g(1); g(\"x\", 2); }", 0},
        {"    printf(\"%d\\n\", twice(n, 3));", 0},
        // Colons that are no position.
        {"http://host:8080/path", 0},
        {"12:30:45 build started", 0},
        {"main.c:0:5: error: line 0", 0},
        {"main.c:12:5 no colon after the column", 0},
        {"a:1:b.c(3): text", 10, "a:1:b.c", 3, 0, false}, // not "a" line 1
    });
}

TEST(ParseJumpLine, TheParenthesisFormsOfResultLines) {
    ExpectCases({
        {"main.c(12): x = 1;", 10, "main.c", 12, 0, false},
        {"main.c(12,5) : error C2065", 12, "main.c", 12, 5, false},
        {"main.c(12 : 5)", 14, "main.c", 12, 5, false},
        {"main.c (12)", 11, "main.c", 12, 0, false},
        {"  dir/Main.C(7)", 15, "dir/Main.C", 7, 0, false}, // the name keeps its case
        {"prog.exe(0x01a0): Hello, world", 16, "prog.exe", 0x1A0, 0, true},
        {"prog.exe(0X1A0)", 15, "prog.exe", 0x1A0, 0, true},
        {"prog.exe(0x)", 12, "prog.exe", 0, 0, true},
        {"prog.exe(0xzz)", 14, "prog.exe", 0, 0, true},
        {"main.c(12abc)", 13, "main.c", 12, 0, false},
        {"main.c(0)", 0},
        {"main.c()", 0},
        {"main.c(   )", 0},
        {"main.c(x12)", 0},
        {"(12) no name", 0},
        {"   (12) no name", 0},
        {"main.c(12", 0},
        {"main.c)12(", 0},
        {"", 0},
        // Without files to ask, the name runs from the line start to the first position that
        // a colon, a blank or the line end follows.
        {"my file (1).c(3): found (x) (4)", 16, "my file (1).c", 3, 0, false},
        {"error in foo.c(3)", 17, "error in foo.c", 3, 0, false},
        {"a (1)b", 0}, // nothing ends the position
    });
}

// Every form the log holds, for names that hold blanks, parentheses, quotes, colons and UTF-8
// bytes, with the files there or not: the file system decides where the text cannot.
TEST(ParseJumpLine, NamesOfEveryKindDecidedByTheFilesThatExist) {
    test::TempDir dir;
    const char* existing[] = {
        "my file (1).c", "sp ace/x.c", "it's \"q\".c", "a:b.c", "n\xC3\xA4me (\xE2\x82\xAC).c",
        "prog (old).bin", "foo.c", "my file", "x.c:3:1: y.c", "(lead).c",
    };
    std::filesystem::create_directory(dir.path() / "sp ace");
    std::filesystem::create_directory(dir.path() / "a dir (3)");
    for (const char* name : existing)
        dir.Write(name, "text\n");
    ExpectCases(
        {
            // Global Search: the longest leading name that exists, not "file" or "my file".
            {"my file (1).c(3): found (x) (4)", 16, "my file (1).c", 3, 0, false},
            {"my file (1).c(12): (1).c(2)", 17, "my file (1).c", 12, 0, false},
            {"n\xC3\xA4me (\xE2\x82\xAC).c(7): \xC3\xA9t\xC3\xA9", 16,
             "n\xC3\xA4me (\xE2\x82\xAC).c", 7, 0, false},
            {"it's \"q\".c(5): x", 13, "it's \"q\".c", 5, 0, false},
            {"(lead).c(9): y", 11, "(lead).c", 9, 0, false},
            // GCC and Clang, names with blanks and colons.
            {"sp ace/x.c:3:13: error: expected ';'", 16, "sp ace/x.c", 3, 13, false},
            {"a:b.c:4: warning: x", 8, "a:b.c", 4, 0, false},
            {"x.c:3:1: y.c:9:2: note", 17, "x.c:3:1: y.c", 9, 2, false},
            {"my file (1).c:2:5: error: f(3)", 18, "my file (1).c", 2, 5, false},
            // Extract Strings' offsets.
            {"prog (old).bin(0x01a0): Hello (0x20)", 22, "prog (old).bin", 0x1A0, 0, true},
            // Words before the name: the longest existing name after a blank.
            {"error in foo.c(3)", 17, "foo.c", 3, 0, false},
            {"  compiling my file (1).c(8) : warning", 28, "my file (1).c", 8, 0, false},
            // A directory is no file to open: the text decides.
            {"a dir (3)/gone.c(4): x", 19, "a dir (3)/gone.c", 4, 0, false},
            // Names that do not exist are still offered, by the text's rule.
            {"new file (2).c(6): x", 17, "new file (2).c", 6, 0, false},
            {"gone/sp ace.c:3:1: error", 0},
            {"gone.c:3:1: error", 11, "gone.c", 3, 1, false},
            {"missing (0x10).bin(0x0010): s", 26, "missing (0x10).bin", 0x10, 0, true},
            // Compare's lines name no position; Global Search's counts neither.
            {"5a5,6", 0},
            {"< text", 0},
            {"---", 0},
            {"my file (1).c: 3", 0},
        },
        FilesIn(dir.path().string()));
}

TEST(ParseJumpLine, RelativeNamesAreLookedUpInTheGivenDirectory) {
    test::TempDir dir;
    dir.Write("my file.c", "");
    JumpRequest request;
    EXPECT_EQ(ParseJumpLine("my file.c(2): x", request, FilesIn(dir.path().string())), 12u);
    EXPECT_EQ(request.fileName, "my file.c");
    EXPECT_EQ(ParseJumpLine(dir / "my file.c:4: x", request, FilesIn("/nonexistent-dir")),
              dir.path().string().size() + 13);
    EXPECT_EQ(request.fileName, dir / "my file.c") << "an absolute name stands on its own";
    EXPECT_EQ(request.lineOrAddress, 4);
}

TEST(ParseJumpLine, NumbersTooLargeAreHeldAtTheirLargest) {
    ExpectCases({
        {"a.c(99999999999999999999999,99999999999999999999)", 49, "a.c",
         std::numeric_limits<long long>::max(), std::numeric_limits<long>::max(), false},
        {"a.c:99999999999999999999999:1:", 30, "a.c", std::numeric_limits<long long>::max(), 1,
         false},
        {"a.exe(0x12345678123456789)", 26, "a.exe", -1, 0, true},
        {"a.exe(0x8000000000000025)", 25, "a.exe", static_cast<long long>(0x8000000000000025ULL), 0,
         true},
    });
}

} // namespace
} // namespace tn
