// Guessing the preset of a new project folder.
#include "core/settings/project_detection.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace tn {

namespace {

// The beginning of a CMakeLists.txt is enough to find its project() call.
constexpr std::size_t kListsReadLimit = 64 * 1024;

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string Lowered(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The argument text of the first project( call, comments left out; none without one.
std::optional<std::string> ProjectArguments(const std::string& lower) {
    std::size_t at = 0;
    while ((at = lower.find("project", at)) != std::string::npos) {
        std::size_t lineStart = lower.rfind('\n', at);
        lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
        const bool commented = lower.find('#', lineStart) < at;
        const bool word = (at == 0 || !IsNameChar(lower[at - 1]));
        std::size_t open = lower.find_first_not_of(" \t", at + 7);
        if (!commented && word && open != std::string::npos && lower[open] == '(') {
            std::size_t close = lower.find(')', open);
            return lower.substr(open + 1, close == std::string::npos ? std::string::npos
                                                                     : close - open - 1);
        }
        at += 7;
    }
    return std::nullopt;
}

} // namespace

bool CMakeListsUseCpp(std::string_view listsText) {
    std::optional<std::string> arguments = ProjectArguments(Lowered(listsText));
    if (!arguments)
        return true;
    std::istringstream words(*arguments);
    std::string word;
    bool named = false; // the first word is the project's name
    bool anyLanguage = false;
    bool cpp = false;
    bool inOptions = false; // VERSION 1.2, DESCRIPTION "x"... carry a value
    while (words >> word) {
        if (!named) {
            named = true;
            continue;
        }
        if (word == "version" || word == "description" || word == "homepage_url") {
            inOptions = true;
            continue;
        }
        if (word == "languages") {
            inOptions = false;
            continue;
        }
        if (inOptions) {
            inOptions = false;
            continue;
        }
        if (word == "c" || word == "cxx" || word == "none" || word == "asm" || word == "cuda") {
            anyLanguage = true;
            cpp = cpp || word == "cxx" || word == "cuda";
        }
    }
    return !anyLanguage || cpp;
}

std::optional<std::string> GuessProjectPreset(const std::string& folder) {
    const std::string lists = folder + "/CMakeLists.txt";
    if (IsRegularFile(lists)) {
        std::ifstream in(lists, std::ios::binary);
        std::string text(kListsReadLimit, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in.gcount()));
        return CMakeListsUseCpp(text) ? "CMake C++" : "CMake C";
    }
    constexpr std::array<const char*, 3> kMakefiles{"GNUmakefile", "makefile", "Makefile"};
    for (const char* name : kMakefiles)
        if (IsRegularFile(folder + "/" + name))
            return "GNU C";
    return std::nullopt;
}

} // namespace tn
