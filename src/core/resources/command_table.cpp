// The command-name, key-name and shipped accelerator tables, binding texts and stored
// bindings.
#include "core/resources/command_table.h"

#include "core/resources/virtual_keys.h"

#include <algorithm>
#include <charconv>

namespace tn {
namespace {

constexpr CommandEntry kCommands[] = {
    // File
    {1001, "File:New"},
    {1002, "File:Open"},
    {1003, "File:Manage"},
    {1004, "File:Save"},
    {1005, "File:SaveAs"},
    {1006, "File:SaveAll"},
    {1007, "File:Print"},
    {1008, "File:PrintSetup"},
    {1009, "File:Exit"},
    // Edit
    {2003, "Edit:Cut"},
    {2005, "Edit:CutAppend"},
    {2004, "Edit:Copy"},
    {2006, "Edit:CopyAppend"},
    {2007, "Edit:Paste"},
    {2008, "Edit:Merge"},
    {2009, "Edit:Upper"},
    {2010, "Edit:Lower"},
    {2011, "Edit:ShiftLeft"},
    {2012, "Edit:ShiftRight"},
    {2013, "Edit:Transpose"},
    {2014, "Edit:MoveBackEnd"},
    {2015, "Edit:SelBackEnd"},
    {2016, "Edit:MoveBackStart"},
    {2017, "Edit:SelBackStart"},
    {2018, "Edit:MoveFwdEnd"},
    {2019, "Edit:SelFwdEnd"},
    {2020, "Edit:MoveFwdStart"},
    {2021, "Edit:SelFwdStart"},
    // Search
    {3001, "Search:Find"},
    {3002, "Search:FindNext"},
    {3003, "Search:FindPrev"},
    {3004, "Search:Replace"},
    {3005, "Search:ReplaceNext"},
    {3006, "Search:Mark"},
    {3007, "Search:GotoMark"},
    {3008, "Search:GotoLine"},
    {3009, "Search:MatchBrace"},
    {3010, "Search:Grep"},
    // Settings
    {4000, "Set:Insert"},
    {4001, "Set:Align"},
    {4002, "Set:Indent"},
    {4003, "Set:ReadOnly"},
    {4004, "Set:Clean"},
    {4005, "Set:ShowHScroll"},
    {4006, "Set:ShowVScroll"},
    {4007, "Set:Font"},
    {4008, "Set:Global"},
    // Project
    {5002, "Project:Compile"},
    {5004, "Project:Link"},
    {5005, "Project:Build"},
    {5006, "Project:BuildTarget"},
    {5007, "Project:Debug"},
    {5008, "Project:Test"},
    {5009, "Project:ViewLog"},
    {5000, "Project:Select"},
    {5001, "Project:Configure"},
    // Tools
    {6000, "Tool:Compare"},
    {6001, "Tool:ExtractStrings"},
    {6002, "Tool:SysMetrics"},
    {6003, "Tool:DialogEdit"},
    {6004, "Tool:ImageEdit"},
    {6005, "Tool:Calculator"},
    {6006, "Tool:Run"},
    {6007, "Tool:Record"},
    {6008, "Tool:Macro"},
    // Window
    {7000, "Window:TileVert"},
    {7001, "Window:TileHorz"},
    {7002, "Window:Cascade"},
    {7003, "Window:Arrange"},
    {7004, "Window:CloseAll"},
    {7005, "Window:Selector"},
    // Help
    {8001, "Help:Contents"},
    {8002, "Help:Search"},
    {8003, "Help:Context"},
    {8004, "Help:SDK"},
    {8005, "Help:Environment"},
    {8006, "Help:FileStats"},
    {8007, "Help:About"},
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

constexpr std::uint16_t Key(unsigned code) {
    return static_cast<std::uint16_t>(code);
}

constexpr AccelEntry kShipped[] = {
    {kVC, 'N', 1001},
    {kVC, 'O', 1002},
    {kV, Key(vk::F(4)), 1003},
    {kVC, 'S', 1004},
    {kV, Key(vk::F(12)), 1005},
    {kVCS, 'S', 1006},
    {kVS, Key(vk::F(12)), 1007},
    {kVC, 'Z', 2001},
    {kVC, 'X', 2003},
    {kVC, 'C', 2004},
    {kVCS, 'X', 2005},
    {kVCS, 'C', 2006},
    {kVC, 'V', 2007},
    {kVC, 'U', 2009},
    {kVC, 'L', 2010},
    {kVS, Key(vk::kTab), 2011},
    {kVC, Key(vk::kTab), 2012},
    {kVC, 'T', 2013},
    {kVC, 'A', 2014},
    {kVCS, 'A', 2015},
    {kVC, 'B', 2016},
    {kVCS, 'B', 2017},
    {kVC, 'E', 2018},
    {kVCS, 'E', 2019},
    {kVC, 'F', 2020},
    {kVCS, 'F', 2021},
    {kV, Key(vk::F(5)), 3001},
    {kVC, Key(vk::F(5)), 3002},
    {kVS, Key(vk::F(5)), 3003},
    {kV, Key(vk::F(8)), 3004},
    {kVC, Key(vk::F(8)), 3005},
    {kVC, 'G', 3008},
    {kV, Key(vk::F(9)), 3009},
    {kVCS, Key(vk::F(5)), 3010},
    {kV, Key(vk::kInsert), 4000},
    {kV, Key(vk::F(2)), 5005},
    {kVC, Key(vk::F(2)), 5006},
    {kV, Key(vk::F(11)), 7005},
    {kV, Key(vk::F(1)), 8003},
    {kVS, Key(vk::F(1)), 8004},
    {kVC, Key(vk::F(1)), 8005},
    {kVCS, Key(vk::F(1)), 8006},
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
    unsigned bits = 0;
    auto [afterFlags, flagsError] = std::from_chars(p, end, bits);
    if (flagsError != std::errc() || bits > 0xFF)
        return false;
    key = static_cast<std::uint16_t>(code);
    flags = static_cast<std::uint8_t>(bits);
    return true;
}

} // namespace tn
