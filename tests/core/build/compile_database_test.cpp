// The compile database's entry of a file, and the file API's reply read back, with the
// malformed files a broken or foreign build folder may hold.
#include "core/build/cmake_file_api.h"
#include "core/build/compile_database.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tn::test {
namespace {

using Words = std::vector<std::string>;

TEST(CompileDatabase, EntryByFullPathInEitherForm) {
    TempDir dir;
    const std::string database = dir.Write(
        "compile_commands.json",
        R"([{"directory": "/p/build", "command": "/usr/bin/cc -I\"/p/a b\" -c ../src/m.c",
             "file": "../src/m.c"},
            {"directory": "/p/build", "arguments": ["g++", "-c", "/p/x y.cpp"],
             "file": "/p/x y.cpp"},
            {"directory": 3, "file": "/p/bad.c", "command": "cc"},
            "not an object"])");
    auto first = FindCompileEntry(database, "/p/src/m.c");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->directory, "/p/build");
    EXPECT_EQ(first->arguments, (Words{"/usr/bin/cc", "-I/p/a b", "-c", "../src/m.c"}));
    auto second = FindCompileEntry(database, "/p/./x y.cpp");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->arguments, (Words{"g++", "-c", "/p/x y.cpp"}));
    EXPECT_FALSE(FindCompileEntry(database, "/p/other.c"));
}

TEST(CompileDatabase, MalformedFilesGiveNoEntry) {
    TempDir dir;
    const char* texts[] = {
        "", "{", "{\"directory\": \"/p\"}", "[{\"directory\": \"/p\", \"file\": \"m.c\"}]",
        "[{\"directory\": \"/p\", \"file\": \"m.c\", \"arguments\": [1, 2]}]",
    };
    for (const char* text : texts) {
        const std::string database = dir.Write("compile_commands.json", text);
        EXPECT_FALSE(FindCompileEntry(database, "/p/m.c")) << text;
    }
    EXPECT_FALSE(FindCompileEntry(dir / "missing.json", "/p/m.c"));
    std::filesystem::create_directories(dir.path() / "folder.json");
    EXPECT_FALSE(FindCompileEntry(dir / "folder.json", "/p/m.c"));
}

class FileApiTest : public ::testing::Test {
protected:
    FileApiTest() { std::filesystem::create_directories(dir_.path() / ".cmake/api/v1/reply"); }
    void Reply(const std::string& name, const std::string& text) {
        dir_.Write(".cmake/api/v1/reply/" + name, text);
    }
    TempDir dir_;
};

TEST_F(FileApiTest, TargetsOfTheNewestIndex) {
    Reply("index-2020-01-01T00-00-00-0000.json",
          R"({"reply": {"codemodel-v2": {"jsonFile": "old.json"}}})");
    Reply("index-2021-01-01T00-00-00-0000.json",
          R"({"reply": {"codemodel-v2": {"jsonFile": "model.json"}}})");
    Reply("model.json", R"({"configurations": [{"targets": [
        {"name": "app", "jsonFile": "t-app.json"},
        {"name": "util", "jsonFile": "t-util.json"},
        {"name": "escape", "jsonFile": "../../../../secret.json"},
        {"name": 7, "jsonFile": "t-app.json"},
        {"name": "broken", "jsonFile": "t-broken.json"}]}]})");
    Reply("t-app.json", R"({"type": "EXECUTABLE", "artifacts": [{"path": "bin/app"}]})");
    Reply("t-util.json", R"({"type": "STATIC_LIBRARY", "artifacts": [{"path": "libutil.a"}]})");
    Reply("t-broken.json", R"({"type": ["not", "a", "string"], "artifacts": {}})");
    // A file outside the reply folder that the escaping name would reach.
    dir_.Write("secret.json", R"({"type": "EXECUTABLE", "artifacts": [{"path": "x"}]})");
    std::vector<CMakeTarget> targets = ReadCodemodelTargets(dir_.path().string());
    ASSERT_EQ(targets.size(), 4u);
    EXPECT_EQ(targets[0].name, "app");
    EXPECT_EQ(targets[0].type, "EXECUTABLE");
    EXPECT_EQ(targets[0].artifact, dir_ / "bin/app");
    EXPECT_EQ(targets[1].type, "STATIC_LIBRARY");
    EXPECT_EQ(targets[2].name, "escape");
    EXPECT_EQ(targets[2].type, ""); // its file outside the reply folder is never read
    EXPECT_EQ(targets[3].type, "");
    EXPECT_EQ(FindExecutable(targets, "")->name, "app");
    EXPECT_EQ(FindExecutable(targets, "util"), nullptr);
}

TEST_F(FileApiTest, NoReplyOrABrokenOneGivesNoTargets) {
    EXPECT_TRUE(ReadCodemodelTargets(dir_.path().string()).empty());
    Reply("index-1.json", "{ not json");
    EXPECT_TRUE(ReadCodemodelTargets(dir_.path().string()).empty());
    Reply("index-2.json", R"({"reply": {"codemodel-v2": {"jsonFile": "m.json"}}})");
    Reply("m.json", R"({"configurations": "none"})");
    EXPECT_TRUE(ReadCodemodelTargets(dir_.path().string()).empty());
    EXPECT_TRUE(ReadCodemodelTargets(dir_ / "no such folder").empty());
}

TEST_F(FileApiTest, QueryFileIsWritten) {
    ASSERT_TRUE(WriteCodemodelQuery(dir_ / "b"));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir_ / "b/.cmake/api/v1/query/codemodel-v2"));
    dir_.Write("file", "");
    EXPECT_FALSE(WriteCodemodelQuery(dir_ / "file"));
}

} // namespace
} // namespace tn::test
