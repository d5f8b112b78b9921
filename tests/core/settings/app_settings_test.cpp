// Loading and saving the settings: keys and ranges, the file bytes after saving, projects.
#include "core/settings/app_settings.h"

#include "core/files/file_errors.h"
#include "core/resources/string_ids.h"
#include "core/settings/ini_file.h"
#include "settings_fixture.h"
#include "support/unprivileged.h"


#include <filesystem>

namespace tn {
namespace {

using test::ReadFileBytes;
namespace fs = std::filesystem;

class AppSettingsTest : public test::SettingsTest {
protected:
    CAppSettings Load(const std::string& file, bool atStartup = true) {
        CAppSettings settings;
        settings.iniPath = Write("main.ini", file);
        settings.LoadSettings(atStartup);
        return settings;
    }
    FrameState frame_{{0, 0, 800, 600}, false, false, 1024, 768, {}};
};

TEST_F(AppSettingsTest, DefaultsBeforeAnyFile) {
    CAppSettings settings;
    EXPECT_EQ(settings.saveSettings, 1);
    EXPECT_EQ(settings.saveWindows, 1);
    EXPECT_EQ(settings.debugBuild, 0);
    EXPECT_EQ(settings.compilerSection, 4);
    EXPECT_EQ(settings.tabSize, 8);
    EXPECT_EQ(settings.shiftWidth, 4);
    EXPECT_EQ(settings.arrange, 2);
    EXPECT_EQ(settings.flags, 0x408u);
    settings.iniPath = Path("absent.ini");
    settings.LoadSettings(true);
    EXPECT_EQ(settings.tabSize, 8);
    EXPECT_EQ(settings.compilerNames[0], "GNU C");
    EXPECT_EQ(settings.compilerNames[4], "Other");
    EXPECT_EQ(settings.compilerNames[6], "CMake C++");
    ASSERT_TRUE(settings.store);
    EXPECT_EQ(settings.store->sections().size(), 12u);
    EXPECT_EQ(settings.store->sections().back(), "Macros");
}

TEST_F(AppSettingsTest, KeysFormatsAndRanges) {
    struct Case {
        const char* file;
        int CAppSettings::*field;
        int expected;
    } cases[] = {
        {"[Settings]\nSaveSettings=0\n", &CAppSettings::saveSettings, 0},
        {"[Settings]\nSaveSettings=11\n", &CAppSettings::saveSettings, 0}, // 3, not exactly 1
        {"[Settings]\nSaveSettings=01\n", &CAppSettings::saveSettings, 1},
        {"[Settings]\nSaveWindows=0\n", &CAppSettings::saveWindows, 0},
        {"[Settings]\nArrange=3\n", &CAppSettings::arrange, 3},
        {"[Settings]\nArrange=4\n", &CAppSettings::arrange, 2},
        {"[Settings]\nArrange=-1\n", &CAppSettings::arrange, 2},
        {"[Settings]\nTabSize=2\n", &CAppSettings::tabSize, 2},
        {"[Settings]\nTabSize=12\n", &CAppSettings::tabSize, 8},
        {"[Settings]\nTabSize=1\n", &CAppSettings::tabSize, 8},
        {"[Settings]\ntabsize=4\n", &CAppSettings::tabSize, 8}, // the store compares case
        {"[Settings]\nShiftWidth=1\n", &CAppSettings::shiftWidth, 1},
        {"[Settings]\nShiftWidth=9\n", &CAppSettings::shiftWidth, 4},
        {"[Settings]\nShiftWidth=0\n", &CAppSettings::shiftWidth, 4},
        {"[settings]\nShiftWidth = 5 \n", &CAppSettings::shiftWidth, 5},
        {"[Project]\nEnvironment=clang c\n", &CAppSettings::compilerSection, 6},
        {"[Project]\nEnvironment=Other\n", &CAppSettings::compilerSection, 8},
        {"[Project]\nEnvironment=Borland C\n", &CAppSettings::compilerSection, 4},
        {"[Project]\nDebugBuild=1\n", &CAppSettings::debugBuild, 1},
        {"[Project]\nDebugBuild=yes\n", &CAppSettings::debugBuild, 0},
        {"[Settings]\n", &CAppSettings::syntaxColouring, 1},
        {"[Settings]\nSyntaxColouring=0\n", &CAppSettings::syntaxColouring, 0},
        {"[Settings]\nSyntaxColouring=10\n", &CAppSettings::syntaxColouring, 1},
        {"[Settings]\n", &CAppSettings::lineNumbers, 1},
        {"[Settings]\nLineNumbers=0\n", &CAppSettings::lineNumbers, 0},
        {"[Settings]\nLineNumbers=11\n", &CAppSettings::lineNumbers, 1},
    };
    for (const Case& c : cases) {
        CAppSettings settings = Load(c.file);
        EXPECT_EQ(settings.*c.field, c.expected) << c.file;
    }
    struct FlagCase {
        const char* file;
        std::uint32_t flags;
    } flagCases[] = {
        {"[Settings]\nFlags=100000000000\n", 0xC00}, // block indent brings maintain indent
        {"[Settings]\nFlags=101\n", 0x5},
        {"[Settings]\nFlags=abc\n", 0},
        {"[Settings]\n", 0x408},
    };
    for (const FlagCase& c : flagCases)
        EXPECT_EQ(Load(c.file).flags, c.flags) << c.file;
}

TEST_F(AppSettingsTest, RecentListsReadUntilTheFirstGap) {
    CAppSettings settings = Load("[Session]\nFile1=/a.c\nFile2=/b.c\nFile4=/d.c\n"
                                 "[Project]\nProject1=/p1\nProject2=/p2\nProject3=\n");
    EXPECT_EQ(settings.mruFiles[0], "/a.c");
    EXPECT_EQ(settings.mruFiles[1], "/b.c");
    EXPECT_EQ(settings.mruFiles[2], "");
    EXPECT_EQ(settings.mruFiles[3], "");
    EXPECT_EQ(settings.mruDirty, 1);
    EXPECT_EQ(settings.recentProjects[0], "/p1");
    EXPECT_EQ(settings.recentProjects[1], "/p2");
    std::string value;
    EXPECT_FALSE(settings.GetSetting(kSectionProject, "Project1", value))
        << "the project list leaves the store when read";
    EXPECT_TRUE(settings.GetSetting(kSectionSession, "File1", value));
}

TEST_F(AppSettingsTest, WindowPlacementIsClampedToTheScreen) {
    struct Case {
        const char* stored;
        WindowRect rect;
        bool maximized;
        bool hasRect;
    } cases[] = {
        {"-5,10,700,500,1", {0, 10, 640, 480}, true, true},
        {"1,2,3,4", {1, 2, 3, 4}, false, true},
        {"1,2,3,4,0", {1, 2, 3, 4}, false, true},
        {"10,-20", {10, 0, kDefaultCoordinate, kDefaultCoordinate}, false, false},
        {"junk", {0, kDefaultCoordinate, kDefaultCoordinate, kDefaultCoordinate}, false, false},
    };
    for (const Case& c : cases) {
        CAppSettings settings = Load(std::string("[Settings]\nWindow=") + c.stored + "\n");
        WindowPlacement placement = settings.GetWindowPlacement(640, 480);
        EXPECT_EQ(placement.rect, c.rect) << c.stored;
        EXPECT_EQ(placement.maximized, c.maximized) << c.stored;
        EXPECT_EQ(placement.HasRect(), c.hasRect) << c.stored;
    }
    EXPECT_EQ(Load("[Settings]\n").GetWindowPlacement(640, 480).fieldsRead, 0);
}

TEST_F(AppSettingsTest, SavedPlacementOfAMaximizedFrameKeepsTheStoredRectangle) {
    struct Case {
        const char* stored; // nullptr: no Window key
        bool maximized;
        bool minimized;
        const char* written;
    } cases[] = {
        {"-5,10,700,500,1", false, false, "30,40,330,440,0"},
        {"-5,10,700,500,1", true, false, "0,10,640,480,1"},
        {"-5,10,700,500,0", false, true, "0,10,640,480,0"},
        {nullptr, true, false, "30,40,330,440,1"},
        {"7,8", true, false, "30,40,330,440,1"},
    };
    for (const Case& c : cases) {
        std::string file = "[Settings]\n";
        if (c.stored)
            file += std::string("Window=") + c.stored + "\n";
        CAppSettings settings = Load(file);
        settings.SaveSettings({{30, 40, 330, 440}, c.maximized, c.minimized, 640, 480, {}});
        CAppSettings again = Load(ReadFileBytes(Path("main.ini")));
        std::string written;
        EXPECT_TRUE(again.GetSetting(kSectionSettings, kKeyWindow, written));
        EXPECT_EQ(written, c.written) << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(AppSettingsTest, SavingReplacesInPlaceAndReplacesTheSession) {
    CAppSettings settings = Load("; Tarnel settings\r\n"
                                 "[Settings]\r\n"
                                 "TabSize=8\r\n"
                                 "ScreenFont=Mono,-13,400,0\r\n"
                                 "Unknown=keep me\r\n"
                                 "[Session]\r\n"
                                 "File1=/old/one.c\r\n"
                                 "EditCount=1\r\n"
                                 "Edit01=/old/one.c,0\r\n"
                                 "[Key Bindings]\r\n"
                                 "File:Open=79,9\r\n");
    settings.tabSize = 4;
    settings.AddRecentFile("/new/two.c", ui_.ui);
    test::FakeWindows windows;
    windows.windows = {{"/new/two.c", 0x50}};
    settings.SaveSession(windows, ui_.ui);
    settings.SetSetting(kSectionKeyBindings, "Edit:Undo", "90,9");
    settings.SaveSettings({{10, 20, 810, 620}, false, false, 1024, 768, {}});
    EXPECT_EQ(ReadFileBytes(Path("main.ini")), "; Tarnel settings\r\n"
                                               "[Settings]\r\n"
                                               "TabSize=4\r\n"
                                               "ScreenFont=Mono,-13,400,0\r\n"
                                               "Unknown=keep me\r\n"
                                               "Arrange=2\r\n"
                                               "Flags=10000001000\r\n"
                                               "SaveSettings=1\r\n"
                                               "SaveWindows=1\r\n"
                                               "ShiftWidth=4\r\n"
                                               "Window=10,20,810,620,0\r\n"
                                               "[Key Bindings]\r\n"
                                               "File:Open=79,9\r\n"
                                               "Edit:Undo=90,9\r\n"
                                               "\r\n"
                                               "[Session]\r\n"
                                               "Edit01=/new/two.c,16\r\n"
                                               "EditCount=1\r\n"
                                               "File1=/new/two.c\r\n"
                                               "File2=/old/one.c\r\n");
    EXPECT_FALSE(settings.store) << "saving deletes the store";
    EXPECT_EQ(settings.mruFiles[0], "") << "the recent files went into the file";
}

TEST_F(AppSettingsTest, ViewSwitchesAreWrittenOnceTheyWereEverOff) {
    // Left on, they stay out of the file; turned off they are written, and so is turning
    // them back on over a stored 0.
    CAppSettings settings = Load("[Settings]\nLineNumbers=0\n");
    EXPECT_EQ(settings.lineNumbers, 0);
    settings.lineNumbers = 1;
    settings.syntaxColouring = 0;
    settings.SaveSettings(frame_);
    const std::string saved = ReadFileBytes(Path("main.ini"));
    EXPECT_NE(saved.find("LineNumbers=1\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("SyntaxColouring=0\n"), std::string::npos) << saved;
    CAppSettings again = Load(saved);
    EXPECT_EQ(again.lineNumbers, 1);
    EXPECT_EQ(again.syntaxColouring, 0);
    CAppSettings untouched = Load("[Settings]\nTabSize=4\n");
    untouched.SaveSettings(frame_);
    EXPECT_EQ(ReadFileBytes(Path("main.ini")).find("SyntaxColouring"), std::string::npos);
}

TEST_F(AppSettingsTest, SaveSettingsOffStillWritesFontsAndKeyBindings) {
    CAppSettings settings = Load("[Settings]\nSaveSettings=0\nTabSize=8\n");
    EXPECT_EQ(settings.saveSettings, 0);
    settings.tabSize = 4;
    settings.flags = 0;
    settings.SetSetting(kSectionSettings, kKeyScreenFont, "Mono,-12,400,0");
    settings.SetSetting(kSectionKeyBindings, "Edit:Undo", "90,9");
    settings.SaveSettings(frame_);
    EXPECT_EQ(ReadFileBytes(Path("main.ini")),
              "[Settings]\nSaveSettings=0\nTabSize=8\nScreenFont=Mono,-12,400,0\n\n"
              "[Key Bindings]\nEdit:Undo=90,9\n");
}

TEST_F(AppSettingsTest, AProjectFileReceivesEverything) {
    std::string project = Path("proj");
    fs::create_directory(project);
    std::string projectFile = Write("proj/tarnel.ini", "[Settings]\n"
                                                       "ShiftWidth=3\n"
                                                       "[Session]\n"
                                                       "File1=/proj/recent.c\n"
                                                       "[Project]\n"
                                                       "Project=/stale\n"
                                                       "Target=app\n"
                                                       "Environment=clang c++\n"
                                                       "DebugBuild=1\n"
                                                       "[Clang C++]\n"
                                                       "Compiler=clang -x\n");
    const std::string mainFile = "[Settings]\n"
                                 "TabSize=6\n"
                                 "ShiftWidth=2\n"
                                 "[Session]\n"
                                 "File1=/main/recent.c\n"
                                 "EditCount=1\n"
                                 "Edit01=/main/window.c,0\n"
                                 "[Project]\n"
                                 "Project=" +
                                 project +
                                 "\n"
                                 "Project1=" +
                                 project +
                                 "\n"
                                 "Project2=/elsewhere\n";
    CAppSettings settings = Load(mainFile);
    EXPECT_EQ(settings.projectDir, project);
    EXPECT_EQ(settings.projectIni, project + "/tarnel.ini");
    EXPECT_EQ(fs::current_path().string(), project);
    EXPECT_EQ(settings.tabSize, 6) << "a key only in the main file keeps its value";
    EXPECT_EQ(settings.shiftWidth, 3) << "the project file wins key by key";
    EXPECT_EQ(settings.mruFiles[0], "/proj/recent.c") << "the session comes from the project";
    EXPECT_EQ(settings.mruFiles[1], "");
    EXPECT_EQ(settings.compilerSection, 7);
    EXPECT_EQ(settings.debugBuild, 1);
    EXPECT_EQ(settings.recentProjects[1], "/elsewhere");
    std::string value;
    EXPECT_TRUE(settings.GetCompilerValue(310, value));
    EXPECT_EQ(value, "clang -x");
    EXPECT_TRUE(settings.GetSetting(kSectionProject, "Project", value));
    EXPECT_EQ(value, project);
    EXPECT_EQ(ReadFileBytes(projectFile).find("Project=/stale"), std::string::npos)
        << "a project's own file never keeps Project";

    settings.tabSize = 5;
    settings.AddRecentProject("/third", ui_.ui);
    settings.SaveSettings(frame_);
    EXPECT_EQ(ReadFileBytes(projectFile), "[Settings]\n"
                                          "ShiftWidth=3\n"
                                          "Arrange=2\n"
                                          "Flags=10000001000\n"
                                          "SaveSettings=1\n"
                                          "SaveWindows=1\n"
                                          "TabSize=5\n"
                                          "Window=0,0,800,600,0\n"
                                          "[Project]\n"
                                          "Target=app\n"
                                          "Environment=Clang C++\n"
                                          "DebugBuild=1\n"
                                          "[Clang C++]\n"
                                          "Compiler=clang -x\n"
                                          "\n"
                                          "[Session]\n"
                                          "File1=/proj/recent.c\n");
    EXPECT_EQ(ReadFileBytes(Path("main.ini")), "[Settings]\n"
                                               "TabSize=6\n"
                                               "ShiftWidth=2\n"
                                               "[Session]\n"
                                               "File1=/main/recent.c\n"
                                               "EditCount=1\n"
                                               "Edit01=/main/window.c,0\n"
                                               "[Project]\n"
                                               "Project=" +
                                                   project +
                                                   "\n"
                                                   "Project1=/third\n"
                                                   "Project2=" +
                                                   project +
                                                   "\n"
                                                   "Project3=/elsewhere\n");
}

TEST_F(AppSettingsTest, LeavingAProjectRestoresTheMainSettings) {
    fs::create_directory(Path("proj"));
    Write("proj/tarnel.ini", "[Settings]\nTabSize=3\n");
    CAppSettings settings =
        Load("[Settings]\nTabSize=6\n[Project]\nProject=" + Path("proj") + "\n");
    EXPECT_EQ(settings.tabSize, 3);
    settings.AddRecentProject(settings.projectDir, ui_.ui);
    settings.SaveSettings(frame_);
    settings.projectDir.clear();
    fs::current_path(dir_.path());
    settings.tabSize = 8;
    settings.LoadSettings(false);
    EXPECT_EQ(settings.tabSize, 6);
    EXPECT_EQ(settings.projectDir, "") << "without a project the stored one is not taken";
    EXPECT_EQ(settings.recentProjects[0], Path("proj"));
    settings.SaveSettings(frame_);
    std::string main = ReadFileBytes(Path("main.ini"));
    EXPECT_EQ(main.find("Project=/"), std::string::npos) << "no project is left selected";
    EXPECT_NE(main.find("Project1=" + Path("proj")), std::string::npos);
}

TEST_F(AppSettingsTest, ANewProjectFolderStartsWithThePresetOfItsBuildFiles) {
    struct Case {
        const char* lists; // CMakeLists.txt, none when null
        bool makefile;
        const char* ownSettings; // the folder's tarnel.ini, none when null
        const char* preset;
    } cases[] = {
        {"project(x C)\n", false, nullptr, "CMake C"},
        {"project(x CXX)\n", true, nullptr, "CMake C++"},
        {nullptr, true, nullptr, "GNU C"},
        {"project(x C)\n", false, "[Project]\nEnvironment=Clang C\n", "Clang C"},
        // A file with only a session names no preset: the build files still decide.
        {"project(x C)\n", false, "[Session]\nEditCount=0\n", "CMake C"},
        {nullptr, false, nullptr, "Clang C++"}, // nothing to go by: the main file's preset
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string folder = "p" + std::to_string(n++);
        fs::create_directory(Path(folder));
        if (c.lists)
            Write(folder + "/CMakeLists.txt", c.lists);
        if (c.makefile)
            Write(folder + "/Makefile", "all:\n");
        if (c.ownSettings)
            Write(folder + "/tarnel.ini", c.ownSettings);
        fs::current_path(dir_.path());
        CAppSettings settings =
            Load("[Project]\nEnvironment=Clang C++\nProject=" + Path(folder) + "\n");
        EXPECT_EQ(settings.compilerNames[static_cast<std::size_t>(settings.compilerSection - 4)],
                  c.preset)
            << folder;
    }
}

TEST_F(AppSettingsTest, ProjectDirectories) {
    fs::create_directory(Path("rel"));
    CAppSettings relative;
    relative.iniPath = Write("main.ini", "");
    relative.projectDir = "rel"; // as given with -d
    relative.LoadSettings(true);
    EXPECT_EQ(relative.projectDir, Path("rel")) << "kept as a full path";

    fs::current_path(dir_.path());
    CAppSettings gone = Load("[Settings]\nTabSize=5\n[Project]\nProject=" + Path("gone") + "\n");
    EXPECT_EQ(gone.projectDir, "");
    EXPECT_EQ(gone.projectIni, "");
    EXPECT_EQ(gone.tabSize, 5);
    gone.SaveSettings(frame_);
    EXPECT_EQ(ReadFileBytes(Path("main.ini")).find("Project="), std::string::npos);
}

TEST_F(AppSettingsTest, MissingSettingsDirectoryIsCreatedWhenSaving) {
    CAppSettings settings;
    settings.iniPath = Path("config/tarnel/tarnel.ini");
    settings.LoadSettings(true);
    settings.SaveSettings(frame_);
    EXPECT_NE(ReadFileBytes(settings.iniPath).find("[Settings]\nArrange=2\n"), std::string::npos);
}

TEST_F(AppSettingsTest, BadFilesReadWhatCanBeReadAndLoseNothing) {
    const std::string longFont(300, 'F');
    const std::string original = std::string("\x00\x01 binary\xff\r\n", 12) +
                                 "[Settings]\r\n"
                                 "this line has no equals\r\n"
                                 "TabSize=3\r\n"
                                 "TabSize=7\n"
                                 "ScreenFont=" +
                                 longFont +
                                 "\r\n"
                                 "=\r\n"
                                 "[Settings]\r\n"
                                 "ShiftWidth=6\r\n"
                                 "[Key Bindings]\r\n"
                                 "File:Open=79,9";
    CAppSettings settings = Load(original);
    EXPECT_EQ(settings.tabSize, 3) << "the first key wins";
    EXPECT_EQ(settings.shiftWidth, 4) << "the first section wins";
    std::string font;
    EXPECT_TRUE(settings.GetSetting(kSectionSettings, kKeyScreenFont, font));
    EXPECT_EQ(font.size(), 259u);
    settings.SaveSettings(frame_);
    std::string saved = ReadFileBytes(Path("main.ini"));
    for (const std::string& kept :
         {std::string("\x00\x01 binary\xff\r\n", 12), std::string("this line has no equals\r\n"),
          "ScreenFont=" + longFont + "\r\n", std::string("TabSize=7\n"),
          std::string("[Settings]\r\nShiftWidth=6\r\n")})
        EXPECT_NE(saved.find(kept), std::string::npos) << kept;
    EXPECT_TRUE(saved.ends_with("[Key Bindings]\r\nFile:Open=79,9")) << "no final newline added";
    EXPECT_NE(saved.find("ShiftWidth=4\r\nWindow=0,0,800,600,0\r\n=\r\n[Settings]"),
              std::string::npos);
}

TEST_F(AppSettingsTest, UnreadableSettingsFileIsLeftAlone) {
    CAppSettings settings;
    settings.iniPath = Path("folder.ini");
    fs::create_directory(settings.iniPath);
    settings.LoadSettings(true);
    EXPECT_EQ(settings.tabSize, 8);
    settings.SaveSettings(frame_);
    EXPECT_TRUE(fs::is_directory(settings.iniPath));
    EXPECT_FALSE(settings.store);
}

// A settings file that cannot be written is reported with its cause and what was lost; an
// unreadable one is never written over.
TEST_F(AppSettingsTest, FilesThatCannotBeWrittenAreReported) {
    fs::create_directory(Path("folder.ini"));
    Write("plain", "a file where a folder should be");
    const struct {
        const char* name;
        std::string iniPath;
        SettingsSaveFailure failure;
    } cases[] = {
        {"unreadable",
         Path("folder.ini"),
         {Path("folder.ini"), CIniFile::kUnreadableCause, str::kLostSettings}},
        {"folder cannot be made",
         Path("plain/tarnel/tarnel.ini"),
         {Path("plain/tarnel/tarnel.ini"), CFileException::badPath, str::kLostSettings}},
    };
    for (const auto& c : cases) {
        CAppSettings settings;
        settings.iniPath = c.iniPath;
        settings.LoadSettings(true);
        settings.SaveSettings(frame_);
        EXPECT_EQ(settings.TakeSaveFailures(), std::vector<SettingsSaveFailure>{c.failure})
            << c.name;
        EXPECT_TRUE(settings.TakeSaveFailures().empty()) << "taken once";
    }
    EXPECT_TRUE(fs::is_directory(Path("folder.ini")));
    EXPECT_EQ(ReadFileBytes(Path("plain")), "a file where a folder should be");

    CAppSettings fine = Load("[Settings]\nTabSize=4\n");
    fine.SaveSettings(frame_);
    EXPECT_TRUE(fine.TakeSaveFailures().empty());
}

TEST_F(AppSettingsTest, AnUnwritableFolderKeepsTheOldFileAndIsReported) {
    const std::string folder = Path("locked");
    fs::create_directory(folder);
    const std::string ini = Write("locked/tarnel.ini", "[Settings]\nTabSize=4\n");
    test::OpenToEveryone(dir_.path().string());
    fs::permissions(ini, fs::perms::all);
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const std::string result = test::RunUnprivileged([&] {
        CAppSettings settings;
        settings.iniPath = ini;
        settings.LoadSettings(true);
        settings.tabSize = 6;
        settings.SaveSettings(frame_);
        std::vector<SettingsSaveFailure> failures = settings.TakeSaveFailures();
        if (failures.size() != 1)
            return std::string("failures: ") + std::to_string(failures.size());
        return failures[0].path + "|" + FileErrorText(failures[0].cause);
    });
    EXPECT_EQ(result, ini + "|" + FileErrorText(CFileException::accessDenied));
    EXPECT_EQ(ReadFileBytes(ini), "[Settings]\nTabSize=4\n");
}

TEST_F(AppSettingsTest, AnUnreadableProjectFileIsNeverWrittenOver) {
    const std::string project = Path("proj");
    fs::create_directories(project + "/tarnel.ini");
    CAppSettings settings = Load("[Project]\nProject=" + project + "\n");
    ASSERT_EQ(settings.projectDir, project);
    settings.SaveSettings(frame_);
    EXPECT_EQ(settings.TakeSaveFailures(), (std::vector<SettingsSaveFailure>{
                                               {project + "/tarnel.ini", CIniFile::kUnreadableCause,
                                                str::kLostProjectSettings}}));
    EXPECT_TRUE(fs::is_directory(project + "/tarnel.ini"));
    EXPECT_NE(ReadFileBytes(Path("main.ini")).find("Project=" + project), std::string::npos)
        << "the main file is still written";
}

TEST_F(AppSettingsTest, SaveFailuresAreToldWithFileCauseAndWhatWasLost) {
    ReportSettingsSaveFailures(
        ui_.ui, {{"/cfg/tarnel.ini", CIniFile::kUnreadableCause, str::kLostSettings},
                 {"/p/tarnel.ini", CFileException::diskFull, str::kLostProjectSettings}});
    ASSERT_EQ(ui_.messages.shown.size(), 2u);
    EXPECT_EQ(ui_.messages.shown[0].text,
              "Error saving the settings to '/cfg/tarnel.ini'\n"
              "The file could not be read, so it was not written over\n"
              "The settings, the window layout and the recent files were not saved.");
    EXPECT_EQ(ui_.messages.shown[1].text, "Error saving the settings to '/p/tarnel.ini'\n" +
                                              FileErrorText(CFileException::diskFull) +
                                              "\nThe project's settings and its session were "
                                              "not saved.");
    EXPECT_EQ(ui_.messages.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
}

TEST_F(AppSettingsTest, OutOfRangeValuesAreStoredButNotLoaded) {
    CAppSettings settings = Load("[Settings]\nShiftWidth=1\n");
    EXPECT_EQ(settings.shiftWidth, 1) << "the file may hold what the dialog refuses";
    settings.tabSize = 12; // two digits pass the dialog
    settings.SaveSettings(frame_);
    EXPECT_NE(ReadFileBytes(Path("main.ini")).find("TabSize=12\n"), std::string::npos);
    CAppSettings nextStart;
    nextStart.iniPath = settings.iniPath;
    nextStart.LoadSettings(true);
    EXPECT_EQ(nextStart.tabSize, 8);
}

TEST_F(AppSettingsTest, StartOptions) {
    CAppSettings settings;
    settings.ApplyStartOptions(false, std::nullopt);
    EXPECT_EQ(settings.flags, 0x408u);
    EXPECT_EQ(settings.arrange, 2);
    settings.ApplyStartOptions(true, 0);
    EXPECT_EQ(settings.flags, 0x608u);
    EXPECT_EQ(settings.arrange, 0);
}

TEST_F(AppSettingsTest, AProjectFileThatCannotBeReadIsToldAtLoad) {
    std::string project = Path("proj");
    fs::create_directories(project + "/tarnel.ini"); // a directory: no file can be read there
    CAppSettings settings;
    settings.iniPath = Write("main.ini", "");
    settings.projectDir = project;
    settings.LoadSettings(true);
    EXPECT_EQ(settings.projectDir, project);
    EXPECT_FALSE(settings.projectLoadFailure.empty());
    // A readable one again: nothing to tell.
    fs::remove(project + "/tarnel.ini");
    settings.LoadSettings(true);
    EXPECT_EQ(settings.projectLoadFailure, "");
}

} // namespace
} // namespace tn
