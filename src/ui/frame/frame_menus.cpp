// The frame's menus: the two bars, enabling when a pop-up opens, the recent files, the window
// list, menu help, key texts and the loading of the key bindings.
#include "ui/frame/tn_frame.h"

#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/command_table.h"
#include "core/resources/key_bindings.h"
#include "core/settings/global_flags.h"
#include "core/settings/settings_keys.h"
#include "ui/app/tn_app.h"
#include "ui/document/tn_child.h"
#include "ui/frame/menu_logic.h"

#include <QMenuBar>

namespace tn::ui {

namespace {

constexpr int kMaxWindowListItems = 9;

} // namespace

CMenuBar* CTnFrame::MenuBarOf(unsigned id) const {
    if (id == kNoDocumentMenuId)
        return noDocMenu_.get();
    if (id == kDocumentMenuId)
        return docMenu_.get();
    return nullptr;
}

void CTnFrame::ConnectPopups(CMenuBar& bar) {
    for (int i = 0; i < bar.PopupCount(); ++i) {
        QMenu* popup = bar.Popup(i);
        connect(popup, &QMenu::aboutToShow, this, [this, popup] { InitMenuPopup(popup); });
        connect(popup, &QMenu::hovered, this, &CTnFrame::MenuSelect);
        connect(popup, &QMenu::aboutToHide, this, [this] {
            if (app_.statusBar.Exists())
                app_.statusBar.ClearMessage();
        });
        connect(popup, &QMenu::triggered, this, [this](QAction* action) {
            unsigned id = ItemCommand(action);
            if (id >= kFirstWindowListId) {
                for (CTnChild* child : children_)
                    if (action->property("window").value<QObject*>() == child)
                        mdiArea_->setActiveSubWindow(child);
            } else if (id != 0) {
                OnCommand(id);
            }
        });
    }
}

void CTnFrame::InstallMenuBar(unsigned id) {
    CMenuBar* bar = MenuBarOf(id);
    if (!bar)
        return;
    menuBar()->clear();
    for (int i = 0; i < bar->PopupCount(); ++i)
        menuBar()->addMenu(bar->Popup(i));
    currentMenu_ = id;
}

void CTnFrame::PostSelectMenuBar(unsigned bar) {
    QMetaObject::invokeMethod(
        this, [this, bar] { SelectMenuBar(bar); }, Qt::QueuedConnection);
}

void CTnFrame::SelectMenuBar(unsigned bar) {
    if (bar != kNoDocumentMenuId && bar != kDocumentMenuId)
        return;
    if (bar != currentMenu_)
        InstallMenuBar(bar);
    UpdateProjectPopup();
    menuBar()->update();
    if (bar == kNoDocumentMenuId && !app_.settings.projectDir.empty())
        ChangeDir(app_.settings.projectDir);
    if (app_.toolBar.Exists())
        EnableDocumentButtons(bar == kDocumentMenuId);
}

void CTnFrame::UpdateProjectPopup() {
    CMenuBar* bar = CurrentMenuBar();
    if (!bar)
        return;
    int position =
        currentMenu_ == kNoDocumentMenuId ? kNoDocumentProjectPopup : kDocumentProjectPopup;
    if (QMenu* project = bar->Popup(position))
        project->menuAction()->setEnabled(!(app_.settings.flags & kFlagNoProjects));
}

void CTnFrame::InitMenuPopup(QMenu* popup) {
    if (isMinimized() || !popup)
        return;
    if (editPopup_ && popup == editPopup_->Popup(0)) {
        if (activeChild_)
            activeChild_->InitEditMenu(popup, true);
        return;
    }
    CMenuBar* bar = CurrentMenuBar();
    int index = bar ? bar->IndexOf(popup) : -1;
    if (index < 0)
        return;
    int windowList =
        currentMenu_ == kNoDocumentMenuId ? kNoDocumentWindowListPopup : kDocumentWindowListPopup;
    if (index == windowList)
        UpdateWindowList(popup);
    if (currentMenu_ == kNoDocumentMenuId)
        index = NoDocumentPopupToDocumentIndex(index);
    if (index == 0)
        RebuildRecentFiles(popup);
    EnableRoutedItems(popup);
    for (const auto& controller : controllers_)
        controller->InitMenuPopup(*popup, index);
    if (activeChild_)
        activeChild_->InitMenuPopup(popup, index);
}

void CTnFrame::RebuildRecentFiles(QMenu* popup) {
    CAppSettings& settings = app_.settings;
    if (settings.mruDirty && !settings.mruFiles[0].empty()) {
        for (QAction* action : popup->actions()) {
            unsigned id = action->data().toUInt();
            if (id >= kCmdRecentSeparator && id <= kCmdLastRecentFile)
                delete action;
        }
        QAction* exit = FindMenuItem(popup, kCmdExit);
        std::string current = GetCurrentDir();
        if (current.empty() || current.back() != '/')
            current += '/';
        for (int k = 0; k < kRecentCount; ++k) {
            const std::string& name = settings.mruFiles[static_cast<std::size_t>(k)];
            if (name.empty())
                continue;
            auto* item =
                new QAction(QString::fromStdString(RecentFileLabel(k, name, current)), popup);
            item->setData(kCmdFirstRecentFile + static_cast<unsigned>(k));
            popup->insertAction(exit, item);
        }
        auto* separator = new QAction(popup);
        separator->setSeparator(true);
        separator->setData(kCmdRecentSeparator);
        popup->insertAction(exit, separator);
    }
    settings.mruDirty = 0;
}

// Each item of a routed command with an enabling of its own takes that state.
void CTnFrame::EnableRoutedItems(QMenu* popup) {
    for (QAction* action : popup->actions())
        if (unsigned id = ItemCommand(action))
            if (std::optional<bool> enabled = router_.Enabled(id))
                action->setEnabled(*enabled);
}

void CTnFrame::UpdateWindowList(QMenu* popup) {
    for (QAction* action : windowListItems_)
        delete action;
    windowListItems_.clear();
    if (children_.empty())
        return;
    windowListItems_.push_back(popup->addSeparator());
    int n = 0;
    for (CTnChild* child : children_) {
        if (n == kMaxWindowListItems)
            break;
        QString text = QString("&%1 %2").arg(n + 1).arg(child->windowTitle());
        QAction* item = popup->addAction(text);
        item->setData(kFirstWindowListId + static_cast<unsigned>(n));
        item->setProperty("window", QVariant::fromValue<QObject*>(child));
        item->setCheckable(true);
        item->setChecked(child == activeChild_);
        windowListItems_.push_back(item);
        ++n;
    }
}

void CTnFrame::MenuSelect(QAction* action) {
    if (!app_.statusBar.Exists())
        return;
    MenuItemKind kind = !action                 ? MenuItemKind::popup
                        : action->menu()        ? MenuItemKind::popup
                        : action->isSeparator() ? MenuItemKind::separator
                                                : MenuItemKind::command;
    unsigned id = MenuHelpId(kind, ItemCommand(action));
    if (id == 0)
        app_.statusBar.ClearMessage();
    else
        app_.statusBar.ShowHelp(id, 0);
}

void CTnFrame::SetMenuKeyText(unsigned command, const std::string& keyText) {
    for (CMenuBar* bar : {noDocMenu_.get(), docMenu_.get()}) {
        std::string text;
        if (bar && bar->ItemText(command, text))
            bar->SetItemText(command, ReplaceKeyText(text, keyText));
    }
}

void CTnFrame::LoadMenusAndKeys(bool reloadMenus) {
    if (reloadMenus) {
        menuBar()->clear();
        windowListItems_.clear();
        noDocMenu_ = std::make_unique<CMenuBar>(*FindMenuResource(kNoDocumentMenuId), this);
        docMenu_ = std::make_unique<CMenuBar>(*FindMenuResource(kDocumentMenuId), this);
        ConnectPopups(*noDocMenu_);
        ConnectPopups(*docMenu_);
        currentMenu_ = 0;
        InstallMenuBar(kNoDocumentMenuId);
        SelectMenuBar(kNoDocumentMenuId);
    }
    accelerators_ = CAcceleratorTable::Shipped();
    CKeyBindings copy;
    copy.LoadFromTable(accelerators_.Entries());
    int applied = 0;
    const std::vector<BindableCommand> commands = BindableCommands();
    CAppSettings& settings = app_.settings;
    settings.BeginSettingEnum(kSectionKeyBindings);
    std::string name, value;
    while (settings.NextSetting(name, value)) {
        std::uint16_t key = 0;
        std::uint8_t flags = 0;
        if (!ParseBindingValue(value, key, flags))
            continue;
        unsigned id = BindableCommandId(commands, name);
        std::optional<std::string> text = BindingText(key, flags);
        if (id == 0 || !text || !copy.SetBinding(flags, key, id))
            continue;
        SetMenuKeyText(id, *text);
        ++applied;
    }
    if (applied > 0)
        accelerators_ = CAcceleratorTable(copy.BuildTable());
    settings.RemoveSettingSection(kSectionKeyBindings);
}

QMenu* CTnFrame::EditPopup() {
    if (!editPopup_) {
        const MenuResource* resource = FindMenuResource(kEditPopupMenuId);
        if (!resource)
            return nullptr;
        editPopup_ = std::make_unique<CMenuBar>(*resource, this);
        ConnectPopups(*editPopup_);
    }
    return editPopup_->Popup(0);
}

void CTnFrame::ShowEditPopup(const QPoint& screenPoint) {
    QMenu* popup = EditPopup();
    if (!popup)
        return;
    QSize size = popup->sizeHint();
    popup->popup(QPoint(screenPoint.x() - size.width() / 2, screenPoint.y()));
}

// A key reaches its command unless the command's whole pop-up is greyed (the Project pop-up
// with project features off). A greyed item alone does not stop it: the command itself then
// answers that it cannot act, as Ctrl+S on an unchanged document beeps.
bool CTnFrame::AcceleratorEnabled(unsigned command) {
    CMenuBar* bar = CurrentMenuBar();
    int index = bar ? bar->PopupOfItem(command) : -1;
    if (index < 0)
        return true;
    return bar->Popup(index)->menuAction()->isEnabled();
}

} // namespace tn::ui
