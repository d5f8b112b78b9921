// The items of the program's menus: each carries its command id, by which it is found,
// enabled, greyed or checked.
#pragma once

#include <QAction>
#include <QMenu>

namespace tn::ui {

// The command id an item carries; 0 for separators without one and pop-up titles.
unsigned ItemCommand(const QAction* action);
// The first item of `menu` with that command, or nullptr.
QAction* FindMenuItem(const QMenu* menu, unsigned command);
// Enable, grey or check the item of a command when the menu has one.
void EnableMenuItem(const QMenu* menu, unsigned command, bool enable);
void CheckMenuItem(const QMenu* menu, unsigned command, bool check);

} // namespace tn::ui
