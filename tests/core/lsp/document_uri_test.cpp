// File URIs: every byte survives the trip; malformed URIs are refused.
#include "core/lsp/document_uri.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(DocumentUriTest, PathsRoundTrip) {
    for (std::string path : {"/src/main.c", "/a b/#x%y?.c", "/caf\xC3\xA9/\xE9.c", "/"}) {
        const std::string uri = FileUriFromPath(path);
        std::string back;
        ASSERT_TRUE(PathFromFileUri(uri, back)) << uri;
        EXPECT_EQ(back, path);
    }
    EXPECT_EQ(FileUriFromPath("/a b/c+d.c"), "file:///a%20b/c%2Bd.c");
}

TEST(DocumentUriTest, ReadsWhatServersWriteAndRefusesTheRest) {
    std::string path;
    EXPECT_TRUE(PathFromFileUri("file://localhost/x/y%2a.c", path));
    EXPECT_EQ(path, "/x/y*.c");
    for (std::string bad : {"http://x/y", "file:/x", "file://host/x", "file://x", "file:///a%2",
                            "file:///a%zz", "file:///a%00b", "", "file://"})
        EXPECT_FALSE(PathFromFileUri(bad, path)) << bad;
}

} // namespace
} // namespace tn
