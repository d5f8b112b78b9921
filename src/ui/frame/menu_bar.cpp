// Menu bars built from their resource tables.
#include "ui/frame/menu_bar.h"

namespace tn::ui {

CMenuBar::CMenuBar(const MenuResource& resource, QWidget* parent) : id_(resource.id) {
    for (const MenuPopup& source : resource.popups) {
        auto* popup = new QMenu(QString::fromUtf8(source.title), parent);
        popup->setObjectName(QString::fromUtf8(source.title).remove('&'));
        for (const MenuItem& item : source.items) {
            QAction* action = item.IsSeparator() ? popup->addSeparator()
                                                 : popup->addAction(QString::fromUtf8(item.text));
            if (!item.IsSeparator())
                action->setData(item.command);
        }
        popups_.push_back(popup);
    }
}

CMenuBar::~CMenuBar() {
    for (QMenu* popup : popups_)
        delete popup;
}

QMenu* CMenuBar::Popup(int index) const {
    if (index < 0 || index >= PopupCount())
        return nullptr;
    return popups_[static_cast<std::size_t>(index)];
}

int CMenuBar::IndexOf(const QMenu* popup) const {
    for (int i = 0; i < PopupCount(); ++i)
        if (popups_[static_cast<std::size_t>(i)] == popup)
            return i;
    return -1;
}

QAction* CMenuBar::FindItem(unsigned command) const {
    for (QMenu* popup : popups_)
        if (QAction* action = FindMenuItem(popup, command))
            return action;
    return nullptr;
}

int CMenuBar::PopupOfItem(unsigned command) const {
    for (int i = 0; i < PopupCount(); ++i)
        if (FindMenuItem(popups_[static_cast<std::size_t>(i)], command))
            return i;
    return -1;
}

bool CMenuBar::ItemText(unsigned command, std::string& text) const {
    QAction* action = FindItem(command);
    if (!action)
        return false;
    text = action->text().toStdString();
    return true;
}

bool CMenuBar::SetItemText(unsigned command, const std::string& text) {
    QAction* action = FindItem(command);
    if (!action)
        return false;
    action->setText(QString::fromStdString(text));
    return true;
}

} // namespace tn::ui
