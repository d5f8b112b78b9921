// Keys of a macro by name, and the text of typed keys.
#include "ui/macro/macro_keys.h"

#include <iterator>

namespace tn::ui {

namespace {

struct NamedKey {
    int key;
    const char* name;
};

// The key names of the key-name table.
constexpr NamedKey kKeys[] = {
    {Qt::Key_Left, "Left Arrow"},   {Qt::Key_Right, "Right Arrow"}, {Qt::Key_Up, "Up Arrow"},
    {Qt::Key_Down, "Down Arrow"},   {Qt::Key_Home, "Home"},         {Qt::Key_End, "End"},
    {Qt::Key_PageUp, "Page Up"},    {Qt::Key_PageDown, "Page Down"}, {Qt::Key_Delete, "Delete"},
    {Qt::Key_Escape, "Escape"},
};

constexpr struct {
    Qt::KeyboardModifier modifier;
    const char* prefix;
} kModifiers[] = {
    {Qt::ControlModifier, "Ctrl+"},
    {Qt::AltModifier, "Alt+"},
    {Qt::ShiftModifier, "Shift+"},
};

} // namespace

std::optional<std::string> MacroKeyName(const QKeyEvent& event) {
    for (const NamedKey& named : kKeys) {
        if (named.key != event.key())
            continue;
        std::string name;
        for (const auto& m : kModifiers)
            if (event.modifiers() & m.modifier)
                name += m.prefix;
        return name + named.name;
    }
    return std::nullopt;
}

std::optional<std::pair<int, Qt::KeyboardModifiers>> MacroKeyOf(const std::string& name) {
    std::string_view rest = name;
    Qt::KeyboardModifiers modifiers;
    for (bool found = true; found;) {
        found = false;
        for (const auto& m : kModifiers) {
            const std::string_view prefix = m.prefix;
            if (rest.substr(0, prefix.size()) == prefix) {
                modifiers |= m.modifier;
                rest.remove_prefix(prefix.size());
                found = true;
            }
        }
    }
    for (const NamedKey& named : kKeys)
        if (rest == named.name)
            return std::pair{named.key, modifiers};
    return std::nullopt;
}

std::string MacroTypedText(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "\r";
    case Qt::Key_Tab:
        return "\t";
    case Qt::Key_Backspace:
        return "\b";
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty() || !text[0].isPrint())
        return {};
    return text.toUtf8().toStdString();
}

} // namespace tn::ui
