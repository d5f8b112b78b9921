// The Delete/Touch dialog (410): the list of files to delete or touch, still editable.
#pragma once

#include "core/platform/user_interface.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tn::ui {

class CDeleteTouchDialog final : public QDialog {
    Q_OBJECT
public:
    enum Control : int { kOk = 1, kCancel = 2, kList = 201, kDirectory = 221, kLabel = 222 };

    // `title` ("Delete" or "Touch") is the title and the label of the list.
    CDeleteTouchDialog(const std::string& title, const std::string& directory,
                       const std::string& list, IBeeper& beeper, QWidget* parent = nullptr);

    QLineEdit* ListField() const { return list_; }
    QPushButton* OkButton() const { return ok_; }
    // The list as OK left it, without trailing blanks.
    std::string List() const { return result_; }

    // OK: an empty list beeps and the dialog stays.
    void accept() override;

private:
    IBeeper& beeper_;
    QLineEdit* list_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::string result_;
};

// The text without its trailing blanks.
std::string TrimTrailingBlanks(const std::string& text);

} // namespace tn::ui
