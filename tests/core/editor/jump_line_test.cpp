// Reading the positions of log lines: the program's own result lines, and lines captured from
// GCC 12, Clang 14, GNU ld and GNU make on small broken files.
#include "core/editor/jump_line.h"

#include <gtest/gtest.h>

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

void ExpectCases(std::initializer_list<JumpCase> cases) {
    for (const JumpCase& c : cases) {
        JumpRequest request;
        request.fileName = "untouched";
        const std::size_t length = ParseJumpLine(c.line, request);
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
    });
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
