// The menu bars and the context pop-up menu as data, from which the frame builds its menus.
#pragma once

#include <span>

namespace tn {

// Resource ids: bar 3 while no document window exists, bar 4 while any does, and menu 5 whose
// first pop-up is offered by a right click in a document.
inline constexpr unsigned kNoDocumentMenuId = 3;
inline constexpr unsigned kDocumentMenuId = 4;
inline constexpr unsigned kEditPopupMenuId = 5;

// Positions of pop-ups the frame addresses by index.
inline constexpr int kNoDocumentProjectPopup = 2;
inline constexpr int kDocumentProjectPopup = 4;
inline constexpr int kNoDocumentWindowListPopup = 3; // Tools
inline constexpr int kDocumentCodePopup = 6;
inline constexpr int kDocumentWindowListPopup = 7; // Window
inline constexpr int kDocumentHelpPopup = 8;

// One item of a pop-up: its command and its label. A separator has command 0 and an empty
// label. A label may end in a TAB followed by the key text of the command's binding.
struct MenuItem {
    unsigned command;
    const char* text;

    constexpr bool IsSeparator() const { return command == 0; }
};

struct MenuPopup {
    const char* title;
    std::span<const MenuItem> items;
};

struct MenuResource {
    unsigned id;
    std::span<const MenuPopup> popups;
};

// Menus 3, 4 and 5 in this order.
std::span<const MenuResource> MenuResources();

// The menu with that resource id, or nullptr.
const MenuResource* FindMenuResource(unsigned id);

} // namespace tn
