// The Key Bindings dialog (480): a command list, a key list and the three modifier boxes,
// with Set making the binding at once in the Global Settings dialog's CKeyBindings.
#pragma once

#include "core/platform/user_interface.h"
#include "core/resources/key_bindings.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace tn::ui {

class CKeyBindingsDialog final : public QDialog {
    Q_OBJECT
public:
    // Control ids, which are also the controls' object names.
    enum Control : int {
        kOk = 1,
        kCancel = 2,
        kCommands = 231,
        kKeys = 241,
        kSet = 251,
        kHelp = 259,
        kControl = 261,
        kShift = 262,
        kAlt = 263,
    };

    // Works on `bindings`. With `load`, the bindings are first loaded from that table (the
    // accelerator table in force); without it they are shown as they stand.
    // The command list shows `commands` in their order.
    CKeyBindingsDialog(CKeyBindings& bindings, std::optional<std::span<const AccelEntry>> load,
                       std::vector<BindableCommand> commands, const UserInterface& ui,
                       std::function<void()> help, QWidget* parent = nullptr);

    QListWidget* Commands() const { return commands_; }
    QComboBox* Keys() const { return keys_; }
    QCheckBox* Box(int id) const;
    QPushButton* SetButton() const { return set_; }

    // The command shown, by the list's selection, and the key chosen (0 for Unassigned).
    unsigned SelectedCommand() const;
    unsigned SelectedKey() const;

private:
    void Prepare(std::optional<std::span<const AccelEntry>> load);
    void ShowBinding();
    void KeyChosen();
    void BoxClicked();
    void EnableBoxes(bool enable);
    void MakeBinding();

    CKeyBindings& bindings_;
    std::vector<BindableCommand> commandList_;
    const UserInterface& ui_;
    std::function<void()> help_;
    QListWidget* commands_ = nullptr;
    QComboBox* keys_ = nullptr;
    QCheckBox* control_ = nullptr;
    QCheckBox* shift_ = nullptr;
    QCheckBox* alt_ = nullptr;
    QPushButton* set_ = nullptr;
};

} // namespace tn::ui
