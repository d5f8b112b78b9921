// The flags word's check boxes, the Global Settings validation and the open options of new
// windows.
#include "core/settings/global_flags.h"

#include "core/editor/window_flags.h"
#include "core/resources/string_ids.h"

namespace tn {
namespace {

constexpr FlagCheckBox kBoxes[] = {
    {263, kFlagStatusBarHidden, false},  {264, kFlagToolBarHidden, false},
    {265, kFlagClockHidden, false},      {266, kFlagNoHorizontalScroll, false},
    {267, kFlagNoVerticalScroll, false}, {268, kFlagVisibleAlerts, true},
    {269, kFlagNoProjects, false},       {270, kFlagBackups, true},
    {271, kFlagAutoSave, false},         {272, kFlagSpaceDelimitsWords, true},
    {273, kFlagMaintainIndent, true},    {274, kFlagBlockIndent, true},
};

const FlagCheckBox* FindBox(int controlId) {
    for (const FlagCheckBox& box : kBoxes)
        if (box.controlId == controlId)
            return &box;
    return nullptr;
}

} // namespace

std::uint32_t NormaliseFlags(std::uint32_t flags) {
    return (flags & kFlagBlockIndent) ? flags | kFlagMaintainIndent : flags;
}

std::span<const FlagCheckBox> FlagCheckBoxes() {
    return kBoxes;
}

bool IsFlagBoxChecked(std::uint32_t flags, int controlId) {
    const FlagCheckBox* box = FindBox(controlId);
    return box && ((flags & box->bit) != 0) == box->checkedWhenSet;
}

std::uint32_t SetFlagFromBox(std::uint32_t flags, int controlId, bool checked) {
    const FlagCheckBox* box = FindBox(controlId);
    if (!box)
        return flags;
    bool set = checked == box->checkedWhenSet;
    return set ? flags | box->bit : flags & ~box->bit;
}

unsigned DefaultOpenOptions(std::uint32_t flags, bool readOnly, bool hexView) {
    unsigned options = 0;
    if (readOnly)
        options |= kWindowReadOnly;
    if (hexView)
        options |= kWindowHexView;
    if (!(flags & kFlagNoHorizontalScroll))
        options |= kWindowHScroll;
    if (!(flags & kFlagNoVerticalScroll))
        options |= kWindowVScroll;
    if (flags & (kFlagMaintainIndent | kFlagBlockIndent))
        options |= kWindowMaintainIndent;
    if (flags & kFlagBlockIndent)
        options |= kWindowBlockIndent;
    return options;
}

unsigned ValidateSpacing(int tabSize, int indentSize) {
    if (tabSize < 2)
        return str::kTabTooSmall;
    if (indentSize < 2)
        return str::kIndentTooSmall;
    return 0;
}

} // namespace tn
