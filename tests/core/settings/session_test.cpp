// The remembered document windows and the recent-file and recent-project lists.
#include "core/settings/app_settings.h"

#include "settings_fixture.h"

namespace tn {
namespace {

using test::FakeWindows;
using test::OpenedFile;
using test::ReadFileBytes;

class SessionTest : public test::SettingsTest {
protected:
    void LoadFile(const std::string& bytes) {
        settings_.iniPath = Write("main.ini", bytes);
        settings_.LoadSettings(true);
    }
    std::string Value(int section, const char* key) {
        std::string value;
        return settings_.GetSetting(section, key, value) ? value : "(missing)";
    }

    CAppSettings settings_;
    FakeWindows windows_;
    FrameState frame_{{0, 0, 800, 600}, false, false, 1024, 768, {}};
};

TEST_F(SessionTest, SavesFileWindowsFromTheTopDown) {
    LoadFile("");
    windows_.windows = {
        {"/src/a.c", 0x40 | 0x01 | 0x10},             // read-only, maintain indentation
        {"File3", 0x40 | 0x80},                       // untitled
        {"Project Command Error Log", 0x04},          // not a file document
        {"/src/b c,d.c", 0x40 | 0x200 | 0x100 | 0x2}, // modified and overtype are not kept
    };
    settings_.SaveSession(windows_, ui_.ui);
    EXPECT_EQ(Value(kSectionSession, "Edit01"), "/src/a.c,17");
    EXPECT_EQ(Value(kSectionSession, "Edit02"), "/src/b c,d.c,2");
    EXPECT_EQ(Value(kSectionSession, "Edit03"), "(missing)");
    EXPECT_EQ(Value(kSectionSession, kKeyEditCount), "2");
}

TEST_F(SessionTest, BookmarksAreKeptWithTheirDocumentAndComeBackWithIt) {
    LoadFile("");
    windows_.windows = {
        {"/src/a.c", 0x40, {0, 9, 41}},
        {"/src/b.c", 0x40}, // none
    };
    settings_.SaveSession(windows_, ui_.ui);
    EXPECT_EQ(Value(kSectionSession, "Marks01"), "1,10,42");
    EXPECT_EQ(Value(kSectionSession, "Marks02"), "(missing)");

    LoadFile("[Session]\nEditCount=3\n"
             "Edit01=/a.c,0\nMarks01=3,x,0,,7\n"
             "Edit02=/gone.c,0\nMarks02=5\n"
             "Edit03=/b.c,0\n");
    windows_.windows.clear();
    windows_.failing = {"/gone.c"};
    settings_.RestoreSession(windows_, ui_.ui);
    ASSERT_EQ(windows_.windows.size(), 2u);
    EXPECT_EQ(windows_.windows[0].bookmarks, (std::vector<std::size_t>{2, 6}))
        << "what is no line is skipped";
    EXPECT_TRUE(windows_.windows[1].bookmarks.empty()) << "a file that did not open takes none";
}

TEST_F(SessionTest, NoFileWindowsWriteNoCount) {
    LoadFile("");
    windows_.windows = {{"File1", 0x40 | 0x80}};
    settings_.SaveSession(windows_, ui_.ui);
    EXPECT_EQ(Value(kSectionSession, kKeyEditCount), "(missing)");
    settings_.saveWindows = 0;
    windows_.windows = {{"/a.c", 0x40}};
    settings_.SaveSession(windows_, ui_.ui);
    EXPECT_EQ(Value(kSectionSession, "Edit01"), "(missing)") << "Remember Active Edits is off";
}

TEST_F(SessionTest, RestoresEntriesUpToTheFirstGap) {
    LoadFile("[Settings]\nArrange=1\n"
             "[Session]\nFile1=/recent.c\nEditCount=8\n"
             "Edit01=/a,b/x.c,1\n"
             "Edit02=/x.c\n"
             "Edit03=,5\n"
             "Edit04=/y.c, 3\n"
             "Edit05=/z.c,abc\n"
             "Edit06=/w.c,255\n"
             "Edit08=/never.c,0\n");
    settings_.RestoreSession(windows_, ui_.ui);
    std::vector<OpenedFile> expected = {
        {"/a,b/x.c", 1u}, {"/x.c", std::nullopt}, {",5", std::nullopt},
        {"/y.c", 3u},     {"/z.c", 0u},           {"/w.c", 0x3Fu},
    };
    EXPECT_EQ(windows_.opened, expected);
    EXPECT_EQ(windows_.events, (std::vector<std::string>{"begin", "end", "arrange 1"}));
    EXPECT_EQ(Value(kSectionSession, "File1"), "(missing)") << "the session is consumed";
    EXPECT_EQ(settings_.mruFiles[0], "/recent.c") << "the recent files were read before";
}

TEST_F(SessionTest, NothingToRestore) {
    for (const char* file :
         {"", "[Session]\nEditCount=0\nEdit01=/a.c\n", "[Session]\nEdit01=/a.c\n"}) {
        FakeWindows windows;
        LoadFile(file);
        settings_.RestoreSession(windows, ui_.ui);
        EXPECT_TRUE(windows.opened.empty()) << file;
        EXPECT_TRUE(windows.events.empty()) << file;
    }
}

TEST_F(SessionTest, ArrangesOnlyWithAnActiveWindow) {
    LoadFile("[Session]\nEditCount=1\nEdit01=/missing.c,0\n");
    windows_.openSucceeds = false;
    settings_.RestoreSession(windows_, ui_.ui);
    EXPECT_EQ(windows_.events, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(SessionTest, ConsumedSessionLeavesNoCountWhenOnlyUntitledWindowsRemain) {
    LoadFile("[Session]\nEditCount=1\nEdit01=/a.c,0\n");
    settings_.RestoreSession(windows_, ui_.ui);
    windows_.windows = {{"File1", 0x40 | 0x80}};
    settings_.SaveSession(windows_, ui_.ui);
    settings_.SaveSettings(frame_);
    std::string saved = ReadFileBytes(Path("main.ini"));
    EXPECT_EQ(saved.find("EditCount"), std::string::npos);
    EXPECT_EQ(saved.find("Edit01"), std::string::npos);
    FakeWindows next;
    settings_.LoadSettings(true);
    settings_.RestoreSession(next, ui_.ui);
    EXPECT_TRUE(next.opened.empty());
}

TEST_F(SessionTest, UnconsumedSessionIsWrittenBackOrOverlaid) {
    const std::string session = "[Session]\nEditCount=2\nEdit01=/one.c,0\nEdit02=/two.c,1\n";
    // Started with file names: no restore. Remember Active Edits off keeps the old session.
    LoadFile(session);
    settings_.saveWindows = 0;
    windows_.windows = {{"/named.c", 0x40}};
    settings_.SaveSession(windows_, ui_.ui);
    settings_.SaveSettings(frame_);
    std::string saved = ReadFileBytes(Path("main.ini"));
    EXPECT_NE(saved.find("Edit01=/one.c,0\nEdit02=/two.c,1\nEditCount=2\n"), std::string::npos);
    // With it on, the current windows replace the first entries.
    settings_.LoadSettings(true);
    settings_.saveWindows = 1;
    settings_.SaveSession(windows_, ui_.ui);
    settings_.SaveSettings(frame_);
    saved = ReadFileBytes(Path("main.ini"));
    EXPECT_NE(saved.find("Edit01=/named.c,0\nEdit02=/two.c,1\nEditCount=1\n"), std::string::npos);
}

// A program that dies after a window opened or closed starts again with those windows.
TEST_F(SessionTest, TheSessionWrittenNowIsWhatTheNextStartRestores) {
    LoadFile("[Settings]\nTabSize=4\n[Session]\nFile1=/old.c\nEditCount=1\nEdit01=/old.c,0\n");
    settings_.RestoreSession(windows_, ui_.ui);
    settings_.tabSize = 6; // changed during the run: written only at the end
    settings_.AddRecentFile("/new.c", ui_.ui);
    windows_.windows = {{"/new.c", 0x40 | 0x01}, {"File1", 0x40 | 0x80}, {"/old.c", 0x40 | 0x200}};
    settings_.WriteSessionNow(windows_, ui_.ui);
    EXPECT_EQ(ReadFileBytes(Path("main.ini")), "[Settings]\nTabSize=4\n"
                                               "\n"
                                               "[Session]\n"
                                               "Edit01=/new.c,1\n"
                                               "Edit02=/old.c,0\n"
                                               "EditCount=2\n"
                                               "File1=/new.c\n"
                                               "File2=/old.c\n");
    EXPECT_EQ(Value(kSectionSession, kKeyEditCount), "(missing)") << "the settings held stay";
    EXPECT_EQ(settings_.mruFiles[0], "/new.c");

    CAppSettings next;
    next.iniPath = Path("main.ini");
    next.LoadSettings(true);
    FakeWindows reopened;
    next.RestoreSession(reopened, ui_.ui);
    ASSERT_EQ(reopened.opened.size(), 2u);
    EXPECT_EQ(reopened.opened[0].path, "/new.c");

    // The last window closed: no count, as at the end.
    windows_.windows = {};
    settings_.WriteSessionNow(windows_, ui_.ui);
    EXPECT_EQ(ReadFileBytes(Path("main.ini")).find("Edit"), std::string::npos);
    // Remember Active Edits off leaves the file alone.
    settings_.saveWindows = 0;
    const std::string before = ReadFileBytes(Path("main.ini"));
    windows_.windows = {{"/x.c", 0x40}};
    settings_.WriteSessionNow(windows_, ui_.ui);
    EXPECT_EQ(ReadFileBytes(Path("main.ini")), before);
}

TEST_F(SessionTest, RecentListsMoveByTheirRule) {
    struct Case {
        std::vector<std::string> before;
        std::string added;
        std::vector<std::string> after;
    } cases[] = {
        {{"A", "B", "C", "D"}, "C", {"C", "B", "A", "D"}},
        {{"A", "B", "C", "D"}, "A", {"A", "B", "C", "D"}},
        {{"A", "B", "C", "D"}, "E", {"E", "A", "B", "C", "D"}},
        {{"A", "B", "C", "D", "E", "F"}, "G", {"G", "A", "B", "C", "D", "E"}},
        {{"A", "B", "C", "D", "E", "F"}, "F", {"F", "B", "C", "D", "E", "A"}},
        {{"/a.c"}, "/A.c", {"/A.c", "/a.c"}},
        {{"A", "B"}, "", {"A", "B"}},
    };
    for (const Case& c : cases) {
        for (bool files : {true, false}) {
            CAppSettings settings;
            auto& list = files ? settings.mruFiles : settings.recentProjects;
            std::copy(c.before.begin(), c.before.end(), list.begin());
            if (files)
                settings.AddRecentFile(c.added, ui_.ui);
            else
                settings.AddRecentProject(c.added, ui_.ui);
            std::vector<std::string> after(list.begin(), list.end());
            std::vector<std::string> expected = c.after;
            expected.resize(kRecentCount);
            EXPECT_EQ(after, expected) << c.added;
            EXPECT_EQ(settings.mruDirty, files ? 1 : 0);
        }
    }
}

TEST_F(SessionTest, SevenFilesLeaveTheLastSix) {
    CAppSettings settings;
    for (const char* name : {"1", "2", "3", "4", "5", "6", "7"})
        settings.AddRecentFile(name, ui_.ui);
    EXPECT_EQ(std::vector<std::string>(settings.mruFiles.begin(), settings.mruFiles.end()),
              (std::vector<std::string>{"7", "6", "5", "4", "3", "2"}));
}

} // namespace
} // namespace tn
