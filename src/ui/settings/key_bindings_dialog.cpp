// The Key Bindings dialog.
#include "ui/settings/key_bindings_dialog.h"

#include "ui/app/dialog_controls.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <new>

namespace tn::ui {

namespace {

template <typename Widget> Widget* Named(Widget* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

CKeyBindingsDialog::CKeyBindingsDialog(CKeyBindings& bindings,
                                       std::optional<std::span<const AccelEntry>> load,
                                       std::vector<BindableCommand> commands,
                                       const UserInterface& ui, std::function<void()> help,
                                       QWidget* parent)
    : QDialog(parent), bindings_(bindings), commandList_(std::move(commands)), ui_(ui),
      help_(std::move(help)) {
    setObjectName("480");
    setWindowTitle("Key Bindings");
    commands_ = Named(new QListWidget(this), kCommands);
    keys_ = Named(new QComboBox(this), kKeys);
    control_ = Named(new QCheckBox("&Control", this), kControl);
    shift_ = Named(new QCheckBox("S&hift", this), kShift);
    alt_ = Named(new QCheckBox("&Alt", this), kAlt);
    set_ = MakeButton(this, kSet, "&Set");
    auto* ok = MakeButton(this, kOk, "OK");
    ok->setDefault(true);
    auto* cancel = MakeButton(this, kCancel, "Cancel");
    auto* helpButton = MakeButton(this, kHelp, "&Help");

    auto* commandLabel = new QLabel("Co&mmand:", this);
    commandLabel->setBuddy(commands_);
    auto* keyLabel = new QLabel("&Virtual Key:", this);
    keyLabel->setBuddy(keys_);
    auto* left = new QVBoxLayout;
    left->addWidget(commandLabel);
    left->addWidget(commands_);
    auto* middle = new QVBoxLayout;
    middle->addWidget(keyLabel);
    middle->addWidget(keys_);
    for (QCheckBox* box : {control_, shift_, alt_})
        middle->addWidget(box);
    middle->addStretch();
    auto* right = new QVBoxLayout;
    for (QPushButton* button : {set_, ok, cancel, helpButton})
        right->addWidget(button);
    right->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(middle);
    layout->addLayout(right);

    connect(commands_, &QListWidget::currentRowChanged, this, [this] {
        ShowBinding();
        set_->setEnabled(false);
    });
    // Only the user's own choices enable Set; showing a binding changes the controls too.
    connect(keys_, &QComboBox::activated, this, &CKeyBindingsDialog::KeyChosen);
    for (QCheckBox* box : {control_, shift_, alt_})
        connect(box, &QCheckBox::clicked, this, &CKeyBindingsDialog::BoxClicked);
    connect(set_, &QPushButton::clicked, this, &CKeyBindingsDialog::MakeBinding);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] {
        if (help_)
            help_();
    });
    Prepare(load);
}

// What could be filled stays when memory runs out part way.
void CKeyBindingsDialog::Prepare(std::optional<std::span<const AccelEntry>> load) {
    set_->setEnabled(false);
    try {
        if (load)
            bindings_.LoadFromTable(*load);
        for (const BindableCommand& command : commandList_)
            commands_->addItem(QString::fromStdString(command.name));
        for (const KeyEntry& entry : KeyNameTable())
            keys_->addItem(QString::fromLatin1(entry.name), entry.key);
        commands_->setCurrentRow(0);
        ShowBinding();
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui_);
    }
    set_->setEnabled(false);
}

QCheckBox* CKeyBindingsDialog::Box(int id) const {
    switch (id) {
    case kControl:
        return control_;
    case kShift:
        return shift_;
    case kAlt:
        return alt_;
    default:
        return nullptr;
    }
}

unsigned CKeyBindingsDialog::SelectedCommand() const {
    int row = commands_->currentRow();
    return row >= 0 && static_cast<std::size_t>(row) < commandList_.size() ? commandList_[row].id
                                                                            : 0;
}

unsigned CKeyBindingsDialog::SelectedKey() const {
    return keys_->currentIndex() < 0 ? 0 : keys_->currentData().toUInt();
}

void CKeyBindingsDialog::ShowBinding() {
    std::optional<AccelEntry> binding = bindings_.FindBinding(SelectedCommand());
    int index = binding ? keys_->findData(unsigned{binding->key}) : -1;
    keys_->setCurrentIndex(index < 0 ? 0 : index);
    std::uint8_t flags = binding ? binding->flags : 0;
    control_->setChecked(flags & kAccelControl);
    shift_->setChecked(flags & kAccelShift);
    alt_->setChecked(flags & kAccelAlt);
    EnableBoxes(SelectedKey() != 0);
}

void CKeyBindingsDialog::KeyChosen() {
    set_->setEnabled(true);
    EnableBoxes(SelectedKey() != 0);
}

void CKeyBindingsDialog::BoxClicked() {
    if (SelectedKey() != 0)
        set_->setEnabled(true);
}

void CKeyBindingsDialog::EnableBoxes(bool enable) {
    for (QCheckBox* box : {control_, shift_, alt_})
        box->setEnabled(enable);
}

void CKeyBindingsDialog::MakeBinding() {
    unsigned key = SelectedKey();
    std::uint8_t flags = 0;
    if (key != 0) {
        flags = kAccelVirtualKey;
        if (control_->isChecked())
            flags |= kAccelControl;
        if (shift_->isChecked())
            flags |= kAccelShift;
        if (alt_->isChecked())
            flags |= kAccelAlt;
    }
    bool made = false;
    try {
        made = bindings_.SetBinding(flags, static_cast<std::uint16_t>(key), SelectedCommand());
    } catch (const std::bad_alloc&) {
    }
    if (!made)
        OutOfMemoryAlert(ui_);
    // Focus leaves the greyed button for the list, so the keyboard user goes on from there.
    if (set_->hasFocus())
        commands_->setFocus();
    set_->setEnabled(false);
}

} // namespace tn::ui
