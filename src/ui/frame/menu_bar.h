// A menu bar built from its resource table: pop-up menus whose items carry their command ids.
#pragma once

#include "core/resources/menu_table.h"
#include "ui/shell/menu_items.h"

#include <QAction>
#include <QMenu>

#include <memory>
#include <string>
#include <vector>

namespace tn::ui {

class CMenuBar {
public:
    // Builds the pop-ups of `resource`; they belong to `parent` as Qt objects but are deleted
    // with this bar.
    CMenuBar(const MenuResource& resource, QWidget* parent);
    ~CMenuBar();
    CMenuBar(const CMenuBar&) = delete;
    CMenuBar& operator=(const CMenuBar&) = delete;

    unsigned Id() const { return id_; }
    int PopupCount() const { return static_cast<int>(popups_.size()); }
    QMenu* Popup(int index) const;
    // The pop-up's position, or -1.
    int IndexOf(const QMenu* popup) const;
    // The item of a command in any pop-up, or nullptr.
    QAction* FindItem(unsigned command) const;
    // The pop-up holding a command's item, or -1.
    int PopupOfItem(unsigned command) const;
    // The label of a command's item (empty when it has none); true when it exists.
    bool ItemText(unsigned command, std::string& text) const;
    bool SetItemText(unsigned command, const std::string& text);

private:
    unsigned id_;
    std::vector<QMenu*> popups_;
};

} // namespace tn::ui
