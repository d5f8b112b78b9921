// The Run dialog (350): a command line, Run Minimized and Browse; OK takes the line only when
// it names a program. CRunDialogRunner shows it for the launcher.
#pragma once

#include "core/platform/user_interface.h"
#include "core/project/app_launcher.h"
#include "ui/app/app_services.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tn::ui {

class CRunDialog final : public QDialog {
    Q_OBJECT
public:
    enum Control : int {
        kOk = 1,
        kCancel = 2,
        kCommand = 201,
        kDirectory = 221,
        kBrowse = 251,
        kMinimized = 261
    };
    static constexpr int kMaxCommand = 128;

    CRunDialog(const std::string& command, int showCmd, const UserInterface& ui,
               IDialogRunner& dialogs, CAppLauncher::ProgramFinder finder,
               QWidget* parent = nullptr);

    const std::string& Command() const { return command_; }
    int ShowCmd() const { return showCmd_; }
    QLineEdit* CommandField() const { return field_; }
    QCheckBox* MinimizedBox() const { return minimized_; }
    QPushButton* OkButton() const { return ok_; }
    void Browse();
    void accept() override;

private:
    const UserInterface& ui_;
    IDialogRunner& dialogs_;
    CAppLauncher::ProgramFinder finder_;
    std::string command_;
    int showCmd_;
    QLineEdit* field_;
    QCheckBox* minimized_;
    QPushButton* ok_;
};

// The launcher's Run dialog, run modally over `parent` through the dialog runner.
class CRunDialogRunner final : public IRunDialog {
public:
    CRunDialogRunner(QWidget* parent, const UserInterface& ui, IDialogRunner& dialogs,
                     CAppLauncher::ProgramFinder finder = {})
        : parent_(parent), ui_(ui), dialogs_(dialogs), finder_(std::move(finder)) {}
    bool Run(std::string& command, int& showCmd) override;

private:
    QWidget* parent_;
    const UserInterface& ui_;
    IDialogRunner& dialogs_;
    CAppLauncher::ProgramFinder finder_;
};

} // namespace tn::ui
