// Planning the CMake project's commands.
#include "core/build/build_plan.h"

#include "core/build/cmake_file_api.h"
#include "core/build/compile_database.h"
#include "core/editor/command_words.h"
#include "core/resources/string_ids.h"

namespace tn {

namespace {

CommandPlan Problem(PlanProblem problem, std::string detail, std::string package = {}) {
    CommandPlan plan;
    plan.problem = problem;
    plan.detail = std::move(detail);
    plan.package = std::move(package);
    return plan;
}

// A reason the project's folders keep CMake from running, if any.
std::optional<CommandPlan> FolderProblem(const CMakeProject& project, ConfigureNeed need) {
    if (need == ConfigureNeed::buildFolderFile)
        return Problem(PlanProblem::buildFolderFile, project.buildFolder);
    if (need == ConfigureNeed::noListsFile)
        return Problem(PlanProblem::noListsFile, project.sourceFolder);
    return std::nullopt;
}

} // namespace

CMakeProject CMakeProjectOf(const IProjectSettings& settings) {
    CMakeProject project;
    project.sourceFolder = settings.ProjectFolder();
    project.buildFolder =
        BuildFolderOf(project.sourceFolder, settings.ProjectValue(str::kKeyBuildDir));
    project.generator = settings.ProjectValue(str::kKeyGenerator);
    if (project.generator.empty())
        project.generator = kDefaultGenerator;
    project.buildType = settings.CompilerValue(settings.DebugBuild() ? str::kOptBuildDebug
                                                                     : str::kOptBuildRelease);
    return project;
}

CommandPlan PlanCMakeBuild(const IProjectSettings& settings, std::string_view target,
                           ProgramFinder find) {
    const CMakeProject project = CMakeProjectOf(settings);
    const ConfigureNeed need = CheckConfigure(project);
    if (std::optional<CommandPlan> problem = FolderProblem(project, need))
        return *problem;
    if (std::optional<MissingTool> missing = FindMissingTool(project.generator, find))
        return Problem(PlanProblem::missingTool, missing->program, missing->package);
    CommandPlan plan;
    // A folder configured without the file API's query (outside the program) is configured
    // once more, so that Build Target and Debug learn its targets.
    if (need != ConfigureNeed::upToDate || !HasCodemodelReply(project.buildFolder))
        plan.steps.push_back(
            {ConfigureArguments(project), project.sourceFolder, project.sourceFolder});
    // cmake --build runs the build tool in the build folder: its names are relative to it.
    plan.steps.push_back({BuildArguments(project, target,
                                         SplitCommandLine(settings.CompilerValue(str::kOptBuildArgs))),
                          project.sourceFolder, project.buildFolder});
    return plan;
}

CommandPlan PlanCMakeTest(const IProjectSettings& settings, ProgramFinder find) {
    const CMakeProject project = CMakeProjectOf(settings);
    if (find("ctest").empty())
        return Problem(PlanProblem::missingTool, "ctest", "cmake");
    CommandPlan plan;
    plan.steps.push_back({TestArguments(project), project.sourceFolder, project.sourceFolder});
    return plan;
}

CommandPlan PlanCMakeCompile(const IProjectSettings& settings, const std::string& file) {
    const CMakeProject project = CMakeProjectOf(settings);
    std::optional<CompileEntry> entry =
        FindCompileEntry(project.buildFolder + "/compile_commands.json", file);
    if (!entry)
        return Problem(PlanProblem::noCompileEntry, file);
    CommandPlan plan;
    plan.steps.push_back({entry->arguments, entry->directory, entry->directory});
    return plan;
}

} // namespace tn
