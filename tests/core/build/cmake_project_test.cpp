// The CMake project's folders, its configure decision and its argument vectors, and the guess
// of a new project's preset from its build files.
#include "core/build/build_plan.h"
#include "core/build/cmake_project.h"
#include "core/resources/string_ids.h"
#include "core/settings/project_detection.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tn::test {
namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

TEST(CMakeProject, ArgumentVectorsKeepEveryNameWhole) {
    CMakeProject project{"/p/my (1) app", "/p/my (1) app/build", "Ninja", "Debug"};
    EXPECT_EQ(ConfigureArguments(project),
              (Words{"cmake", "-S", "/p/my (1) app", "-B", "/p/my (1) app/build", "-G", "Ninja",
                     "-DCMAKE_BUILD_TYPE=Debug", "-DCMAKE_EXPORT_COMPILE_COMMANDS=ON"}));
    EXPECT_EQ(BuildArguments(project, "", {}),
              (Words{"cmake", "--build", "/p/my (1) app/build", "--parallel"}));
    EXPECT_EQ(BuildArguments(project, "app", {"-v"}),
              (Words{"cmake", "--build", "/p/my (1) app/build", "--parallel", "--target", "app",
                     "-v"}));
    EXPECT_EQ(TestArguments(project), (Words{"ctest", "--test-dir", "/p/my (1) app/build"}));
    EXPECT_EQ(DebugArguments({"gdb", "--args"}, "/b/app", {"x y"}),
              (Words{"gdb", "--args", "/b/app", "x y"}));
    EXPECT_EQ(BuildFolderOf("/p", ""), "/p/build");
    EXPECT_EQ(BuildFolderOf("/p", "out/../cmake-build"), "/p/cmake-build");
    EXPECT_EQ(BuildFolderOf("/p", "/elsewhere/b"), "/elsewhere/b");
}

TEST(CMakeProject, ConfigureWhenNotConfiguredOrListsNewer) {
    TempDir dir;
    CMakeProject project{dir.path().string(), dir / "build", "Ninja", "Debug"};
    EXPECT_EQ(CheckConfigure(project), ConfigureNeed::noListsFile);
    dir.Write("CMakeLists.txt", "project(x C)\n");
    EXPECT_EQ(CheckConfigure(project), ConfigureNeed::notConfigured);
    fs::create_directories(dir.path() / "build");
    EXPECT_EQ(CheckConfigure(project), ConfigureNeed::notConfigured);
    dir.Write("build/CMakeCache.txt", "");
    const auto now = fs::last_write_time(dir / "build/CMakeCache.txt");
    fs::last_write_time(dir / "CMakeLists.txt", now - std::chrono::seconds(10));
    EXPECT_EQ(CheckConfigure(project), ConfigureNeed::upToDate);
    fs::last_write_time(dir / "CMakeLists.txt", now + std::chrono::seconds(10));
    EXPECT_EQ(CheckConfigure(project), ConfigureNeed::listsNewer);
    // A configure that changed no value leaves the cache alone and writes its check file.
    fs::create_directories(dir.path() / "build/CMakeFiles");
    dir.Write("build/CMakeFiles/cmake.check_cache", "");
    fs::last_write_time(dir / "build/CMakeFiles/cmake.check_cache", now + std::chrono::seconds(20));
    EXPECT_EQ(CheckConfigure(project), ConfigureNeed::upToDate);

    fs::remove_all(dir.path() / "build");
    dir.Write("build", "a file where the folder should be");
    EXPECT_EQ(CheckConfigure(project), ConfigureNeed::buildFolderFile);
}

std::string NoPrograms(std::string_view) {
    return {};
}
std::string NoNinja(std::string_view name) {
    return name == "ninja" ? std::string() : "/usr/bin/" + std::string(name);
}
std::string AllPrograms(std::string_view name) {
    return "/usr/bin/" + std::string(name);
}

TEST(CMakeProject, MissingToolNamesItsPackage) {
    auto cmake = FindMissingTool("Ninja", NoPrograms);
    ASSERT_TRUE(cmake);
    EXPECT_EQ(cmake->package, "cmake");
    auto ninja = FindMissingTool("Ninja", NoNinja);
    ASSERT_TRUE(ninja);
    EXPECT_EQ(ninja->program, "ninja");
    EXPECT_EQ(ninja->package, "ninja-build");
    EXPECT_FALSE(FindMissingTool("Unix Makefiles", NoNinja));
    EXPECT_FALSE(FindMissingTool("Ninja", AllPrograms));
}

TEST(ProjectDetection, LanguagesOfTheProjectCall) {
    struct Case {
        const char* text;
        bool cpp;
    } cases[] = {
        {"project(demo C)", false},
        {"cmake_minimum_required(VERSION 3.16)\nproject(demo LANGUAGES C)", false},
        {"project(demo VERSION 1.2 LANGUAGES C ASM)", false},
        {"PROJECT(demo CXX)", true},
        {"project(demo C CXX)", true},
        {"project(demo)", true},
        {"project(demo VERSION 2.0)", true},
        {"# project(old CXX)\nproject(demo C)", false},
        {"set(x 1)", true},
        {"my_project(demo C)\nproject(real CXX)", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMakeListsUseCpp(c.text), c.cpp) << c.text;
}

TEST(ProjectDetection, PresetOfANewFolder) {
    TempDir dir;
    EXPECT_FALSE(GuessProjectPreset(dir.path().string()));
    dir.Write("Makefile", "all:\n");
    EXPECT_EQ(GuessProjectPreset(dir.path().string()), "GNU C");
    dir.Write("CMakeLists.txt", "project(x C)\n");
    EXPECT_EQ(GuessProjectPreset(dir.path().string()), "CMake C");
    dir.Write("CMakeLists.txt", "project(x CXX)\n");
    EXPECT_EQ(GuessProjectPreset(dir.path().string()), "CMake C++");
}

} // namespace
} // namespace tn::test

namespace tn::test {
namespace {

// The settings of a CMake project in a folder, as the plans read them.
class FakeSettings final : public IProjectSettings {
public:
    explicit FakeSettings(std::string folder) : folder_(std::move(folder)) {}
    std::string CompilerValue(unsigned keyId) const override {
        return keyId == str::kOptBuildRelease ? "Release" : "";
    }
    std::string ProjectValue(unsigned) const override { return {}; }
    bool DebugBuild() const override { return false; }
    int PresetSection() const override { return 9; }
    std::string ProjectFolder() const override { return folder_; }

private:
    std::string folder_;
};

std::string Everywhere(std::string_view name) {
    return "/usr/bin/" + std::string(name);
}

TEST(BuildPlan, ConfigureFirstOnlyWhenTheFolderNeedsIt) {
    TempDir dir;
    FakeSettings settings(dir.path().string());
    EXPECT_EQ(PlanCMakeBuild(settings, "", Everywhere).problem, PlanProblem::noListsFile);
    dir.Write("CMakeLists.txt", "project(x C)\n");
    CommandPlan fresh = PlanCMakeBuild(settings, "app", Everywhere);
    ASSERT_EQ(fresh.steps.size(), 2u);
    EXPECT_EQ(fresh.steps[0].arguments[1], "-S");
    EXPECT_EQ(fresh.steps[1].namesFolder, dir / "build"); // ninja's names are the build's
    EXPECT_EQ(fresh.steps[1].arguments.back(), "app");

    // Configured, but not by the program: once more, for the file API's reply.
    fs::create_directories(dir.path() / "build/.cmake/api/v1/reply");
    dir.Write("build/CMakeCache.txt", "");
    fs::last_write_time(dir / "CMakeLists.txt",
                        fs::last_write_time(dir / "build/CMakeCache.txt") - std::chrono::seconds(5));
    EXPECT_EQ(PlanCMakeBuild(settings, "", Everywhere).steps.size(), 2u);
    dir.Write("build/.cmake/api/v1/reply/index-1.json", "{}");
    CommandPlan upToDate = PlanCMakeBuild(settings, "", Everywhere);
    ASSERT_EQ(upToDate.steps.size(), 1u);
    EXPECT_EQ(upToDate.steps[0].arguments[1], "--build");

    CommandPlan missing = PlanCMakeBuild(settings, "", NoPrograms);
    EXPECT_EQ(missing.problem, PlanProblem::missingTool);
    EXPECT_EQ(missing.package, "cmake");
    EXPECT_TRUE(missing.steps.empty());
}

} // namespace
} // namespace tn::test
