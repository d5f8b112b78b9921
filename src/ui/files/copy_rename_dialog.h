// The Copy/Rename dialog (420): the list of files, still editable, and where they go.
#pragma once

#include "core/platform/user_interface.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace tn::ui {

class CCopyRenameDialog final : public QDialog {
    Q_OBJECT
public:
    enum Control : int {
        kOk = 1,
        kCancel = 2,
        kFrom = 201,
        kTo = 202,
        kDirectory = 221,
        kBrowse = 251
    };
    // Room of the To name, in characters.
    static constexpr int kToLength = 260;

    // `browse` runs the Save As type dialog and gives the chosen name, or nothing.
    CCopyRenameDialog(const std::string& title, const std::string& list, const UserInterface& ui,
                      std::function<std::optional<std::string>()> browse,
                      QWidget* parent = nullptr);

    QLineEdit* FromField() const { return from_; }
    QLineEdit* ToField() const { return to_; }
    QPushButton* OkButton() const { return ok_; }
    std::string From() const { return from_text_; }
    std::string To() const { return to_text_; }
    const std::string& WorkingDirectory() const { return workingDir_; }

    // OK: a To with a blank is refused as an invalid path, an empty list beeps.
    void accept() override;

private:
    void Browse();
    void UpdateOk();

    const UserInterface& ui_;
    std::function<std::optional<std::string>()> browse_;
    std::string workingDir_;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QPushButton* ok_ = nullptr;
    std::string from_text_;
    std::string to_text_;
};

} // namespace tn::ui
