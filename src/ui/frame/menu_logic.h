// The frame's menu rules that need no window: key texts in item labels, the recent-file
// items, pop-up numbering and the choice of menu help text.
#pragma once

#include "core/resources/command_ids.h"
#include <string>

namespace tn::ui {

// Command ids of the menus that the frame treats specially.
inline constexpr unsigned kFirstWindowListId = 0xFF00; // the document windows in the menu
inline constexpr unsigned kFirstSystemCommand = 0xF000;
inline constexpr unsigned kLastSystemCommand = 0xF130;

// Longest item label the frame reads back before changing its key text.
inline constexpr std::size_t kMaxItemText = 80;

// The label with `keyText` (which starts with a TAB, or is empty) in place of the part from
// its TAB on, or appended when it has no TAB. An empty key text removes the TAB and key.
std::string ReplaceKeyText(const std::string& label, const std::string& keyText);

// "&" + the digit k+1 + a blank + the name, where the name loses `currentDir` (with its
// trailing "/") when it starts with it.
std::string RecentFileLabel(int k, const std::string& name, const std::string& currentDir);

// A pop-up index of bar 3 in the numbering of bar 4 (File 0, Edit 1, Search 2, Settings 3,
// Project 4, Tools 5, Window 6, Help 7): 0->0, 1->2, 2->4, 3->5, 4->7; -1 out of range.
int NoDocumentPopupToDocumentIndex(int index);

// What highlighting a menu item shows: the string id of its help text, or 0 for none.
enum class MenuItemKind { popup, systemPopup, separator, command };
unsigned MenuHelpId(MenuItemKind kind, unsigned command);

} // namespace tn::ui
