// The edit control's accessible interface for large texts.
#include "ui/editor/edit_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace tn::ui {

namespace {

constexpr char kPlainProperty[] = "tnPlainAccessible";

// Factories installed later are asked first, so this one goes before the edit component's.
QAccessibleInterface* PlainInterfaceFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(kPlainProperty).toBool())
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::EditableText);
}

void InstallFactoryOnce() {
    static const bool installed = [] {
        QAccessible::installFactory(PlainInterfaceFactory);
        return true;
    }();
    (void)installed;
}

} // namespace

void SetLargeTextAccessibility(QWidget& control, bool large) {
    InstallFactoryOnce();
    if (control.property(kPlainProperty).toBool() == large)
        return;
    // Whatever interface exists was made for the other size; asking for it makes one when
    // there is none, which is dropped at once too.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(&control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    control.setProperty(kPlainProperty, large);
}

} // namespace tn::ui
