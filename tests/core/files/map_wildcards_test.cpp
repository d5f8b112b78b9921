// MapWildcards and the list text of file management.
#include "core/files/file_list_text.h"
#include "core/files/map_wildcards.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(MapWildcards, MapsTheSourceNameThroughThePattern) {
    struct Case {
        const char* source;
        const char* pattern;
        const char* target;
    } cases[] = {
        {"/src/main.c", "*.bak", "main.bak"},
        {"/src/main.c", "new*.*", "newn.c"},
        {"/src/main.c", "/backup/*.*", "/backup/main.c"},
        {"/src/main.c", "*", "main"},
        {"/src/main.c", "*.*.old", "main.c.old"},
        {"main.c", "????.h", "main.h"},
        {"ab.c", "????.h", "ab.h"},   // "?" takes nothing at the source's "."
        {"main.c", "x?y.*", "xay.c"}, // other characters replace the source's
        {"main.c", "x?y*.*", "xayn.c"},
        {"main", "*.c", "main.c"}, // a source without "." ends at its end
        {"a.b.c", "*.*", "a.b"},   // each "*" reads up to the next "."
        {"a.tar.gz", "*.*.*", "a.tar.gz"},
        {"Makefile", "*.orig", "Makefile.orig"}, // names keep their case
        {"main.c", "", ""},
        {"main.c", "out/", "out/"},
        {"x.c", "a.", "a."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapWildcards(c.source, c.pattern), c.target) << c.source << " " << c.pattern;
}

TEST(FileListText, NamesWithBlanksTravelInQuotes) {
    struct Case {
        const char* text;
        std::vector<std::string> names;
    } cases[] = {
        {"a.c  b.c ", {"a.c", "b.c"}},
        {"", {}},
        {"   ", {}},
        {"\"/d/my file.c\" b.c", {"/d/my file.c", "b.c"}},
        {"a.c \"x y", {"a.c", "x y"}}, // an unclosed quote runs to the end
        {"\"\" a.c", {"a.c"}},
        {"a\tb.c", {"a\tb.c"}}, // a tab belongs to the name
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitFileList(c.text), c.names) << c.text;
    std::vector<std::string> names{"a.c", "/d/my file.c"};
    EXPECT_EQ(JoinFileList(names), "a.c \"/d/my file.c\"");
    EXPECT_EQ(SplitFileList(JoinFileList(names)), names);
}

} // namespace
} // namespace tn
