// Browse's split of the chosen names into "In Directory" and "In Files".
#include "core/search/grep_browse.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(GrepBrowse, ChosenNamesSplitIntoTheirDirectoryAndTheirNames) {
    const struct {
        std::vector<std::string> names;
        std::string directory;
        std::string files;
    } cases[] = {
        {{"/src/app/main.c"}, "/src/app", "main.c"},
        {{"/src/a.c", "/src/b.h"}, "/src", "a.c b.h"},
        {{"/x.c"}, "/", "x.c"}, // the root keeps its "/"
        {{"/src/a.c", "/other/b.c"}, "/src", "a.c /other/b.c"},
        {{"/src/a.c", "/src/sub/b.c"}, "/src", "a.c /src/sub/b.c"},
        {{"/my dir/a b.c", "/my dir/c.c", "/my dir (2)/d (1).c"}, "/my dir",
         "\"a b.c\" c.c \"/my dir (2)/d (1).c\""},
        {{"/sp ace/n\xC3\xA4me:1.c"}, "/sp ace", "n\xC3\xA4me:1.c"},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        BrowsedNames split = SplitBrowsedNames(c.names);
        EXPECT_EQ(split.directory, c.directory) << c.files;
        EXPECT_EQ(split.files, c.files);
    }
}

} // namespace
} // namespace tn
