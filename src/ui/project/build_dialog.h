// The Build dialog (360): the working directory and the target to build.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;

namespace tn::ui {

class CBuildDialog final : public QDialog {
    Q_OBJECT
public:
    enum Control : int { kOk = 1, kCancel = 2, kTarget = 201, kDirectory = 221 };
    static constexpr int kMaxTarget = 80;

    CBuildDialog(const std::string& directory, const std::string& target,
                 QWidget* parent = nullptr);
    // The whole text of the box.
    std::string Target() const;
    QLineEdit* TargetField() const { return target_; }

private:
    QLineEdit* target_;
};

} // namespace tn::ui
