// The filter text of the file dialogs ("description|patterns|..."), as the dialog's filters.
#pragma once

#include <string>
#include <vector>

namespace tn::ui {

// The filters shown when the FileFilter setting is empty.
inline constexpr const char* kDefaultFileFilter =
    "Source (*.c,*.h)|*.c;*.h|Resources (*.def,*.dlg,*.rc)|*.def;*.dlg;*.rc|"
    "All Files (*.*)|*.*|";

struct FileFilter {
    std::string description;           // as the user sees it
    std::vector<std::string> patterns; // "*.*" is every name, as "*"
};

// The pairs of description and ";"-separated patterns of `text` (the default filters when it
// is empty or holds no complete pair); a description without patterns is dropped.
std::vector<FileFilter> ParseFileFilter(const std::string& text);

// A filter as QFileDialog takes it: the description followed by its patterns in parentheses.
std::string DialogFilterText(const FileFilter& filter);

} // namespace tn::ui
