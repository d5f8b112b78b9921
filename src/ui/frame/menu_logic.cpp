// The frame's menu rules that need no window.
#include "ui/frame/menu_logic.h"

#include "core/resources/command_ids.h"
#include "core/resources/menu_table.h"
#include "core/resources/string_ids.h"

namespace tn::ui {

std::string ReplaceKeyText(const std::string& label, const std::string& keyText) {
    std::string text = label.substr(0, kMaxItemText);
    std::size_t tab = text.find('\t');
    if (tab != std::string::npos)
        text.resize(tab);
    return text + keyText;
}

std::string RecentFileLabel(int k, const std::string& name, const std::string& currentDir) {
    std::string shown = name;
    if (!currentDir.empty() && name.size() > currentDir.size() &&
        name.compare(0, currentDir.size(), currentDir) == 0)
        shown = name.substr(currentDir.size());
    return "&" + std::to_string(k + 1) + " " + shown;
}

int NoDocumentPopupToDocumentIndex(int index) {
    static constexpr int kMap[] = {0, 2, kDocumentProjectPopup, 5, kDocumentHelpPopup};
    if (index < 0 || index >= static_cast<int>(std::size(kMap)))
        return -1;
    return kMap[index];
}

unsigned MenuHelpId(MenuItemKind kind, unsigned command) {
    switch (kind) {
    case MenuItemKind::systemPopup:
        return str::kHelpSystemMenu;
    case MenuItemKind::popup:
    case MenuItemKind::separator:
        return 0;
    case MenuItemKind::command:
        break;
    }
    if (command >= kFirstWindowListId)
        return str::kHelpWindowListItem;
    if (command >= kCmdFirstRecentFile && command <= kCmdLastRecentFile)
        return str::kHelpRecentFile;
    return command;
}

} // namespace tn::ui
