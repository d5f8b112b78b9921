// The keys a macro keeps by name: the keys of a document window that move or delete without
// typing, and what a typed key puts into a macro's text.
#pragma once

#include <QKeyEvent>

#include <optional>
#include <string>

namespace tn::ui {

// "Ctrl+Shift+Down Arrow" for such a key, none for any other.
std::optional<std::string> MacroKeyName(const QKeyEvent& event);
// The key and modifiers of a name MacroKeyName gives; none for another text.
std::optional<std::pair<int, Qt::KeyboardModifiers>> MacroKeyOf(const std::string& name);
// The text a key types into a document as a macro keeps it (UTF-8; "\r" Enter, "\t" Tab,
// "\b" Backspace), or nothing for a key that types nothing.
std::string MacroTypedText(const QKeyEvent& event);

} // namespace tn::ui
