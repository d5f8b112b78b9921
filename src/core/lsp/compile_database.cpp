// Finding and writing compile databases.
#include "core/lsp/compile_database.h"

#include "core/editor/command_words.h"
#include "core/editor/disk_state.h"
#include "core/files/safe_file_writer.h"
#include "core/files/wildcard.h"
#include "core/lsp/json_writer.h"
#include "core/project/project_settings.h"
#include "core/resources/string_ids.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace tn {

namespace {

namespace fs = std::filesystem;
using namespace str;

constexpr const char* kDatabaseName = "compile_commands.json";

// The patterns of the filter's first pair ("Source (*.c,*.h)|*.c;*.h|..."), split at ";".
std::vector<std::string> FilterPatterns(const std::string& filter) {
    std::vector<std::string> patterns;
    const std::size_t bar = filter.find('|');
    if (bar == std::string::npos)
        return patterns;
    const std::size_t end = filter.find('|', bar + 1);
    std::string list = filter.substr(bar + 1, end == std::string::npos ? end : end - bar - 1);
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t semicolon = list.find(';', start);
        if (semicolon == std::string::npos)
            semicolon = list.size();
        std::string pattern = list.substr(start, semicolon - start);
        if (!pattern.empty() && pattern != "*.*" && pattern != "*")
            patterns.push_back(std::move(pattern));
        start = semicolon + 1;
    }
    return patterns;
}

std::vector<std::string> SplitList(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void Append(std::vector<std::string>& to, std::vector<std::string> words) {
    to.insert(to.end(), std::make_move_iterator(words.begin()),
              std::make_move_iterator(words.end()));
}

// The project's own database may be a link (to the one in a build folder, as is common).
bool IsRegularFile(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool MatchesAny(const std::vector<std::string>& patterns, const std::string& name) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return MatchWildcard(pattern, name); });
}

// The folders (or links to folders) right inside `parent` whose names match one of the
// patterns; hidden names left out.
std::vector<fs::path> FoldersNamed(const fs::path& parent, const std::vector<std::string>& patterns) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator walk(parent, error); !error && walk != fs::directory_iterator();
         walk.increment(error)) {
        const std::string name = walk->path().filename().string();
        if (!name.empty() && name[0] != '.' && MatchesAny(patterns, name) &&
            walk->is_directory(error))
            folders.push_back(walk->path());
    }
    return folders;
}

// A folder of the cache that is ours: made when missing, a real folder (no link), owned by
// this user, and owner-only.
bool EnsurePrivateFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid())
        return false;
    return (status.st_mode & 0777) == 0700 || ::chmod(folder.c_str(), 0700) == 0;
}

// A name for the project's folder that is the same at every start: the project folder's last
// name, for people who look, and a hash of its whole path, so two projects never share one.
std::string ProjectFolderName(const std::string& projectDir) {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (char c : projectDir) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    std::string name;
    for (char c : fs::path(projectDir).filename().string())
        name += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') ? c : '_';
    if (name.size() > 40)
        name.resize(40);
    static constexpr char kHex[] = "0123456789abcdef";
    name += '-';
    for (int shift = 60; shift >= 0; shift -= 4)
        name += kHex[(hash >> shift) & 0xF];
    return name;
}

} // namespace

PresetFlags PresetFlagsOf(const IProjectSettings& settings) {
    PresetFlags flags;
    flags.compiler = SplitCommandLine(settings.CompilerValue(kOptCompiler));
    Append(flags.options, SplitCommandLine(settings.CompilerValue(kOptCompileArgs)));
    Append(flags.options, SplitCommandLine(settings.CompilerValue(
                              settings.DebugBuild() ? kOptCompileDebug : kOptCompileRelease)));
    flags.includeDirs = SplitList(settings.CompilerValue(kOptInclude), ';');
    flags.patterns = FilterPatterns(settings.CompilerValue(kOptFileFilter));
    if (flags.patterns.empty())
        flags.patterns = SplitCommandLine(settings.CompilerValue(kOptGrepFiles));
    return flags;
}

std::vector<std::string> FallbackFlags(const PresetFlags& flags) {
    std::vector<std::string> fallback;
    for (const std::string& option : flags.options)
        if (option != "-c")
            fallback.push_back(option);
    for (const std::string& folder : flags.includeDirs)
        fallback.push_back("-I" + folder);
    return fallback;
}

std::string FindCompileDatabase(const std::string& projectDir, const std::string& buildFolder) {
    if (projectDir.empty())
        return {};
    const fs::path project(projectDir);
    std::vector<fs::path> first = {project};
    if (!buildFolder.empty())
        first.push_back(fs::path(buildFolder));
    first.push_back(project / "build");
    for (const fs::path& folder : first)
        if (IsRegularFile(folder / kDatabaseName))
            return folder.lexically_normal().string();
    // Other build folders, by their common names: the newest database is the one in use.
    std::vector<fs::path> others = FoldersNamed(project, {"build-*", "cmake-build-*"});
    for (const fs::path& inside : {project / "out", project / "out" / "build"})
        for (fs::path& folder : FoldersNamed(inside, {"*"}))
            others.push_back(std::move(folder));
    std::sort(others.begin(), others.end());
    fs::path newest;
    std::int64_t newestTime = 0;
    for (const fs::path& folder : others) {
        const fs::path file = folder / kDatabaseName;
        if (!IsRegularFile(file))
            continue;
        const std::int64_t time = StampOf(file.string()).modifiedNs;
        if (newest.empty() || time > newestTime) {
            newest = folder;
            newestTime = time;
        }
    }
    return newest.empty() ? std::string() : newest.lexically_normal().string();
}

CompileFlagsSource CurrentFlagsSource(const std::string& projectDir,
                                      const std::string& buildFolder, const PresetFlags& flags) {
    CompileFlagsSource source;
    source.databaseFolder = FindCompileDatabase(projectDir, buildFolder);
    // Words are kept apart by a byte no option holds.
    constexpr char kApart = '\x1f';
    if (!source.databaseFolder.empty()) {
        const FileStamp file = StampOf((fs::path(source.databaseFolder) / kDatabaseName).string());
        source.stamp = "found" + std::string(1, kApart) + source.databaseFolder + kApart +
                       std::to_string(file.size) + kApart + std::to_string(file.modifiedNs) +
                       kApart + std::to_string(file.inode);
        return source;
    }
    source.stamp = projectDir.empty() ? "fallback" : "preset";
    for (const auto* words : {&flags.compiler, &flags.options, &flags.includeDirs, &flags.patterns}) {
        source.stamp += '\n';
        for (const std::string& word : *words)
            source.stamp.append(word).push_back(kApart);
    }
    return source;
}

std::vector<std::string> ProjectSourceFiles(const std::string& projectDir,
                                            const std::vector<std::string>& patterns,
                                            std::size_t limit) {
    std::vector<std::string> files;
    std::error_code error;
    fs::recursive_directory_iterator walk(projectDir, fs::directory_options::none, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::directory_entry& entry = *walk;
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink(error))
            continue;
        if (entry.is_directory(error)) {
            if (!name.empty() && name[0] == '.')
                walk.disable_recursion_pending();
            continue;
        }
        if (entry.is_regular_file(error) && MatchesAny(patterns, name)) {
            files.push_back(entry.path().string());
            if (files.size() >= limit)
                break;
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string CompileDatabaseJson(const std::string& projectDir, const PresetFlags& flags,
                                const std::vector<std::string>& files) {
    CJsonWriter json;
    json.BeginArray();
    for (const std::string& file : files) {
        json.BeginObject().Member("directory", projectDir).Member("file", file);
        json.Key("arguments").BeginArray();
        for (const std::string& word : flags.compiler)
            json.String(word);
        for (const std::string& option : flags.options)
            json.String(option);
        for (const std::string& folder : flags.includeDirs)
            json.String("-I" + folder);
        json.String(file).EndArray().EndObject();
    }
    json.EndArray();
    return json.Take();
}

std::string CacheRoot(const char* xdgCacheHome, const char* home) {
    if (xdgCacheHome && xdgCacheHome[0] == '/')
        return (fs::path(xdgCacheHome) / "tarnel").string();
    if (home && home[0] == '/')
        return (fs::path(home) / ".cache" / "tarnel").string();
    return {};
}

std::string WriteCompileDatabase(const std::string& cacheRoot, const std::string& projectDir,
                                 const std::string& json) {
    if (cacheRoot.empty() || cacheRoot[0] != '/')
        return {};
    const fs::path root(cacheRoot);
    std::error_code error;
    // The folders above the program's own are the user's; only they may be made here.
    fs::create_directories(root.parent_path(), error);
    const fs::path folder = root / "compile-db" / ProjectFolderName(projectDir);
    for (const fs::path& level : {root, root / "compile-db", folder})
        if (!EnsurePrivateFolder(level))
            return {};
    const fs::path file = folder / kDatabaseName;
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        ::unlink(file.c_str()); // the link itself, inside our own folder; never what it names
    if (!WriteFileReplacing(file.string(), json))
        return {};
    ::chmod(file.c_str(), 0600);
    return folder.string();
}

} // namespace tn
