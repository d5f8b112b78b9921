// Texts of the project: key names of the Project section and the compiler preset options,
// with the built-in defaults of the four presets that have them.
#include "core/resources/string_parts.h"

#include <array>
#include <cstddef>

namespace tn {
namespace {

// One preset option: its key name (id 310 + row) and its defaults for Microsoft C, Microsoft
// C++, Zortech C and Zortech C++. A default of one blank stands for the empty value, so that
// a stored empty value can be told from a missing string.
struct PresetOption {
    const char* key;
    const char* defaults[4];
};

constexpr const char* kEmpty = " ";
constexpr const char* kCFilter =
    "Source (*.c,*.h)|*.c;*.h|Resources (*.def,*.dlg,*.rc)|*.def;*.dlg;*.rc|All Files (*.*)|*.*|";
constexpr const char* kCppFilter = "Source (*.cpp,*.h)|*.cpp;*.h|Resources (*.def,*.dlg,*.rc)|"
                                   "*.def;*.dlg;*.rc|All Files (*.*)|*.*|";

constexpr const char* kMsCompileArgs = "/c /G3d /W3 /D_NTWIN /D_WINDOWS /DWINVER=0x030a";
constexpr const char* kMsLinkArgs = "-subsystem:windows -entry:WinMainCRTStartup";
constexpr const char* kMsLinkLibs = "libc.lib ntdll.lib kernel32.lib user32.lib gdi32.lib";
constexpr const char* kZtDebug = "-s -o+none -g -D_DEBUG";

constexpr unsigned kFirstOptionId = 310;
constexpr std::size_t kOptionCount = 28;

constexpr PresetOption kOptions[kOptionCount] = {
    {"Compiler",
     {"cl386.exe /nologo /D_X86_=1", "cl386.exe /nologo /D_X86_=1", "ztc.com", "ztc.com"}},
    {"CompileArgs", {kMsCompileArgs, kMsCompileArgs, "-c -mM -2 -W3 -a1", "-c -mM -2 -W3 -a1"}},
    {"CompileRelease", {"/Oa /Gs", "/Oa /Gs", "-o+time", "-o+time"}},
    {"CompileDebug", {"/Zd /Od /D_DEBUG", "/Zd /Od /D_DEBUG", kZtDebug, kZtDebug}},
    {"Linker", {"link32.exe", "link32.exe", "blink.exe", "blink.exe"}},
    {"LinkArgs", {kMsLinkArgs, kMsLinkArgs, "/NOI /NOD", "/NOI /NOD"}},
    {"LinkRelease", {kEmpty, kEmpty, kEmpty, kEmpty}},
    {"LinkDebug", {"-debug:partial", "-debug:partial", "/CO", "/CO"}},
    {"LinkObjects", {kEmpty, kEmpty, kEmpty, kEmpty}},
    {"LinkListFile", {kEmpty, kEmpty, "NUL.MAP", "NUL.MAP"}},
    {"LinkLibs", {kMsLinkLibs, kMsLinkLibs, "libw+zwm", "libw+zwm"}},
    {"LinkLibsRelease", {kEmpty, "nafxcw.lib", kEmpty, kEmpty}},
    {"LinkLibsDebug", {kEmpty, "nafxcwd.lib", kEmpty, kEmpty}},
    {"LinkDefsFile", {kEmpty, kEmpty, "NUL.DEF", "NUL.DEF"}},
    {"Builder", {"nmake.exe -x -", "nmake.exe -x -", "make.exe", "make.exe"}},
    {"BuildArgs", {kEmpty, kEmpty, kEmpty, kEmpty}},
    {"BuildRelease", {"DEBUG=0", "DEBUG=0", "DEBUG=0", "DEBUG=0"}},
    {"BuildDebug", {"DEBUG=1", "DEBUG=1", "DEBUG=1", "DEBUG=1"}},
    {"RC", {"rc.exe", "rc.exe", "zrc.com", "zrc.com"}},
    {"RCArgs", {kEmpty, kEmpty, "-R", "-R"}},
    {"RCRelease", {kEmpty, kEmpty, kEmpty, kEmpty}},
    {"RCDebug", {"/d_DEBUG", "/d_DEBUG", "-D_DEBUG", "-D_DEBUG"}},
    {"Debugger", {"windbg.exe", "windbg.exe", "zdbw.exe", "zdbw.exe"}},
    {"FileFilter", {kCFilter, kCppFilter, kCFilter, kCppFilter}},
    {"GrepFiles", {"*.c *.h *.rc", "*.cpp *.h *.rc", "*.c *.h *.rc", "*.cpp *.h *.rc"}},
    {"Include", {kEmpty, kEmpty, kEmpty, kEmpty}},
    {"HelpSDK", {"$api32wh.hlp", "$api32wh.hlp", "$win31wh.hlp", "$win31wh.hlp"}},
    {"HelpEnv", {"$msc.hlp", "$msc.hlp", "upshot", "upshot"}},
};

// Key names of the Project section.
constexpr StringEntry kProjectKeys[] = {
    {302, "Project"}, {303, "Environment"}, {304, "Target"}, {305, "TestArgs"}, {306, "DebugBuild"},
};

constexpr std::size_t kProjectKeyCount = std::size(kProjectKeys);
constexpr std::size_t kPresetCount = 4;

// The default of option K for the preset with index p (0 to 3) has the id K + 28 * (p + 1),
// so each preset owns a block of 28 ids directly after the key names.
constexpr auto BuildProjectStrings() {
    std::array<StringEntry, kProjectKeyCount + kOptionCount*(kPresetCount + 1)> table{};
    std::size_t n = 0;
    for (const StringEntry& key : kProjectKeys)
        table[n++] = key;
    for (std::size_t row = 0; row < kOptionCount; ++row)
        table[n++] = {kFirstOptionId + static_cast<unsigned>(row), kOptions[row].key};
    for (std::size_t preset = 0; preset < kPresetCount; ++preset)
        for (std::size_t row = 0; row < kOptionCount; ++row)
            table[n++] = {kFirstOptionId + static_cast<unsigned>(kOptionCount * (preset + 1) + row),
                          kOptions[row].defaults[preset]};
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
