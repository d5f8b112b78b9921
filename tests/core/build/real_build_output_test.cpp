// Real output of gcc, clang, make -j and cmake with ninja, run in temporary folders, read by
// the parser: every message resolves to the file it is about.
#include "core/build/build_output_parser.h"
#include "core/build/cmake_file_api.h"
#include "core/build/cmake_project.h"
#include "core/build/compile_database.h"
#include "support/build_projects.h"
#include "support/temp_dir.h"
#include "support/tool_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tn::test {
namespace {

void Parse(CBuildMessages& messages, const std::string& folder, const std::string& output) {
    CBuildOutputParser parser(messages);
    parser.StartCommand(folder);
    std::size_t line = 0;
    for (const std::string& text : Lines(output))
        parser.AddLine(text, line++);
}

TEST(RealBuildOutput, IncludeChainOfGccAndClang) {
    for (const char* compiler : {"gcc", "clang"}) {
        if (!HaveTool(compiler))
            GTEST_SKIP() << compiler << " is not installed";
        TempDir dir;
        WriteCMakeProject(dir.path().string(), true);
        ToolOutput out = RunTool({compiler, "-fdiagnostics-color=always", "-Ilib", "-c",
                                  "main.c", "-o", "main.o"},
                                 dir.path().string());
        ASSERT_NE(out.status, 0) << out.text;
        CBuildMessages messages;
        Parse(messages, dir.path().string(), out.text);
        const BuildMessage* error = messages.Next();
        ASSERT_NE(error, nullptr) << out.text;
        EXPECT_EQ(error->file, dir / "lib/util.h") << compiler;
        EXPECT_EQ(error->line, kHeaderErrorLine);
        EXPECT_EQ(error->column, kHeaderErrorColumn) << compiler;
        EXPECT_EQ(error->kind, MessageKind::error);
        EXPECT_NE(error->text.find("expected"), std::string::npos) << error->text;
        // The chain names the including line of main.c.
        bool included = false;
        for (const BuildMessage& message : messages.All())
            included = included || (message.kind == MessageKind::note &&
                                    message.file == dir / "main.c" && message.line == 2);
        EXPECT_TRUE(included) << compiler << ":\n" << out.text;
    }
}

// The folder a "#error in_<name>" or "#error same_<folder>" message must resolve to.
std::string ExpectedFile(const TempDir& dir, const std::string& text) {
    for (const char* name : {"one", "two"})
        if (text == std::string("#error in_") + name)
            return dir / (std::string("alpha/") + name + ".c");
    for (const char* name : {"three", "four"})
        if (text == std::string("#error in_") + name)
            return dir / (std::string("beta/") + name + ".c");
    if (text == "#error same_alpha")
        return dir / "alpha/same.c";
    if (text == "#error same_beta")
        return dir / "beta/same.c";
    return "?";
}

TEST(RealBuildOutput, RecursiveMakeInParallelWithAndWithoutOutputSync) {
    if (!HaveTool("make") || !HaveTool("gcc"))
        GTEST_SKIP() << "make or gcc is not installed";
    for (bool sync : {false, true}) {
        TempDir dir;
        WriteRecursiveMakeProject(dir.path().string());
        std::vector<std::string> command{"make", "-j8", "-k"};
        if (sync)
            command.push_back("--output-sync=target");
        ToolOutput out = RunTool(command, dir.path().string());
        ASSERT_NE(out.status, 0);
        CBuildMessages messages;
        Parse(messages, dir.path().string(), out.text);
        std::size_t errors = 0;
        for (const BuildMessage& message : messages.All()) {
            if (message.kind != MessageKind::error || message.text.rfind("#error", 0) != 0)
                continue;
            ++errors;
            // Without output sync a name in both folders cannot be told apart: only the
            // names of one folder must resolve exactly.
            if (!sync && message.text.rfind("#error same_", 0) == 0) {
                EXPECT_EQ(std::filesystem::path(message.file).filename(), "same.c");
                continue;
            }
            EXPECT_EQ(message.file, ExpectedFile(dir, message.text))
                << (sync ? "synced" : "interleaved") << "\n"
                << out.text;
            EXPECT_EQ(message.line, 3);
        }
        EXPECT_EQ(errors, 6u) << out.text;
    }
}

class RealCMakeTest : public ::testing::Test {
protected:
    RealCMakeTest() {
        folder_ = dir_ / "my project (copy)";
        project_ = {folder_, folder_ + "/build", "Ninja", "Debug"};
    }
    void SetUp() override {
        if (!HaveTool("cmake") || !HaveTool("ninja") || !HaveTool("gcc"))
            GTEST_SKIP() << "cmake, ninja or gcc is not installed";
    }
    ToolOutput Run(const std::vector<std::string>& arguments, const std::string& folder) {
        return RunTool(arguments, folder);
    }
    TempDir dir_;
    std::string folder_;
    CMakeProject project_;
};

TEST_F(RealCMakeTest, ConfigureBuildFixAndTest) {
    WriteCMakeProject(folder_, true);
    EXPECT_EQ(CheckConfigure(project_), ConfigureNeed::notConfigured);
    ASSERT_TRUE(WriteCodemodelQuery(project_.buildFolder));
    ToolOutput configured = Run(ConfigureArguments(project_), folder_);
    ASSERT_EQ(configured.status, 0) << configured.text;
    EXPECT_EQ(CheckConfigure(project_), ConfigureNeed::upToDate);

    ToolOutput built = Run(BuildArguments(project_, "", {}), project_.buildFolder);
    ASSERT_NE(built.status, 0);
    CBuildMessages messages;
    Parse(messages, project_.buildFolder, built.text);
    const BuildMessage* error = messages.Next();
    ASSERT_NE(error, nullptr) << built.text;
    EXPECT_EQ(error->file, folder_ + "/lib/util.h");
    EXPECT_EQ(error->line, kHeaderErrorLine);
    EXPECT_EQ(error->column, kHeaderErrorColumn);

    std::vector<CMakeTarget> targets = ReadCodemodelTargets(project_.buildFolder);
    const CMakeTarget* app = FindExecutable(targets, "");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->name, "app");
    EXPECT_EQ(app->artifact, project_.buildFolder + "/app");

    auto entry = FindCompileEntry(project_.buildFolder + "/compile_commands.json",
                                  folder_ + "/main.c");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->directory, project_.buildFolder);
    ASSERT_FALSE(entry->arguments.empty());
    EXPECT_NE(std::find(entry->arguments.begin(), entry->arguments.end(), "-c"),
              entry->arguments.end());

    WriteCMakeProject(folder_, false);
    ToolOutput fixed = Run(BuildArguments(project_, "", {}), project_.buildFolder);
    ASSERT_EQ(fixed.status, 0) << fixed.text;
    EXPECT_TRUE(std::filesystem::exists(app->artifact));
    ToolOutput tested = Run(TestArguments(project_), folder_);
    EXPECT_EQ(tested.status, 0) << tested.text;
    EXPECT_NE(tested.text.find("100% tests passed"), std::string::npos) << tested.text;
}

TEST_F(RealCMakeTest, ListsThatDoNotConfigureLeadToTheirError) {
    WriteCMakeProject(folder_, false);
    std::filesystem::path lists = std::filesystem::path(folder_) / "CMakeLists.txt";
    std::ofstream(lists, std::ios::app) << "add_executable(broken no_such_file.c)\n";
    ToolOutput configured = Run(ConfigureArguments(project_), folder_);
    ASSERT_NE(configured.status, 0);
    CBuildMessages messages;
    Parse(messages, folder_, configured.text);
    const BuildMessage* error = messages.Next();
    ASSERT_NE(error, nullptr) << configured.text;
    EXPECT_EQ(error->file, lists.string());
    EXPECT_EQ(error->line, 8);
    EXPECT_EQ(error->kind, MessageKind::error);
}

} // namespace
} // namespace tn::test
