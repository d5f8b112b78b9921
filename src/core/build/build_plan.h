// What a project command of a CMake project runs: the steps (configure when the build folder
// needs it, then the build; the tests; one file's compile from the compile database), each an
// argument vector with the folder it runs in, or the reason it cannot run.
#pragma once

#include "core/build/cmake_project.h"
#include "core/project/project_settings.h"

#include <string>
#include <string_view>
#include <vector>

namespace tn {

struct CommandStep {
    std::vector<std::string> arguments;
    std::string folder;      // where the tool runs
    std::string namesFolder; // what the names in its output are relative to
};

enum class PlanProblem {
    none,
    buildFolderFile, // detail: the build folder
    noListsFile,     // detail: the project folder
    missingTool,     // detail: the program; package: its package
    noCompileEntry,  // detail: the file
};

struct CommandPlan {
    std::vector<CommandStep> steps;
    PlanProblem problem = PlanProblem::none;
    std::string detail;
    std::string package;
};

using ProgramFinder = std::string (*)(std::string_view);

// The project's CMake view from its settings: the folder, BuildDir and Generator (defaults
// "build" and "Ninja"), the build type by Debug Build.
CMakeProject CMakeProjectOf(const IProjectSettings& settings);

// Build and Build Target: configure first when the build folder is not configured,
// CMakeLists.txt is newer than its cache, or the folder has no reply of the file API; then
// cmake --build (BuildArgs added).
CommandPlan PlanCMakeBuild(const IProjectSettings& settings, std::string_view target,
                           ProgramFinder find);
// Test: ctest --test-dir <build> in the project folder.
CommandPlan PlanCMakeTest(const IProjectSettings& settings, ProgramFinder find);
// Compile: the file's own entry of <build>/compile_commands.json, run in its directory.
CommandPlan PlanCMakeCompile(const IProjectSettings& settings, const std::string& file);

} // namespace tn
