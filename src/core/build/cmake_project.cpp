// The CMake project's commands and the configure decision.
#include "core/build/cmake_project.h"

#include "core/build/path_resolver.h"

#include <sys/stat.h>

namespace tn {

namespace {

struct Stamp {
    bool exists = false;
    bool directory = false;
    struct timespec modified {};
};

Stamp StampOf(const std::string& path) {
    struct stat info {};
    Stamp stamp;
    if (stat(path.c_str(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.directory = S_ISDIR(info.st_mode);
    stamp.modified = info.st_mtim;
    return stamp;
}

bool Newer(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

} // namespace

std::string BuildFolderOf(std::string_view projectFolder, std::string_view setting) {
    return JoinAndNormalise(projectFolder, setting.empty() ? kDefaultBuildFolder : setting);
}

ConfigureNeed CheckConfigure(const CMakeProject& project) {
    const Stamp lists = StampOf(project.sourceFolder + "/CMakeLists.txt");
    if (!lists.exists || lists.directory)
        return ConfigureNeed::noListsFile;
    const Stamp folder = StampOf(project.buildFolder);
    if (folder.exists && !folder.directory)
        return ConfigureNeed::buildFolderFile;
    const Stamp cache = StampOf(project.buildFolder + "/CMakeCache.txt");
    if (!cache.exists)
        return ConfigureNeed::notConfigured;
    // A configure that changes no value leaves the cache as it was, but always writes this
    // file beside it: the newer of the two is when the folder was last configured.
    const Stamp checked = StampOf(project.buildFolder + "/CMakeFiles/cmake.check_cache");
    const struct timespec configured =
        checked.exists && Newer(checked.modified, cache.modified) ? checked.modified
                                                                  : cache.modified;
    if (Newer(lists.modified, configured))
        return ConfigureNeed::listsNewer;
    return ConfigureNeed::upToDate;
}

std::vector<std::string> ConfigureArguments(const CMakeProject& project) {
    std::vector<std::string> arguments{"cmake", "-S", project.sourceFolder, "-B",
                                       project.buildFolder};
    if (!project.generator.empty()) {
        arguments.push_back("-G");
        arguments.push_back(project.generator);
    }
    if (!project.buildType.empty())
        arguments.push_back("-DCMAKE_BUILD_TYPE=" + project.buildType);
    arguments.push_back("-DCMAKE_EXPORT_COMPILE_COMMANDS=ON");
    return arguments;
}

std::vector<std::string> BuildArguments(const CMakeProject& project, std::string_view target,
                                        const std::vector<std::string>& extra) {
    std::vector<std::string> arguments{"cmake", "--build", project.buildFolder, "--parallel"};
    if (!target.empty()) {
        arguments.push_back("--target");
        arguments.emplace_back(target);
    }
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

std::vector<std::string> TestArguments(const CMakeProject& project) {
    return {"ctest", "--test-dir", project.buildFolder};
}

std::vector<std::string> DebugArguments(const std::vector<std::string>& debugger,
                                        const std::string& program,
                                        const std::vector<std::string>& arguments) {
    std::vector<std::string> line = debugger;
    line.push_back(program);
    line.insert(line.end(), arguments.begin(), arguments.end());
    return line;
}

std::optional<MissingTool> FindMissingTool(std::string_view generator,
                                           std::string (*find)(std::string_view)) {
    if (find("cmake").empty())
        return MissingTool{"cmake", "cmake"};
    if (generator == "Ninja" && find("ninja").empty())
        return MissingTool{"ninja", "ninja-build"};
    if (generator == "Unix Makefiles" && find("make").empty())
        return MissingTool{"make", "make"};
    return std::nullopt;
}

} // namespace tn
