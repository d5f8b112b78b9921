// The recent-file rule and the name checks of Save As.
#include "core/editor/recent_files.h"
#include "core/editor/save_as_names.h"

#include "support/fake_ui.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(AddRecentFile, FirstStaysLaterSwapsNewPushesDown) {
    const struct {
        RecentFileNames before;
        const char* name;
        RecentFileNames after;
    } cases[] = {
        {{"A", "B", "C", "D"}, "C", {"C", "B", "A", "D"}},
        {{"A", "B", "C", "D"}, "A", {"A", "B", "C", "D"}},
        {{"A", "B"}, "N", {"N", "A", "B"}},
        {{"1", "2", "3", "4", "5", "6"}, "7", {"7", "1", "2", "3", "4", "5"}},
        {{"a.c", "B"}, "A.c", {"A.c", "a.c", "B"}},
        {{"A", "B"}, "", {"A", "B"}}, // an empty entry would end the list
    };
    for (const auto& c : cases) {
        RecentFileNames files = c.before;
        AddRecentFile(files, c.name);
        EXPECT_EQ(files, c.after) << c.name;
    }
}

TEST(AddRecentFile, SevenFilesLeaveTheLastSix) {
    CRecentFileList list;
    for (const char* name : {"f1", "f2", "f3", "f4", "f5", "f6", "f7"})
        list.AddRecentFile(name);
    EXPECT_EQ(list.files, (RecentFileNames{"f7", "f6", "f5", "f4", "f3", "f2"}));
    EXPECT_TRUE(list.dirty);
}

TEST(SaveAsNames, ProposesTheLastComponentOrTheUntitledName) {
    EXPECT_EQ(ProposedSaveAsName("/src/main.c", false), "main.c");
    EXPECT_EQ(ProposedSaveAsName("File3", true), "File3");
}

TEST(SaveAsNames, RefusesANameOpenInAnotherWindow) {
    auto openElsewhere = [](const std::string& name) {
        return name == "/src/other.c" || name == "/src/main.c";
    };
    test::FakeUi fake;
    SaveAsTarget target;
    EXPECT_FALSE(CheckSaveAsName(fake.ui, "/src/main.c", "/src/other.c", openElsewhere, target));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text,
              "Cannot save '/src/other.c' whilst open in another window");
    EXPECT_EQ(fake.messages.shown[0].style, MB_OK | MB_ICONEXCLAMATION);

    test::FakeUi quiet;
    EXPECT_TRUE(CheckSaveAsName(quiet.ui, "/src/main.c", "/src/./main.c", openElsewhere, target));
    EXPECT_EQ(target.name, "/src/main.c");
    EXPECT_EQ(target.directory, "/src");
    EXPECT_TRUE(CheckSaveAsName(quiet.ui, "/src/main.c", "/tmp/New.c", openElsewhere, target));
    EXPECT_EQ(target.name, "/tmp/New.c");
    EXPECT_TRUE(quiet.messages.shown.empty());
}

} // namespace
} // namespace tn
