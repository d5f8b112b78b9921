// The Build dialog (360): the working directory and the target to build.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace tn::ui {

class CBuildDialog final : public QDialog {
    Q_OBJECT
public:
    enum Control : int { kOk = 1, kCancel = 2, kTarget = 201, kDirectory = 221, kTargets = 231 };
    static constexpr int kMaxTarget = 80;

    // `targets`, when there are any, are listed below the box: choosing one puts it there.
    CBuildDialog(const std::string& directory, const std::string& target,
                 const std::vector<std::string>& targets = {}, QWidget* parent = nullptr);
    // The whole text of the box.
    std::string Target() const;
    QLineEdit* TargetField() const { return target_; }
    QListWidget* TargetList() const { return list_; }

private:
    QLineEdit* target_;
    QListWidget* list_ = nullptr;
};

} // namespace tn::ui
