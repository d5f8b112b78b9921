// The files of a global search named by a directory and a list: a directory whose name holds
// blanks is one name, and a list name holds blanks only in double quotes.
#include "core/search/global_search.h"
#include "core/search/search_list.h"
#include "support/fake_ui.h"
#include "support/long_operation_fakes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tn {
namespace {

class KeptLog final : public IGrepLogHost {
public:
    ILogSink& OpenLog(const std::string&, std::string&) override { return log; }
    void CloseLog(bool) override {}
    test::RecordingLog log;
};

class SearchListTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = (dir_.path() / "my dir (1)").string();
        std::filesystem::create_directories(root_ + "/sub dir");
        for (const char* name :
             {"a b.c", "c.c", "it's \"q\".c", "n\xC3\xA4me:2.c", "sub dir/d e.c", "x.h"})
            dir_.Write(std::string("my dir (1)/") + name, "int main;\n");
    }

    GrepRequest Request(const std::string& files, bool subfolders = false) {
        GrepRequest request;
        request.searchFor = "main";
        request.fileList = files;
        request.searchDirectory = root_;
        request.includeSubfolders = subfolders;
        return request;
    }

    std::vector<std::string> Listed(const GrepRequest& request) {
        return ListSearchFiles(request, fake_.ui).names;
    }
    std::string In(const std::string& name) const { return root_ + "/" + name; }

    test::TempDir dir_;
    std::string root_;
    test::FakeUi fake_;
};

TEST_F(SearchListTest, TheDirectoryIsOneNameAndListNamesAreQuotedOrPlain) {
    const struct {
        const char* files;
        std::vector<std::string> names;
    } cases[] = {
        {"*.c", {In("a b.c"), In("c.c"), In("it's \"q\".c"), In("n\xC3\xA4me:2.c")}},
        {"\"a b.c\" c.c", {In("a b.c"), In("c.c")}},
        {"\"sub dir/d e.c\" x.h", {In("sub dir/d e.c"), In("x.h")}},
        {"n\xC3\xA4me:2.c", {In("n\xC3\xA4me:2.c")}},
        // Unquoted, a blank still separates: "a" and "b.c" name nothing.
        {"a b.c", {In("a"), In("b.c")}},
        // A folder in the dialog's list is skipped.
        {"\"sub dir\" c.c", {In("c.c")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Listed(Request(c.files)), c.names) << c.files;
}

TEST_F(SearchListTest, TheSearchFindsEveryFileOfAFolderWithABlank) {
    for (bool subfolders : {false, true}) {
        KeptLog host;
        GrepResult result = RunGlobalSearch(Request("\"a b.c\" *.h", subfolders), host, fake_.ui,
                                            GrepOptions{1, nullptr});
        EXPECT_EQ(result.outcome, GrepOutcome::matched) << subfolders;
        EXPECT_EQ(result.errors, 0) << subfolders;
        EXPECT_EQ(host.log.lines.size(), 2u) << subfolders;
        EXPECT_TRUE(fake_.messages.shown.empty()) << fake_.messages.shown.front().text;
    }
    KeptLog host;
    RunGlobalSearch(Request("*.c", true), host, fake_.ui, GrepOptions{1, nullptr});
    EXPECT_EQ(host.log.lines.size(), 5u) << "every .c file of the tree";
}

} // namespace
} // namespace tn
