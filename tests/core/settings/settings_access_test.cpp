// The settings accessors, the compiler preset defaults and the global flags helpers.
#include "core/settings/app_settings.h"
#include "core/settings/compiler_presets.h"
#include "core/settings/global_flags.h"

#include "core/resources/string_ids.h"
#include "settings_fixture.h"

namespace tn {
namespace {

using test::ReadFileBytes;

class AccessTest : public test::SettingsTest {
protected:
    void LoadFile(const std::string& bytes) {
        settings_.iniPath = Write("main.ini", bytes);
        settings_.LoadSettings(true);
    }
    std::string Compiler(unsigned keyId) {
        std::string value = "stale";
        EXPECT_TRUE(settings_.GetCompilerValue(keyId, value));
        return value;
    }
    CAppSettings settings_;
};

TEST(CompilerPresets, DefaultIdsFollowTheBlockRule) {
    struct {
        unsigned keyId;
        int section;
        unsigned id;
    } cases[] = {{310, 4, 338}, {337, 4, 365}, {310, 5, 366}, {310, 6, 394}, {337, 7, 449},
                 {310, 8, 0},   {310, 3, 0},   {309, 4, 0},   {338, 4, 0},
                 {310, 9, 9900}, {337, 9, 9927}, {310, 10, 9928}, {337, 10, 9955},
                 {310, 11, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PresetDefaultId(c.keyId, c.section), c.id) << c.keyId << " in " << c.section;
}

TEST_F(AccessTest, CompilerValuesFallBackToThePresetDefaults) {
    LoadFile("[GNU C]\nCompiler=gcc-12\nLinkLibs=\n");
    struct Case {
        int section;
        unsigned keyId;
        const char* value;
    } cases[] = {
        {4, str::kOptCompiler, "gcc-12"}, // stored
        {4, str::kOptLinkLibs, ""},       // stored empty hides the default
        {4, str::kOptCompileArgs, "-c -Wall -Wextra"},
        {4, str::kOptLinkLibsRelease, ""}, // a single blank is empty
        {5, str::kOptLinkLibs, "-lm"},
        {5, str::kOptCompiler, "g++"},
        {6, str::kOptCompiler, "clang"},
        {7, str::kOptHelpEnv, "$keywords.hlp"},
        {7, str::kOptGrepFiles, "*.cpp *.cc *.cxx *.h *.hpp"},
        {6, str::kOptFileFilter, "Source (*.c,*.h)|*.c;*.h|All Files (*.*)|*.*|"},
        {8, str::kOptCompiler, ""}, // Other has no defaults
        {9, str::kOptBuilder, "cmake"},
        {9, str::kOptCompiler, "gcc"},
        {10, str::kOptCompiler, "g++"},
        {10, str::kOptBuildDebug, "Debug"},
        {10, str::kOptDebugger, "gdb --args"},
    };
    for (const Case& c : cases) {
        settings_.compilerSection = c.section;
        EXPECT_EQ(Compiler(c.keyId), c.value) << c.keyId << " in " << c.section;
    }
}

TEST_F(AccessTest, CompilerValuesSetAndRemoved) {
    std::string project = Path("p");
    std::filesystem::create_directory(project);
    Write("p/tarnel.ini", "[Clang C]\nRC=myrc\nLinker=mylink\n");
    settings_.projectDir = project;
    LoadFile("");
    settings_.compilerSection = 6;
    EXPECT_EQ(Compiler(str::kOptRC), "myrc");
    settings_.SetCompilerValue("Debugger", "lldb");
    settings_.SetCompilerValue(str::kOptBuilder, "");
    EXPECT_EQ(Compiler(str::kOptDebugger), "lldb");
    EXPECT_EQ(Compiler(str::kOptBuilder), "");
    settings_.RemoveCompilerValue(str::kOptBuilder, false);
    EXPECT_EQ(Compiler(str::kOptBuilder), "make");
    settings_.RemoveCompilerValue(str::kOptRC, true);
    EXPECT_EQ(Compiler(str::kOptRC), "");
    EXPECT_EQ(ReadFileBytes(project + "/tarnel.ini"), "[Clang C]\nLinker=mylink\n");
    settings_.compilerSection = 4;
    EXPECT_EQ(Compiler(str::kOptDebugger), "gdb --args") << "each preset has its own section";
}

TEST_F(AccessTest, ProjectValues) {
    std::string project = Path("p");
    std::filesystem::create_directory(project);
    std::string projectFile = Write("p/tarnel.ini", "[Project]\nTarget=app\nTestArgs=-v\n");
    settings_.projectDir = project;
    LoadFile("");
    std::string value;
    EXPECT_TRUE(settings_.GetProjectValue(str::kKeyTarget, value));
    EXPECT_EQ(value, "app");
    settings_.SetProjectValue(str::kKeyTarget, "tool");
    EXPECT_TRUE(settings_.GetProjectValue(str::kKeyTarget, value));
    EXPECT_EQ(value, "tool");
    settings_.RemoveProjectValue(str::kKeyTarget);
    EXPECT_FALSE(settings_.GetProjectValue(str::kKeyTarget, value));
    EXPECT_EQ(value, "");
    settings_.RemoveProjectValue(str::kKeyTestArgs, projectFile);
    EXPECT_EQ(ReadFileBytes(projectFile), "[Project]\nTarget=app\n");
    EXPECT_FALSE(settings_.GetProjectValue(99999, value)) << "an id without text names no key";
}

TEST_F(AccessTest, SettingsByNameOrIdAndEnumeration) {
    LoadFile("[Key Bindings]\nFile:Open=79,9\nEdit:Undo=90,9\n[Settings]\nPageHeader=&f\n");
    std::string value;
    EXPECT_TRUE(settings_.GetSetting(kSectionSettings, kKeyPageHeader, value));
    EXPECT_EQ(value, "&f");
    settings_.SetIntSetting(kSectionSettings, "Number", 0x408, 2);
    EXPECT_TRUE(settings_.GetSetting(kSectionSettings, std::string("Number"), value));
    EXPECT_EQ(value, "10000001000");
    settings_.SetSetting(kSectionProject, str::kKeyTarget, "x");
    EXPECT_TRUE(settings_.GetProjectValue(str::kKeyTarget, value));

    settings_.BeginSettingEnum(kSectionKeyBindings);
    std::string key;
    std::vector<std::string> keys;
    while (settings_.NextSetting(key, value))
        keys.push_back(key + "=" + value);
    EXPECT_EQ(keys, (std::vector<std::string>{"Edit:Undo=90,9", "File:Open=79,9"}));
    settings_.RemoveSettingSection(kSectionKeyBindings);
    settings_.BeginSettingEnum(kSectionKeyBindings);
    EXPECT_FALSE(settings_.NextSetting(key, value));
}

TEST_F(AccessTest, NoStoreMeansNoSettings) {
    CAppSettings settings; // before loading, or after saving
    std::string value = "stale";
    EXPECT_FALSE(settings.GetSetting(kSectionSettings, kKeyFlags, value));
    EXPECT_EQ(value, "");
    settings.SetSetting(kSectionSettings, kKeyFlags, "1");
    settings.SetIntSetting(kSectionSettings, kKeyFlags, 1, 2);
    settings.RemoveProjectValue(str::kKeyTarget, Path("x.ini"));
    settings.RemoveCompilerValue(str::kOptRC, true);
    settings.BeginSettingEnum(kSectionSettings);
    std::string key;
    EXPECT_FALSE(settings.NextSetting(key, value));
    EXPECT_TRUE(settings.GetCompilerValue(str::kOptBuilder, value));
    EXPECT_EQ(value, "make");
    test::FakeWindows windows;
    settings.SaveSession(windows, ui_.ui);
    settings.RestoreSession(windows, ui_.ui);
    settings.SaveSettings({});
    EXPECT_TRUE(windows.events.empty());
    EXPECT_FALSE(std::filesystem::exists(Path("x.ini")));
}

TEST(GlobalFlags, CheckBoxesShowTheirBits) {
    struct {
        int box;
        std::uint32_t bit;
        bool checkedWhenSet;
    } cases[] = {{263, 0x001, false}, {264, 0x004, false}, {265, 0x002, false}, {266, 0x008, false},
                 {267, 0x010, false}, {268, 0x100, true},  {269, 0x200, false}, {270, 0x040, true},
                 {271, 0x020, false}, {272, 0x080, true},  {273, 0x400, true},  {274, 0x800, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsFlagBoxChecked(c.bit, c.box), c.checkedWhenSet) << c.box;
        EXPECT_EQ(IsFlagBoxChecked(0, c.box), !c.checkedWhenSet) << c.box;
        EXPECT_EQ(SetFlagFromBox(0xFFF, c.box, !c.checkedWhenSet), 0xFFFu & ~c.bit) << c.box;
        EXPECT_EQ(SetFlagFromBox(0, c.box, c.checkedWhenSet), c.bit) << c.box;
    }
    EXPECT_EQ(FlagCheckBoxes().size(), 12u);
    EXPECT_FALSE(IsFlagBoxChecked(0xFFF, 262));
    EXPECT_EQ(SetFlagFromBox(0x408, 262, true), 0x408u);
    EXPECT_EQ(NormaliseFlags(0x800), 0xC00u);
    EXPECT_EQ(NormaliseFlags(0x008), 0x008u);
}

TEST(GlobalFlags, DefaultOpenOptionsOfNewWindows) {
    struct {
        const char* what;
        std::uint32_t flags;
        bool readOnly, hexView;
        unsigned options;
    } cases[] = {
        {"the default flags: no horizontal bar, indentation kept", 0x408, false, false, 0x018},
        {"both bars, no indentation", 0x000, false, false, 0x00C},
        {"both bars hidden", 0x018, false, false, 0x000},
        {"block indent alone also keeps indentation", 0x800, false, false, 0x03C},
        {"block indent with maintained indentation", 0xC00, false, false, 0x03C},
        {"read-only", 0x000, true, false, 0x00D},
        {"hexadecimal view", 0x000, false, true, 0x00E},
        {"both asked, no bars", 0x018, true, true, 0x003},
        {"the other flags change nothing", 0x3E7, false, false, 0x00C},
        {"every flag", 0xFFF, true, true, 0x033},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DefaultOpenOptions(c.flags, c.readOnly, c.hexView), c.options) << c.what;
}

TEST(GlobalFlags, SpacingValidation) {
    struct {
        int tab, indent;
        unsigned message;
    } cases[] = {{8, 4, 0},   {2, 2, 0},   {12, 99, 0}, {1, 4, 104},
                 {1, 1, 104}, {0, 4, 104}, {8, 1, 105}, {8, 0, 105}};
    for (const auto& c : cases)
        EXPECT_EQ(ValidateSpacing(c.tab, c.indent), c.message) << c.tab << "," << c.indent;
}

} // namespace
} // namespace tn
