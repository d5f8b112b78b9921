// The items of the program's menus, found by the command ids they carry.
#include "ui/shell/menu_items.h"

namespace tn::ui {

unsigned ItemCommand(const QAction* action) {
    if (!action || action->menu())
        return 0;
    bool ok = false;
    unsigned id = action->data().toUInt(&ok);
    return ok ? id : 0;
}

QAction* FindMenuItem(const QMenu* menu, unsigned command) {
    if (!menu || command == 0)
        return nullptr;
    for (QAction* action : menu->actions())
        if (ItemCommand(action) == command)
            return action;
    return nullptr;
}

void EnableMenuItem(const QMenu* menu, unsigned command, bool enable) {
    if (QAction* action = FindMenuItem(menu, command))
        action->setEnabled(enable);
}

void CheckMenuItem(const QMenu* menu, unsigned command, bool check) {
    if (QAction* action = FindMenuItem(menu, command)) {
        action->setCheckable(true);
        action->setChecked(check);
    }
}

} // namespace tn::ui
