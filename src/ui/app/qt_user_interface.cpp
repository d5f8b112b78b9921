// Message boxes and beeps.
#include "ui/app/qt_user_interface.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>

namespace tn::ui {

namespace {

QMessageBox::Icon IconOf(unsigned style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

ScopedMessageOwner::ScopedMessageOwner(IMessageBox& box, QWidget* owner)
    : box_(owner ? dynamic_cast<QtMessageBox*>(&box) : nullptr) {
    if (!box_)
        return;
    previous_ = box_->Owner();
    box_->SetOwner(owner);
}

ScopedMessageOwner::~ScopedMessageOwner() {
    if (box_)
        box_->SetOwner(previous_);
}

// Until the main window is handed over and activated (the files of the command line are
// opened before that), a box belongs to the main window all the same, so that it is centred
// over it rather than over the screen.
QWidget* QtMessageBox::ShownOwner() const {
    if (owner_)
        return owner_.data();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QMainWindow*>(window))
            return window;
    return nullptr;
}

int QtMessageBox::ShowMessage(const std::string& text, unsigned style) {
    QWidget* owner = ShownOwner();
    QMessageBox box(IconOf(style), QString::fromStdString(LoadString(str::kProductName)),
                    QString::fromStdString(text), QMessageBox::NoButton, owner);
    switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MB_YESNO:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return IDCANCEL;
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Ok:
        return IDOK;
    default:
        // Closed without a button: the Cancel of a box that has one, else OK.
        return (style & MB_BUTTONMASK) == MB_YESNO ? IDNO
               : (style & MB_BUTTONMASK) == MB_OK  ? IDOK
                                                   : IDCANCEL;
    }
}

void QtBeeper::Beep(unsigned) {
    QApplication::beep();
}

} // namespace tn::ui
