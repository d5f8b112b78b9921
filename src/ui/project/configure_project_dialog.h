// The Configure Project dialog (450): the target, its test arguments, the debug build switch,
// the compiler preset and its options, which Set changes one at a time.
#pragma once

#include "core/platform/user_interface.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tn {
class CAppSettings;
}

namespace tn::ui {

class CConfigureProjectDialog final : public QDialog {
    Q_OBJECT
public:
    enum Control : int {
        kClose = 1,
        kExecutable = 201,
        kArguments = 202,
        kOption = 203,
        kSetting = 204,
        kPath = 221,
        kOptions = 231,
        kEnvironment = 241,
        kSet = 251,
        kHelp = 259,
        kDebugBuild = 261,
    };

    // The dialog reads and writes `settings` directly: a preset chosen, or an option set,
    // stays whatever closes the dialog; Close (OK) also takes the target, arguments and switch.
    CConfigureProjectDialog(CAppSettings& settings, const UserInterface& ui,
                            std::function<void()> help, QWidget* parent = nullptr);

    void accept() override;

    QLineEdit* Field(int id) const;
    QComboBox* Environment() const { return environment_; }
    QListWidget* Options() const { return options_; }
    QCheckBox* DebugBuild() const { return debugBuild_; }
    QPushButton* SetButton() const { return set_; }
    std::vector<std::string> OptionLines() const;
    void Set();

private:
    void ShowPreset();
    void LineSelected();
    void OptionEdited(const QString& text);

    CAppSettings& settings_;
    const UserInterface& ui_;
    int shownPreset_ = -1;
    QLineEdit* executable_;
    QLineEdit* arguments_;
    QCheckBox* debugBuild_;
    QComboBox* environment_;
    QListWidget* options_;
    QLineEdit* option_;
    QLineEdit* setting_;
    QPushButton* set_;
};

} // namespace tn::ui
