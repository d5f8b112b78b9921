// Section indices of the settings store and the key names the application core uses.
#pragma once

namespace tn {

// Indices into the store's section list (strings 300 and 301 split at "|").
enum SettingsSection : int {
    kSectionSettings = 0,
    kSectionSession = 1,
    kSectionProject = 2,
    kSectionKeyBindings = 3,
    kSectionFirstPreset = 4, // GNU C
    kSectionOther = 8,       // the preset without defaults
    kSectionCMakeC = 9,      // the CMake presets: the project is built by CMake
    kSectionCMakeCpp = 10,
    kSectionMacros = 11,     // the named keyboard macros
    kSectionCount = 12,
};

inline constexpr int kPresetCount = 7;

inline constexpr bool IsCMakeSection(int section) {
    return section == kSectionCMakeC || section == kSectionCMakeCpp;
}
inline constexpr int kRecentCount = 6;
inline constexpr const char* kMacrosSectionName = "Macros";

// Keys of Settings.
inline constexpr const char* kKeySaveSettings = "SaveSettings";
inline constexpr const char* kKeyWindow = "Window";
// The help window's place and size, in the form of Window.
inline constexpr const char* kKeyHelpWindow = "HelpWindow";
inline constexpr const char* kKeySaveWindows = "SaveWindows";
inline constexpr const char* kKeyFlags = "Flags";
inline constexpr const char* kKeyArrange = "Arrange";
inline constexpr const char* kKeyTabSize = "TabSize";
inline constexpr const char* kKeyShiftWidth = "ShiftWidth";
inline constexpr const char* kKeyScreenFont = "ScreenFont";
inline constexpr const char* kKeyPrinterFont = "PrinterFont";
inline constexpr const char* kKeyPageMargins = "PageMargins";
inline constexpr const char* kKeyPageHeader = "PageHeader";
inline constexpr const char* kKeyPageFooter = "PageFooter";
inline constexpr const char* kKeyDialogEditor = "DialogEditor";
inline constexpr const char* kKeyIconEditor = "IconEditor";
inline constexpr const char* kKeyCalculator = "Calculator";
// The view switches of file edit windows, radix 2, on when missing.
inline constexpr const char* kKeySyntaxColouring = "SyntaxColouring";
inline constexpr const char* kKeyLineNumbers = "LineNumbers";
inline constexpr const char* kKeyFolding = "Folding";
inline constexpr const char* kKeyCodeIntelligence = "CodeIntelligence";
inline constexpr const char* kKeyClangdProgram = "ClangdProgram";

// Keys of Session: "File1" to "File6", "EditCount", "Edit01" on.
inline constexpr const char* kKeyEditCount = "EditCount";

} // namespace tn
