// Texts of the project: key names of the Project section and the compiler preset options,
// with the built-in defaults of the presets that have them.
#include "core/resources/string_parts.h"

#include <array>
#include <cstddef>

namespace tn {
namespace {

// One preset option: its key name (id 310 + row) and its defaults for GNU C, GNU C++, Clang C,
// Clang C++, CMake C and CMake C++. A default of one blank stands for the empty value, so that
// a stored empty value can be told from a missing string.
struct PresetOption {
    const char* key;
    const char* defaults[6];
};

constexpr const char* kEmpty = " ";
constexpr const char* kCFilter = "Source (*.c,*.h)|*.c;*.h|All Files (*.*)|*.*|";
constexpr const char* kCppFilter = "Source (*.cpp,*.cc,*.cxx,*.h,*.hpp)|"
                                   "*.cpp;*.cc;*.cxx;*.h;*.hpp|All Files (*.*)|*.*|";
constexpr const char* kCGrep = "*.c *.h";
// A CMake project's own files are searched and opened beside its sources.
constexpr const char* kCMakeCFilter = "Source (*.c,*.h)|*.c;*.h|CMake (CMakeLists.txt,*.cmake)|"
                                      "CMakeLists.txt;*.cmake|All Files (*.*)|*.*|";
constexpr const char* kCMakeCppFilter = "Source (*.cpp,*.cc,*.cxx,*.h,*.hpp)|"
                                        "*.cpp;*.cc;*.cxx;*.h;*.hpp|CMake (CMakeLists.txt,*.cmake)|"
                                        "CMakeLists.txt;*.cmake|All Files (*.*)|*.*|";
constexpr const char* kCMakeCGrep = "*.c *.h CMakeLists.txt *.cmake";
constexpr const char* kCMakeCppGrep = "*.cpp *.cc *.cxx *.h *.hpp CMakeLists.txt *.cmake";
constexpr const char* kCppGrep = "*.cpp *.cc *.cxx *.h *.hpp";

constexpr const char* kCArgs = "-c -Wall -Wextra";
constexpr const char* kCppArgs = "-c -Wall -Wextra -std=c++20";
constexpr const char* kRelease = "-O2 -DNDEBUG";
constexpr const char* kDebug = "-g -O0 -D_DEBUG";
// gdb takes a second word as a core file; --args hands the program its test arguments.
constexpr const char* kDebugger = "gdb --args";
constexpr const char* kInclude = "/usr/local/include;/usr/include";
// The platform help is the system's manual, sections 2 and 3; the language help our own file.
constexpr const char* kManual = "$man:2,3";
constexpr const char* kLanguageHelp = "$keywords.hlp";

constexpr unsigned kFirstOptionId = 310;
constexpr std::size_t kOptionCount = 28;

constexpr PresetOption kOptions[kOptionCount] = {
    {"Compiler", {"gcc", "g++", "clang", "clang++", "gcc", "g++"}},
    {"CompileArgs", {kCArgs, kCppArgs, kCArgs, kCppArgs, kCArgs, kCppArgs}},
    {"CompileRelease", {kRelease, kRelease, kRelease, kRelease, kRelease, kRelease}},
    {"CompileDebug", {kDebug, kDebug, kDebug, kDebug, kDebug, kDebug}},
    {"Linker", {"gcc", "g++", "clang", "clang++", "gcc", "g++"}},
    {"LinkArgs", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"LinkRelease", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"LinkDebug", {"-g", "-g", "-g", "-g", "-g", "-g"}},
    {"LinkObjects", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"LinkListFile", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"LinkLibs", {"-lm", "-lm", "-lm", "-lm", "-lm", "-lm"}},
    {"LinkLibsRelease", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"LinkLibsDebug", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"LinkDefsFile", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"Builder", {"make", "make", "make", "make", "cmake", "cmake"}},
    {"BuildArgs", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"BuildRelease", {"DEBUG=0", "DEBUG=0", "DEBUG=0", "DEBUG=0", "Release", "Release"}},
    {"BuildDebug", {"DEBUG=1", "DEBUG=1", "DEBUG=1", "DEBUG=1", "Debug", "Debug"}},
    // This platform has no resource compiler.
    {"RC", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"RCArgs", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"RCRelease", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"RCDebug", {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty}},
    {"Debugger", {kDebugger, kDebugger, kDebugger, kDebugger, kDebugger, kDebugger}},
    {"FileFilter", {kCFilter, kCppFilter, kCFilter, kCppFilter, kCMakeCFilter, kCMakeCppFilter}},
    {"GrepFiles", {kCGrep, kCppGrep, kCGrep, kCppGrep, kCMakeCGrep, kCMakeCppGrep}},
    {"Include", {kInclude, kInclude, kInclude, kInclude, kInclude, kInclude}},
    {"HelpSDK", {kManual, kManual, kManual, kManual, kManual, kManual}},
    {"HelpEnv", {kLanguageHelp, kLanguageHelp, kLanguageHelp, kLanguageHelp, kLanguageHelp, kLanguageHelp}},
};

// Key names of the Project section.
constexpr StringEntry kProjectKeys[] = {
    {302, "Project"},    {303, "Environment"}, {304, "Target"},    {305, "TestArgs"},
    {306, "DebugBuild"}, {307, "BuildDir"},    {308, "Generator"},
};

constexpr std::size_t kProjectKeyCount = std::size(kProjectKeys);
constexpr std::size_t kPresetCount = 6;
constexpr std::size_t kFirstCMakePreset = 4;
constexpr unsigned kFirstCMakeDefault = 9900;

// The default of option K for the preset with index p (0 to 3) has the id K + 28 * (p + 1),
// so each of the first four presets owns a block of 28 ids directly after the key names; the
// ids after those are taken, so the CMake presets' blocks start at 9900.
constexpr unsigned DefaultId(std::size_t preset, std::size_t row) {
    if (preset >= kFirstCMakePreset)
        return kFirstCMakeDefault + static_cast<unsigned>(kOptionCount * (preset - kFirstCMakePreset) + row);
    return kFirstOptionId + static_cast<unsigned>(kOptionCount * (preset + 1) + row);
}

constexpr auto BuildProjectStrings() {
    std::array<StringEntry, kProjectKeyCount + kOptionCount*(kPresetCount + 1)> table{};
    std::size_t n = 0;
    for (const StringEntry& key : kProjectKeys)
        table[n++] = key;
    for (std::size_t row = 0; row < kOptionCount; ++row)
        table[n++] = {kFirstOptionId + static_cast<unsigned>(row), kOptions[row].key};
    for (std::size_t preset = 0; preset < kPresetCount; ++preset)
        for (std::size_t row = 0; row < kOptionCount; ++row)
            table[n++] = {DefaultId(preset, row), kOptions[row].defaults[preset]};
    return table;
}

constexpr auto kProjectStrings = BuildProjectStrings();

// Ids of the program's own for the project commands, 620 on.
const StringEntry kProjectMessages[] = {
    {620, "'%s' not allowed here"},
    {621, "Task completed successfully"},
    {622, "Task completed with errors"},
    {623, "Tarnel Project Command"},
};

} // namespace

std::span<const StringEntry> ProjectStrings() {
    return kProjectStrings;
}

std::span<const StringEntry> ProjectMessages() {
    return kProjectMessages;
}

} // namespace tn
