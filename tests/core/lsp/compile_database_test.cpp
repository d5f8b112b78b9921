// Compile flags: the project's own database, or one written from the preset into the cache,
// owner-only and never through a link.
#include "core/lsp/compile_database.h"
#include "core/lsp/json_reader.h"
#include "core/project/project_settings.h"
#include "core/resources/string_ids.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <chrono>
#include <map>
#include <set>

#include <sys/stat.h>

namespace tn {
namespace {

namespace fs = std::filesystem;
using namespace str;

class FakeSettings final : public IProjectSettings {
public:
    std::string CompilerValue(unsigned keyId) const override {
        const auto found = values.find(keyId);
        return found == values.end() ? std::string() : found->second;
    }
    std::string ProjectValue(unsigned) const override { return {}; }
    bool DebugBuild() const override { return debug; }
    int PresetSection() const override { return 4; }
    std::string ProjectFolder() const override { return {}; }
    std::map<unsigned, std::string> values = {
        {kOptCompiler, "ccache gcc"},
        {kOptCompileArgs, "-c -Wall \"-DNAME=a b\""},
        {kOptCompileDebug, "-g -O0"},
        {kOptCompileRelease, "-O2"},
        {kOptInclude, "/usr/local/include;;/opt/inc"},
        {kOptFileFilter, "Source (*.c,*.h)|*.c;*.h|All Files (*.*)|*.*|"},
    };
    bool debug = true;
};

int Mode(const std::string& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode & 0777;
}

TEST(CompileDatabaseTest, PresetFlagsOfTheBuildMode) {
    FakeSettings settings;
    PresetFlags flags = PresetFlagsOf(settings);
    EXPECT_EQ(flags.compiler, (std::vector<std::string>{"ccache", "gcc"}));
    EXPECT_EQ(flags.options, (std::vector<std::string>{"-c", "-Wall", "-DNAME=a b", "-g", "-O0"}));
    EXPECT_EQ(flags.includeDirs, (std::vector<std::string>{"/usr/local/include", "/opt/inc"}));
    EXPECT_EQ(flags.patterns, (std::vector<std::string>{"*.c", "*.h"}));
    EXPECT_EQ(FallbackFlags(flags),
              (std::vector<std::string>{"-Wall", "-DNAME=a b", "-g", "-O0",
                                        "-I/usr/local/include", "-I/opt/inc"}));
    settings.debug = false;
    settings.values[kOptFileFilter] = "";
    settings.values[kOptGrepFiles] = "*.cc";
    flags = PresetFlagsOf(settings);
    EXPECT_EQ(flags.options.back(), "-O2");
    EXPECT_EQ(flags.patterns, std::vector<std::string>{"*.cc"});
}

TEST(CompileDatabaseTest, TheProjectsOwnDatabaseIsFound) {
    test::TempDir dir;
    EXPECT_EQ(FindCompileDatabase(dir.path().string()), "");
    fs::create_directories(dir.path() / "build");
    dir.Write("build/compile_commands.json", "[]");
    EXPECT_EQ(FindCompileDatabase(dir.path().string()), (dir.path() / "build").string());
    fs::create_symlink(dir.path() / "build/compile_commands.json",
                       dir.path() / "compile_commands.json");
    EXPECT_EQ(FindCompileDatabase(dir.path().string()), dir.path().string());
}

// Build folders by other names: the one the settings name comes before "build"; among the
// commonly named others the newest database wins; names that merely look alike do not count.
TEST(CompileDatabaseTest, BuildFoldersByOtherNames) {
    test::TempDir dir;
    const std::string root = dir.path().string();
    auto database = [&](const std::string& folder, int ageSeconds) {
        fs::create_directories(dir.path() / folder);
        const std::string file = dir.Write(folder + "/compile_commands.json", "[]");
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(ageSeconds));
    };
    database("builds", 0);                   // not a build folder's name
    database("out/build/x64-debug/sub", 0);  // too deep
    database(".build-hidden", 0);
    EXPECT_EQ(FindCompileDatabase(root), "");
    database("out/release", 300);
    EXPECT_EQ(FindCompileDatabase(root), root + "/out/release");
    database("out/build/x64-debug", 200);
    EXPECT_EQ(FindCompileDatabase(root), root + "/out/build/x64-debug");
    database("cmake-build-debug", 100);
    EXPECT_EQ(FindCompileDatabase(root), root + "/cmake-build-debug");
    database("build-release", 50);
    EXPECT_EQ(FindCompileDatabase(root), root + "/build-release");
    // A folder without a database, and a database that is a folder, are passed over.
    fs::create_directories(dir.path() / "build-empty");
    fs::create_directories(dir.path() / "build-odd/compile_commands.json");
    EXPECT_EQ(FindCompileDatabase(root), root + "/build-release");
    database("build", 400);
    EXPECT_EQ(FindCompileDatabase(root), root + "/build");
    database("my build", 500);
    EXPECT_EQ(FindCompileDatabase(root, root + "/my build"), root + "/my build");
    EXPECT_EQ(FindCompileDatabase(root, root + "/not there"), root + "/build");
}

// The stamp changes with everything the server would read differently, and only then.
TEST(CompileDatabaseTest, TheFlagsStampFollowsTheSettings) {
    test::TempDir dir;
    const std::string root = dir.path().string();
    FakeSettings settings;
    const std::string first = CurrentFlagsSource(root, {}, PresetFlagsOf(settings)).stamp;
    EXPECT_EQ(CurrentFlagsSource(root, {}, PresetFlagsOf(settings)).stamp, first);
    EXPECT_EQ(CurrentFlagsSource(root, {}, PresetFlagsOf(settings)).databaseFolder, "");
    const struct {
        const char* name;
        unsigned key; // 0: the build mode flips
        const char* value;
    } changes[] = {
        {"compile options", kOptCompileArgs, "-c -Wall -DMORE"},
        {"debug options", kOptCompileDebug, "-g -O1"},
        {"release options with the build mode", 0, nullptr},
        {"include folders", kOptInclude, "/usr/local/include;/opt/other"},
        {"filters", kOptFileFilter, "Source (*.c)|*.c|"},
        {"compiler", kOptCompiler, "clang"},
        // Words moved from one option to the next give other arguments too.
        {"a word moved", kOptInclude, "/usr/local/include;/opt/other;x"},
    };
    std::set<std::string> seen = {first};
    for (const auto& change : changes) {
        if (change.key == 0)
            settings.debug = !settings.debug;
        else
            settings.values[change.key] = change.value;
        const std::string stamp = CurrentFlagsSource(root, {}, PresetFlagsOf(settings)).stamp;
        EXPECT_TRUE(seen.insert(stamp).second) << change.name;
    }
    // Without a project the same flags go as fallback flags: another stamp.
    EXPECT_TRUE(seen.insert(CurrentFlagsSource({}, {}, PresetFlagsOf(settings)).stamp).second);

    // The project's own database: its stamp follows the file, not the preset.
    fs::create_directories(dir.path() / "build-x");
    const std::string file = dir.Write("build-x/compile_commands.json", "[]");
    const CompileFlagsSource found = CurrentFlagsSource(root, {}, PresetFlagsOf(settings));
    EXPECT_EQ(found.databaseFolder, root + "/build-x");
    EXPECT_TRUE(seen.insert(found.stamp).second);
    settings.values[kOptCompileArgs] = "-c";
    EXPECT_EQ(CurrentFlagsSource(root, {}, PresetFlagsOf(settings)).stamp, found.stamp);
    dir.Write("build-x/compile_commands.json", "[ ]");
    const std::string rewritten = CurrentFlagsSource(root, {}, PresetFlagsOf(settings)).stamp;
    EXPECT_NE(rewritten, found.stamp);
    // Rewritten at the same size, only its time tells.
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::seconds(5));
    EXPECT_NE(CurrentFlagsSource(root, {}, PresetFlagsOf(settings)).stamp, rewritten);
}

TEST(CompileDatabaseTest, SourceFilesAndTheirArgumentArrays) {
    test::TempDir dir;
    const std::string root = dir.path().string();
    fs::create_directories(dir.path() / "sub");
    fs::create_directories(dir.path() / ".git");
    dir.Write("main.c", "");
    dir.Write("sub/my file.c", "");
    dir.Write("sub/x.h", "");
    dir.Write("notes.txt", "");
    dir.Write(".git/hidden.c", "");
    fs::create_symlink(dir.path() / "main.c", dir.path() / "link.c");
    const auto files = ProjectSourceFiles(root, {"*.c", "*.h"});
    EXPECT_EQ(files, (std::vector<std::string>{root + "/main.c", root + "/sub/my file.c",
                                               root + "/sub/x.h"}));
    EXPECT_EQ(ProjectSourceFiles(root, {"*.c", "*.h"}, 2).size(), 2u);

    PresetFlags flags{{"gcc"}, {"-c", "-DX=\"q\""}, {"/inc"}, {}};
    const std::string json = CompileDatabaseJson(root, flags, {root + "/sub/my file.c"});
    CJsonParser parser;
    JsonElement database;
    ASSERT_TRUE(parser.Parse(json, database));
    JsonElement entry, arguments;
    ASSERT_EQ(database.at(0).get(entry), simdjson::SUCCESS);
    EXPECT_EQ(StringMember(entry, "directory"), root);
    EXPECT_EQ(StringMember(entry, "file"), root + "/sub/my file.c");
    EXPECT_FALSE(GetMember(entry, "command", arguments));
    ASSERT_TRUE(GetMember(entry, "arguments", arguments));
    std::vector<std::string> words;
    simdjson::dom::array array;
    ASSERT_EQ(arguments.get_array().get(array), simdjson::SUCCESS);
    for (JsonElement word : array)
        words.emplace_back(word.get_string().value_unsafe());
    EXPECT_EQ(words, (std::vector<std::string>{"gcc", "-c", "-DX=\"q\"", "-I/inc",
                                               root + "/sub/my file.c"}));
}

TEST(CompileDatabaseTest, WrittenOwnerOnlyIntoAFolderOfItsOwn) {
    test::TempDir dir;
    const std::string cache = dir / "cache/tarnel";
    const std::string folder = WriteCompileDatabase(cache, "/home/u/my proj", "[1]");
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(fs::path(folder).parent_path().parent_path(), fs::path(cache));
    EXPECT_EQ(test::ReadFileBytes(folder + "/compile_commands.json"), "[1]");
    EXPECT_EQ(Mode(cache), 0700);
    EXPECT_EQ(Mode(folder), 0700);
    EXPECT_EQ(Mode(folder + "/compile_commands.json"), 0600);
    // Another project gets another folder; the same project the same one.
    EXPECT_NE(WriteCompileDatabase(cache, "/home/u/other", "[]"), folder);
    EXPECT_EQ(WriteCompileDatabase(cache, "/home/u/my proj", "[2]"), folder);

    // A link where the file goes is replaced, and what it named is left alone.
    const std::string outside = dir.Write("outside.json", "keep");
    fs::remove(folder + "/compile_commands.json");
    fs::create_symlink(outside, folder + "/compile_commands.json");
    EXPECT_EQ(WriteCompileDatabase(cache, "/home/u/my proj", "[3]"), folder);
    EXPECT_EQ(test::ReadFileBytes(outside), "keep");
    EXPECT_FALSE(fs::is_symlink(folder + "/compile_commands.json"));

    // A link in place of one of the folders: nothing is written through it.
    fs::create_directories(dir.path() / "elsewhere");
    fs::create_directories(dir.path() / "cache2");
    fs::create_symlink(dir.path() / "elsewhere", dir.path() / "cache2/tarnel");
    EXPECT_EQ(WriteCompileDatabase(dir / "cache2/tarnel", "/p", "[]"), "");
    EXPECT_TRUE(fs::is_empty(dir.path() / "elsewhere"));
}

TEST(CompileDatabaseTest, CacheRootFromTheEnvironment) {
    EXPECT_EQ(CacheRoot("/xdg", "/home/u"), "/xdg/tarnel");
    EXPECT_EQ(CacheRoot("relative", "/home/u"), "/home/u/.cache/tarnel");
    EXPECT_EQ(CacheRoot(nullptr, nullptr), "");
}

} // namespace
} // namespace tn
