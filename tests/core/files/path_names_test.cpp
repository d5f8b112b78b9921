// The lexical path helpers: directory parts and joined names.
#include "core/files/path_names.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(PathNames, DirectoryPartKeepsItsSlash) {
    const struct {
        const char* name;
        const char* directory;
    } cases[] = {
        {"/src/main.c", "/src/"}, {"/main.c", "/"}, {"a/b/", "a/b/"},
        {"main.c", ""},           {"", ""},         {"a//b", "a//"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DirectoryPart(c.name), c.directory) << c.name;
}

TEST(PathNames, JoinPathAddsOneSlash) {
    const struct {
        const char* directory;
        const char* name;
        const char* joined;
    } cases[] = {
        {"/usr/include", "stdio.h", "/usr/include/stdio.h"},
        {"/usr/include/", "sys/stat.h", "/usr/include/sys/stat.h"},
        {"/", "tarnel.ini", "/tarnel.ini"},
        {"rel", "x.h", "rel/x.h"},
        {"", "x.h", "x.h"},
        {"/src", "/abs/x.h", "/abs/x.h"},
        {"/src", "", "/src/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinPath(c.directory, c.name), c.joined) << c.directory << " + " << c.name;
}

} // namespace
} // namespace tn
