// Compile flags: the project's own database, or one written from the preset into the cache,
// owner-only and never through a link.
#include "core/lsp/compile_database.h"
#include "core/lsp/json_reader.h"
#include "core/project/project_settings.h"
#include "core/resources/string_ids.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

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
