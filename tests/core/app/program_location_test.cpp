// The program directory rule and the search for the settings file.
#include "core/app/program_location.h"

#include "support/current_dir_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

namespace fs = std::filesystem;

TEST(ProgramLocation, ProgramDirectory) {
    struct {
        const char* path;
        const char* dir;
    } cases[] = {
        {"/tools/nt/tarnel", "/tools/"},
        {"/opt/tarnel/bin/tarnel", "/opt/tarnel/bin/"},
        {"/opt/mint/tarnel", "/opt/mint/"},
        {"/nt/tarnel", "/"},
        {"/a/NT/tarnel", "/a/NT/"},
        {"/a/nt/nt/tarnel", "/a/nt/"},
        {"tarnel", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramDirFromPath(c.path), c.dir) << c.path;
}

TEST(ProgramLocation, UserSettingsFile) {
    struct {
        const char* xdg;
        const char* home;
        const char* file;
    } cases[] = {
        {"/x/cfg", "/home/u", "/x/cfg/tarnel/tarnel.ini"},
        {"/x/cfg/", "/home/u", "/x/cfg/tarnel/tarnel.ini"},
        {nullptr, "/home/u", "/home/u/.config/tarnel/tarnel.ini"},
        {"", "/home/u", "/home/u/.config/tarnel/tarnel.ini"},
        {"relative/cfg", "/home/u", "/home/u/.config/tarnel/tarnel.ini"},
        {nullptr, "/", "/.config/tarnel/tarnel.ini"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UserSettingsFile(c.xdg, c.home), c.file)
            << (c.xdg ? c.xdg : "(none)") << " " << (c.home ? c.home : "(none)");
}

TEST(ProgramLocation, RecoveryRoot) {
    struct {
        const char* xdg;
        const char* home;
        const char* root;
    } cases[] = {
        {"/x/state", "/home/u", "/x/state/tarnel/recovery"},
        {"/x/state/", "/home/u", "/x/state/tarnel/recovery"},
        {nullptr, "/home/u", "/home/u/.local/state/tarnel/recovery"},
        {"relative", "/home/u", "/home/u/.local/state/tarnel/recovery"},
        {nullptr, nullptr, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecoveryRoot(c.xdg, c.home), c.root)
            << (c.xdg ? c.xdg : "(none)") << " " << (c.home ? c.home : "(none)");
}

// Runs each test inside a temporary current directory.
class SettingsLocation : public test::CurrentDirTest {
protected:
    const std::string user_ = "/home/u/.config/tarnel/tarnel.ini";
};

TEST_F(SettingsLocation, OptionNamesTheFileOrItsDirectory) {
    std::string root = dir_.path().string();
    dir_.Write("mine.ini", "");
    fs::create_directory(dir_ / "conf");
    fs::create_directory(dir_ / "my (old) conf");
    dir_.Write("tarnel.ini", ""); // a project's file here is never the global one
    struct {
        std::string option;
        std::string expected;
    } cases[] = {
        {"mine.ini", root + "/mine.ini"},
        {root + "/mine.ini", root + "/mine.ini"},
        {"./conf/../mine.ini", root + "/mine.ini"},
        {"conf", root + "/conf/tarnel.ini"},
        {"conf/", root + "/conf/tarnel.ini"},
        {"my (old) conf", root + "/my (old) conf/tarnel.ini"},
        {"conf/new.ini", root + "/conf/new.ini"},
        // A file that does not exist becomes that name, in the current directory when bare.
        {"new.ini", root + "/new.ini"},
        {"my \"new\" settings: \xC3\xA9.ini", root + "/my \"new\" settings: \xC3\xA9.ini"},
        {root + "/missing/x.ini", root + "/missing/x.ini"},
        {"*.ini", root + "/*.ini"},
        {"gone/", root + "/gone/tarnel.ini"},
        {"tarnel.ini", root + "/tarnel.ini"},
        {"", user_},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocateSettingsFile(c.option, user_), c.expected) << c.option;
}

TEST_F(SettingsLocation, WithoutTheOptionTheUserFileEvenBesideAProjectFile) {
    EXPECT_EQ(LocateSettingsFile("", user_), user_);
    dir_.Write("tarnel.ini", "[Settings]\n");
    EXPECT_EQ(LocateSettingsFile("", user_), user_);
}

TEST_F(SettingsLocation, ATarnelIniHereOpensThisFolderAsTheProject) {
    std::string root = dir_.path().string();
    EXPECT_EQ(StartupProjectDir("", false, user_), "") << "no tarnel.ini here";
    fs::create_directory(dir_ / "tarnel.ini");
    EXPECT_EQ(StartupProjectDir("", false, user_), "") << "a directory is no settings file";
    fs::remove(dir_ / "tarnel.ini");
    std::string local = dir_.Write("tarnel.ini", "[Project]\n");
    EXPECT_EQ(StartupProjectDir("", false, user_), root);
    ASSERT_EQ(chmod(local.c_str(), 0444), 0);
    EXPECT_EQ(StartupProjectDir("", false, user_), root) << "a read-only project still opens";
    EXPECT_EQ(StartupProjectDir("my other project", false, user_), "my other project");
    EXPECT_EQ(StartupProjectDir("", true, user_), "") << "project features off";
    EXPECT_EQ(StartupProjectDir("", false, "tarnel.ini"), "")
        << "named by -i, it is the global file and no project";
    EXPECT_EQ(StartupProjectDir("", false, local), "");
}

} // namespace
} // namespace tn
