// The command-name, key-name and shipped accelerator tables, binding texts and stored
// bindings.
#include "core/resources/command_table.h"

#include "core/resources/command_ids.h"
#include "core/resources/virtual_keys.h"

#include <algorithm>
#include <charconv>

namespace tn {
namespace {

constexpr CommandEntry kCommands[] = {
    // File
    {kCmdNew, "File:New"},
    {kCmdOpen, "File:Open"},
    {kCmdManageFiles, "File:Manage"},
    {kCmdSave, "File:Save"},
    {kCmdSaveAs, "File:SaveAs"},
    {kCmdSaveAll, "File:SaveAll"},
    {kCmdPrint, "File:Print"},
    {kCmdPrintSetup, "File:PrintSetup"},
    {kCmdExit, "File:Exit"},
    // Edit
    {kCmdRedo, "Edit:Redo"},
    {kCmdCut, "Edit:Cut"},
    {kCmdCutAppend, "Edit:CutAppend"},
    {kCmdCopy, "Edit:Copy"},
    {kCmdCopyAppend, "Edit:CopyAppend"},
    {kCmdPaste, "Edit:Paste"},
    {kCmdPasteFile, "Edit:Merge"},
    {kCmdUpperCase, "Edit:Upper"},
    {kCmdLowerCase, "Edit:Lower"},
    {kCmdShiftLeft, "Edit:ShiftLeft"},
    {kCmdShiftRight, "Edit:ShiftRight"},
    {kCmdTranspose, "Edit:Transpose"},
    {kCmdMoveBackEnd, "Edit:MoveBackEnd"},
    {kCmdSelBackEnd, "Edit:SelBackEnd"},
    {kCmdMoveBackStart, "Edit:MoveBackStart"},
    {kCmdSelBackStart, "Edit:SelBackStart"},
    {kCmdMoveFwdEnd, "Edit:MoveFwdEnd"},
    {kCmdSelFwdEnd, "Edit:SelFwdEnd"},
    {kCmdMoveFwdStart, "Edit:MoveFwdStart"},
    {kCmdSelFwdStart, "Edit:SelFwdStart"},
    {kCmdAddNextOccurrence, "Edit:AddNext"},
    // Search
    {kCmdFind, "Search:Find"},
    {kCmdFindNext, "Search:FindNext"},
    {kCmdFindPrev, "Search:FindPrev"},
    {kCmdReplace, "Search:Replace"},
    {kCmdReplaceNext, "Search:ReplaceNext"},
    {kCmdMark, "Search:Mark"},
    {kCmdGotoMark, "Search:GotoMark"},
    {kCmdGotoLine, "Search:GotoLine"},
    {kCmdMatchBrace, "Search:MatchBrace"},
    {kCmdGlobalSearch, "Search:Grep"},
    {kCmdPrevMark, "Search:PrevMark"},
    {kCmdFoldBlock, "Search:Fold"},
    {kCmdFoldAll, "Search:FoldAll"},
    {kCmdUnfoldAll, "Search:UnfoldAll"},
    // Code intelligence
    {kCmdCodeComplete, "Code:Complete"},
    {kCmdSignatureHelp, "Code:Signature"},
    {kCmdGotoDefinition, "Code:Definition"},
    {kCmdGotoDeclaration, "Code:Declaration"},
    {kCmdNavigateBack, "Code:Back"},
    {kCmdNavigateForward, "Code:Forward"},
    {kCmdFindReferences, "Code:References"},
    {kCmdSwitchHeaderSource, "Code:SwitchHeader"},
    {kCmdGotoSymbol, "Code:Symbol"},
    {kCmdShowHover, "Code:Hover"},
    {kCmdRenameSymbol, "Code:Rename"},
    {kCmdShowProblems, "Code:Problems"},
    // Settings
    {kCmdInsert, "Set:Insert"},
    {kCmdAlign, "Set:Align"},
    {kCmdIndent, "Set:Indent"},
    {kCmdReadOnly, "Set:ReadOnly"},
    {kCmdClean, "Set:Clean"},
    {kCmdShowHScroll, "Set:ShowHScroll"},
    {kCmdShowVScroll, "Set:ShowVScroll"},
    {kCmdFont, "Set:Font"},
    {kCmdGlobalSettings, "Set:Global"},
    // Project
    {kCmdCompile, "Project:Compile"},
    {kCmdLink, "Project:Link"},
    {kCmdBuild, "Project:Build"},
    {kCmdBuildTarget, "Project:BuildTarget"},
    {kCmdDebug, "Project:Debug"},
    {kCmdTest, "Project:Test"},
    {kCmdViewLog, "Project:ViewLog"},
    {kCmdNextError, "Project:NextError"},
    {kCmdPrevError, "Project:PrevError"},
    {kCmdStopCommand, "Project:Stop"},
    {kCmdSelectProject, "Project:Select"},
    {kCmdConfigureProject, "Project:Configure"},
    // Tools
    {kCmdCompare, "Tool:Compare"},
    {kCmdExtractStrings, "Tool:ExtractStrings"},
    {kCmdSysMetrics, "Tool:SysMetrics"},
    {kCmdDialogEditor, "Tool:DialogEdit"},
    {kCmdImageEditor, "Tool:ImageEdit"},
    {kCmdCalculator, "Tool:Calculator"},
    {kCmdRun, "Tool:Run"},
    {kCmdRecord, "Tool:Record"},
    {kCmdMacro, "Tool:Macro"},
    // Window
    {kCmdTileVert, "Window:TileVert"},
    {kCmdTileHorz, "Window:TileHorz"},
    {kCmdCascade, "Window:Cascade"},
    {kCmdArrangeIcons, "Window:Arrange"},
    {kCmdCloseAll, "Window:CloseAll"},
    {kCmdSelector, "Window:Selector"},
    {kCmdNewWindow, "Window:NewWindow"},
    // Help
    {kCmdHelpContents, "Help:Contents"},
    {kCmdHelpSearch, "Help:Search"},
    {kCmdHelpContext, "Help:Context"},
    {kCmdHelpSdk, "Help:SDK"},
    {kCmdHelpEnvironment, "Help:Environment"},
    {kCmdFileStats, "Help:FileStats"},
    {kCmdAbout, "Help:About"},
};

constexpr KeyEntry kKeys[] = {
    {0x00, "Unassigned"},
    {0x41, "A"},
    {0x42, "B"},
    {0x43, "C"},
    {0x44, "D"},
    {0x45, "E"},
    {0x46, "F"},
    {0x47, "G"},
    {0x48, "H"},
    {0x49, "I"},
    {0x4A, "J"},
    {0x4B, "K"},
    {0x4C, "L"},
    {0x4D, "M"},
    {0x4E, "N"},
    {0x4F, "O"},
    {0x50, "P"},
    {0x51, "Q"},
    {0x52, "R"},
    {0x53, "S"},
    {0x54, "T"},
    {0x55, "U"},
    {0x56, "V"},
    {0x57, "W"},
    {0x58, "X"},
    {0x59, "Y"},
    {0x5A, "Z"},
    {0x30, "0"},
    {0x31, "1"},
    {0x32, "2"},
    {0x33, "3"},
    {0x34, "4"},
    {0x35, "5"},
    {0x36, "6"},
    {0x37, "7"},
    {0x38, "8"},
    {0x39, "9"},
    {0x60, "Num 0"},
    {0x61, "Num 1"},
    {0x62, "Num 2"},
    {0x63, "Num 3"},
    {0x64, "Num 4"},
    {0x65, "Num 5"},
    {0x66, "Num 6"},
    {0x67, "Num 7"},
    {0x68, "Num 8"},
    {0x69, "Num 9"},
    {0x70, "F1"},
    {0x71, "F2"},
    {0x72, "F3"},
    {0x73, "F4"},
    {0x74, "F5"},
    {0x75, "F6"},
    {0x76, "F7"},
    {0x77, "F8"},
    {0x78, "F9"},
    {0x79, "F10"},
    {0x7A, "F11"},
    {0x7B, "F12"},
    {0x7C, "F13"},
    {0x7D, "F14"},
    {0x7E, "F15"},
    {0x7F, "F16"},
    {0x80, "F17"},
    {0x81, "F18"},
    {0x82, "F19"},
    {0x83, "F20"},
    {0x84, "F21"},
    {0x85, "F22"},
    {0x86, "F23"},
    {0x87, "F24"},
    {vk::kBackspace, "Backspace"},
    {vk::kTab, "Tab"},
    {vk::kClear, "Clear"},
    {vk::kEnter, "Enter"},
    {vk::kShift, "Shift"},
    {vk::kControl, "Control"},
    {vk::kMenu, "Menu"},
    {vk::kPause, "Pause"},
    {vk::kCapital, "Capital"},
    {vk::kEscape, "Escape"},
    {vk::kSpace, "Space"},
    {vk::kPageUp, "Page Up"},
    {vk::kPageDown, "Page Down"},
    {vk::kEnd, "End"},
    {vk::kHome, "Home"},
    {vk::kLeft, "Left Arrow"},
    {vk::kUp, "Up Arrow"},
    {vk::kRight, "Right Arrow"},
    {vk::kDown, "Down Arrow"},
    {vk::kSelect, "Select"},
    {vk::kPrint, "Print"},
    {vk::kExecute, "Execute"},
    {vk::kPrintScreen, "Print Screen"},
    {vk::kInsert, "Insert"},
    {vk::kDelete, "Delete"},
    {vk::kHelp, "Help"},
    {vk::kMultiply, "Multiply"},
    {vk::kAdd, "Add"},
    {vk::kSeparator, "Separator"},
    {vk::kSubtract, "Subtract"},
    {vk::kDecimal, "Decimal"},
    {vk::kDivide, "Divide"},
    {vk::kNumLock, "Num Lock"},
    {vk::kScrollLock, "Scroll Lock"},
};

constexpr std::uint8_t kV = kAccelVirtualKey;
constexpr std::uint8_t kVC = kAccelVirtualKey | kAccelControl;
constexpr std::uint8_t kVS = kAccelVirtualKey | kAccelShift;
constexpr std::uint8_t kVCS = kAccelVirtualKey | kAccelControl | kAccelShift;
constexpr std::uint8_t kVA = kAccelVirtualKey | kAccelAlt;

constexpr std::uint16_t Key(unsigned code) {
    return static_cast<std::uint16_t>(code);
}

constexpr AccelEntry kShipped[] = {
    {kVC, 'N', kCmdNew},
    {kVC, 'O', kCmdOpen},
    {kV, Key(vk::F(4)), kCmdManageFiles},
    {kVC, 'S', kCmdSave},
    {kV, Key(vk::F(12)), kCmdSaveAs},
    {kVCS, 'S', kCmdSaveAll},
    {kVS, Key(vk::F(12)), kCmdPrint},
    {kVC, 'Z', kCmdUndo},
    {kVC, 'Y', kCmdRedo},
    {kVC, 'X', kCmdCut},
    {kVC, 'C', kCmdCopy},
    {kVCS, 'X', kCmdCutAppend},
    {kVCS, 'C', kCmdCopyAppend},
    {kVC, 'V', kCmdPaste},
    {kVC, 'U', kCmdUpperCase},
    {kVC, 'L', kCmdLowerCase},
    {kVS, Key(vk::kTab), kCmdShiftLeft},
    {kVC, Key(vk::kTab), kCmdShiftRight},
    {kVC, 'T', kCmdTranspose},
    {kVC, 'A', kCmdMoveBackEnd},
    {kVCS, 'A', kCmdSelBackEnd},
    {kVC, 'B', kCmdMoveBackStart},
    {kVCS, 'B', kCmdSelBackStart},
    {kVC, 'E', kCmdMoveFwdEnd},
    {kVCS, 'E', kCmdSelFwdEnd},
    {kVC, 'F', kCmdMoveFwdStart},
    {kVCS, 'F', kCmdSelFwdStart},
    {kVC, 'D', kCmdAddNextOccurrence},
    {kVCS, 'R', kCmdRecord},
    {kV, Key(vk::F(5)), kCmdFind},
    {kVC, Key(vk::F(5)), kCmdFindNext},
    {kVS, Key(vk::F(5)), kCmdFindPrev},
    {kV, Key(vk::F(8)), kCmdReplace},
    {kVC, Key(vk::F(8)), kCmdReplaceNext},
    {kVC, 'M', kCmdMark},
    {kVA, Key(vk::kDown), kCmdGotoMark},
    {kVA, Key(vk::kUp), kCmdPrevMark},
    {kVC, 'K', kCmdFoldBlock},
    {kVCS, 'K', kCmdFoldAll},
    {kVCS, 'J', kCmdUnfoldAll},
    {kVC, 'G', kCmdGotoLine},
    {kV, Key(vk::F(9)), kCmdMatchBrace},
    {kVCS, Key(vk::F(5)), kCmdGlobalSearch},
    {kVC, Key(vk::kSpace), kCmdCodeComplete},
    {kVCS, Key(vk::kSpace), kCmdSignatureHelp},
    {kV, Key(vk::F(3)), kCmdGotoDefinition},
    {kVC, Key(vk::F(3)), kCmdGotoDeclaration},
    {kVA, Key(vk::kLeft), kCmdNavigateBack},
    {kVA, Key(vk::kRight), kCmdNavigateForward},
    {kVS, Key(vk::F(3)), kCmdFindReferences},
    {kVCS, 'O', kCmdGotoSymbol},
    {kVCS, 'H', kCmdShowHover},
    {kVCS, Key(vk::F(3)), kCmdRenameSymbol},
    {kVCS, 'P', kCmdMacro},
    {kV, Key(vk::kInsert), kCmdInsert},
    {kV, Key(vk::F(2)), kCmdBuild},
    {kVC, Key(vk::F(2)), kCmdBuildTarget},
    {kVCS, Key(vk::F(2)), kCmdStopCommand},
    {kV, Key(vk::F(6)), kCmdNextError},
    {kVS, Key(vk::F(6)), kCmdPrevError},
    {kV, Key(vk::F(11)), kCmdSelector},
    {kV, Key(vk::F(1)), kCmdHelpContext},
    {kVS, Key(vk::F(1)), kCmdHelpSdk},
    {kVC, Key(vk::F(1)), kCmdHelpEnvironment},
    {kVCS, Key(vk::F(1)), kCmdFileStats},
};

// ASCII case folding only: command names are ASCII.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace


std::span<const CommandEntry> CommandTable() {
    return kCommands;
}

std::span<const KeyEntry> KeyNameTable() {
    return kKeys;
}

std::span<const AccelEntry> ShippedAccelerators() {
    return kShipped;
}

const char* CommandName(unsigned id) {
    for (const CommandEntry& entry : kCommands)
        if (entry.id == id)
            return entry.name;
    return nullptr;
}

unsigned CommandId(std::string_view name) {
    for (const CommandEntry& entry : kCommands)
        if (EqualsIgnoringCase(entry.name, name))
            return entry.id;
    return 0;
}

std::vector<BindableCommand> TableCommands() {
    std::vector<BindableCommand> commands;
    commands.reserve(std::size(kCommands));
    for (const CommandEntry& entry : kCommands)
        commands.push_back({entry.id, entry.name});
    return commands;
}

unsigned BindableCommandId(const std::vector<BindableCommand>& commands, std::string_view name) {
    for (const BindableCommand& command : commands)
        if (EqualsIgnoringCase(command.name, name))
            return command.id;
    return 0;
}

const char* KeyName(unsigned key) {
    for (const KeyEntry& entry : kKeys)
        if (entry.key == key)
            return entry.name;
    return nullptr;
}

std::optional<std::string> BindingText(unsigned key, unsigned flags) {
    if (key == 0)
        return std::string();
    const char* name = KeyName(key);
    if (name == nullptr || flags == 0)
        return std::nullopt;
    std::string text = "\t";
    if (flags & kAccelControl)
        text += "Ctrl+";
    if (flags & kAccelAlt)
        text += "Alt+";
    if (flags & kAccelShift)
        text += "Shift+";
    return text + name;
}

bool ParseBindingValue(std::string_view value, std::uint16_t& key, std::uint8_t& flags) {
    const char* p = value.data();
    const char* end = p + value.size();
    unsigned code = 0;
    auto [afterCode, codeError] = std::from_chars(p, end, code);
    if (codeError != std::errc() || code > 0xFFFF)
        return false;
    p = afterCode;
    while (p < end && (*p == ' ' || *p == '\t' || *p == ','))
        ++p;
    // A value without its flags part has none: "0" removes a binding as "0,0" does.
    unsigned bits = 0;
    if (p < end) {
        auto [afterFlags, flagsError] = std::from_chars(p, end, bits);
        if (flagsError != std::errc() || bits > 0xFF)
            return false;
    }
    key = static_cast<std::uint16_t>(code);
    flags = static_cast<std::uint8_t>(bits);
    return true;
}

} // namespace tn
