// The compile flags the server sees: a project's own compile_commands.json, or one written
// from the project's compiler preset into a cache folder of the program's own.
#pragma once

#include <string>
#include <vector>

namespace tn {

class IProjectSettings;

// The flags of the current preset and build mode.
struct PresetFlags {
    std::vector<std::string> compiler;     // the compiler and the words that come with it
    std::vector<std::string> options;      // compile options of the preset and the build mode
    std::vector<std::string> includeDirs;  // the Include folders, in order
    std::vector<std::string> patterns;     // the source file patterns of the preset's filter
};

PresetFlags PresetFlagsOf(const IProjectSettings& settings);

// The flags for a file no database names (and for every file without a project): the
// preset's options and include folders, without "-c" and without the compiler.
std::vector<std::string> FallbackFlags(const PresetFlags& flags);

// The folder holding the project's own compile_commands.json, looked for in order: the
// project folder itself, `buildFolder` (the build folder the project's settings name; empty
// for none), its "build" folder, then the folders named "build-*" or "cmake-build-*" and
// those inside "out" and "out/build", of which the one with the newest database wins. A
// database counts only when it is (or links to) a regular file. Empty when there is none.
std::string FindCompileDatabase(const std::string& projectDir, const std::string& buildFolder = {});

// What the server reads for a project's flags, and a stamp that differs whenever what it
// reads would: the database found (its folder, size and time) or, when one is written for the
// project, the preset's flags that go into it.
struct CompileFlagsSource {
    std::string databaseFolder; // the project's own database; empty when one is written
    std::string stamp;
};
CompileFlagsSource CurrentFlagsSource(const std::string& projectDir,
                                      const std::string& buildFolder, const PresetFlags& flags);

// The files of the project that match the patterns, searched through its folders (hidden
// folders and symbolic links left out), at most `limit` of them, sorted.
std::vector<std::string> ProjectSourceFiles(const std::string& projectDir,
                                            const std::vector<std::string>& patterns,
                                            std::size_t limit = 20000);

// The database text: one entry per file with its "arguments" array (never a command string
// for a shell to split) and the project folder as "directory".
std::string CompileDatabaseJson(const std::string& projectDir, const PresetFlags& flags,
                                const std::vector<std::string>& files);

// The program's cache folder: $XDG_CACHE_HOME/tarnel when that variable is an absolute path,
// else $HOME/.cache/tarnel; empty when neither gives one.
std::string CacheRoot(const char* xdgCacheHome, const char* home);

// Writes the database of a project into a folder of its own under `cacheRoot` and returns
// that folder (for the server's --compile-commands-dir); empty when it cannot be written.
// The folders are made owner-only; a symbolic link where one of them or the file should be is
// never followed: a link in place of a folder refuses the write, and a link in place of the
// file is replaced by the file.
std::string WriteCompileDatabase(const std::string& cacheRoot, const std::string& projectDir,
                                 const std::string& json);

} // namespace tn
