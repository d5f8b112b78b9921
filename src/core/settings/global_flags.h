// The global flags word, its check boxes in Global Settings, the dialog's validation, and the
// open options it gives new windows.
#pragma once

#include <cstdint>
#include <span>

namespace tn {

enum GlobalFlag : std::uint32_t {
    kFlagStatusBarHidden = 0x001,
    kFlagClockHidden = 0x002,
    kFlagToolBarHidden = 0x004,
    kFlagNoHorizontalScroll = 0x008,
    kFlagNoVerticalScroll = 0x010,
    kFlagAutoSave = 0x020,
    kFlagBackups = 0x040,
    kFlagSpaceDelimitsWords = 0x080,
    kFlagVisibleAlerts = 0x100,
    kFlagNoProjects = 0x200,
    kFlagMaintainIndent = 0x400,
    kFlagBlockIndent = 0x800,
};

inline constexpr std::uint32_t kDefaultFlags = kFlagMaintainIndent | kFlagNoHorizontalScroll;

// Block indentation needs maintained indentation: a word with 0x800 also gets 0x400.
std::uint32_t NormaliseFlags(std::uint32_t flags);

// One check box of the Global Settings dialog (controls 263 to 274) and the bit it shows.
struct FlagCheckBox {
    int controlId;
    std::uint32_t bit;
    bool checkedWhenSet; // false: the box is checked while the bit is clear
};

std::span<const FlagCheckBox> FlagCheckBoxes();

// The state a check box shows for the flags; false for a control that shows no flag.
bool IsFlagBoxChecked(std::uint32_t flags, int controlId);
// The flags with the box's bit set from its state; unchanged for a control that shows no flag.
std::uint32_t SetFlagFromBox(std::uint32_t flags, int controlId, bool checked);

// The open options (the low six bits of a document window's flags word) of a new window:
// read-only and hexadecimal view as asked, the scroll bars the flags do not hide, and the
// indentation modes the flags give new windows.
unsigned DefaultOpenOptions(std::uint32_t flags, bool readOnly, bool hexView);

// The validation of Apply: 0 when both are acceptable, otherwise the id of the message
// (104 for a tab size below 2, checked first; 105 for an indent size below 2).
unsigned ValidateSpacing(int tabSize, int indentSize);

} // namespace tn
