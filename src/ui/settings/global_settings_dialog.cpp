// The Global Settings dialog.
#include "ui/settings/global_settings_dialog.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/dialog_controls.h"
#include "ui/app/fixed_font_dialog.h"
#include "ui/settings/key_bindings_dialog.h"
#include "ui/settings/num_edit.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tn::ui {

namespace {

struct BoxText {
    int id;
    const char* text;
};

// The switches and the flags in the order they stand in the dialog.
constexpr BoxText kBoxes[] = {
    {261, "Save Settings on E&xit"},
    {262, "&Remember Active Edits"},
    {263, "Show &Status Bar"},
    {264, "Show &Tool Bar"},
    {265, "Show &Clock"},
    {266, "Show Hori&zontal Scroll Bar"},
    {267, "Show &Vertical Scroll Bar"},
    {268, "Enable Visible &Alerts"},
    {269, "Enable &Project Features"},
    {270, "Create .BA&K Files"},
    {271, "Confirm File &Updating"},
    {272, "Use Space as &Word Delimiter"},
    {273, "&Maintain Indentation"},
    {274, "Block &Indent Automatically"},
};

constexpr int kMaxDigits = 2;

} // namespace

CGlobalSettingsDialog::CGlobalSettingsDialog(const GlobalSettingsChoice& current,
                                             const QFont& screenFont, const UserInterface& ui,
                                             IDialogRunner& dialogs, std::function<void()> help,
                                             QWidget* parent)
    : QDialog(parent), ui_(ui), dialogs_(dialogs), help_(std::move(help)), choice_(current),
      screenFont_(screenFont) {
    setObjectName("430");
    setWindowTitle("Global Settings");
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(MakeSwitches());
    left->addWidget(MakeSpacing());
    layout->addLayout(left);
    layout->addWidget(MakeButtons());

    boxes_[kSaveSettings]->setChecked(current.saveSettings != 0);
    boxes_[kRememberEdits]->setChecked(current.saveWindows != 0);
    for (const FlagCheckBox& box : FlagCheckBoxes())
        boxes_[box.controlId]->setChecked(IsFlagBoxChecked(current.flags, box.controlId));
    boxes_[kSyntaxColouring]->setChecked(current.syntaxColouring != 0);
    boxes_[kLineNumbers]->setChecked(current.lineNumbers != 0);
    boxes_[kFolding]->setChecked(current.folding != 0);
    boxes_[kCodeIntelligence]->setChecked(current.codeIntelligence != 0);
    tab_->SetValue(current.tabSize);
    indent_->SetValue(current.shiftWidth);

    // Block indentation needs maintained indentation.
    connect(boxes_[kMaintainIndent], &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            boxes_[kBlockIndent]->setChecked(false);
    });
    connect(boxes_[kBlockIndent], &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            boxes_[kMaintainIndent]->setChecked(true);
    });
}

QCheckBox* CGlobalSettingsDialog::AddBox(int id, const char* text, QWidget* parent) {
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QString::number(id));
    boxes_[id] = box;
    return box;
}

QWidget* CGlobalSettingsDialog::MakeSwitches() {
    auto* group = new QGroupBox("Options", this);
    auto* grid = new QGridLayout(group);
    int half = static_cast<int>(std::size(kBoxes) + 1) / 2;
    for (int i = 0; i < static_cast<int>(std::size(kBoxes)); ++i)
        grid->addWidget(AddBox(kBoxes[i].id, kBoxes[i].text, group), i % half, i / half);
    // The view switches of file edit windows, on a row of their own.
    const std::string colouring = LoadString(str::kSyntaxColouringBox);
    const std::string numbers = LoadString(str::kLineNumbersBox);
    grid->addWidget(AddBox(kSyntaxColouring, colouring.c_str(), group), half, 0);
    grid->addWidget(AddBox(kLineNumbers, numbers.c_str(), group), half, 1);
    const std::string folding = LoadString(str::kFoldingBox);
    grid->addWidget(AddBox(kFolding, folding.c_str(), group), half + 1, 0);
    const std::string clangd = LoadString(str::kCodeIntelligenceBox);
    grid->addWidget(AddBox(kCodeIntelligence, clangd.c_str(), group), half + 1, 1);
    return group;
}

QWidget* CGlobalSettingsDialog::MakeSpacing() {
    auto* group = new QGroupBox("Spacing", this);
    auto* form = new QFormLayout(group);
    tab_ = new CNumEdit(ui_.beeper, kMaxDigits, group);
    tab_->setObjectName(QString::number(kTab));
    indent_ = new CNumEdit(ui_.beeper, kMaxDigits, group);
    indent_->setObjectName(QString::number(kIndent));
    int width = tab_->fontMetrics().horizontalAdvance("0000") + 12;
    tab_->setFixedWidth(width);
    indent_->setFixedWidth(width);
    form->addRow("Ta&b:", tab_);
    form->addRow("In&dent:", indent_);
    return group;
}

QWidget* CGlobalSettingsDialog::MakeButtons() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* apply = MakeButton(panel, kApply, "Apply");
    apply->setDefault(true);
    auto* cancel = MakeButton(panel, kCancel, "Cancel");
    auto* font = MakeButton(panel, kScreenFont, "Screen &Font...");
    // Printer Font, Page Setup and Key Bindings are enabled when their dialogs are given.
    auto* printer = MakeButton(panel, kPrinterFont, "Pri&nter Font...");
    auto* page = MakeButton(panel, kPageSetup, "Pa&ge Setup...");
    auto* keys = MakeButton(panel, kKeyBindings, "Ke&y Bindings...");
    printer->setEnabled(false);
    page->setEnabled(false);
    keys->setEnabled(false);
    connect(printer, &QPushButton::clicked, this, &CGlobalSettingsDialog::ChoosePrinterFont);
    connect(page, &QPushButton::clicked, this, &CGlobalSettingsDialog::ChoosePageSetup);
    keysButton_ = keys;
    auto* help = MakeButton(panel, kHelp, "&Help");
    for (QPushButton* button : {apply, cancel, font, printer, page, keys, help})
        column->addWidget(button);
    column->addStretch();
    connect(apply, &QPushButton::clicked, this, &CGlobalSettingsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &CGlobalSettingsDialog::reject);
    connect(font, &QPushButton::clicked, this, &CGlobalSettingsDialog::ChooseScreenFont);
    connect(keys, &QPushButton::clicked, this, &CGlobalSettingsDialog::ChooseKeyBindings);
    connect(help, &QPushButton::clicked, this, [this] {
        if (help_)
            help_();
    });
    return panel;
}

QCheckBox* CGlobalSettingsDialog::Box(int id) const {
    auto it = boxes_.find(id);
    return it == boxes_.end() ? nullptr : it->second;
}

void CGlobalSettingsDialog::ChooseScreenFont() {
    CFixedFontDialog dialog(screenFont_, this);
    if (dialogs_.Run(dialog) != QDialog::Accepted)
        return;
    screenFont_ = dialog.selectedFont();
    fontChosen_ = true;
}

void CGlobalSettingsDialog::SetPrintChoosers(PrintChoosers choosers) {
    print_ = std::move(choosers);
    if (auto* printer = findChild<QPushButton*>(QString::number(kPrinterFont)))
        printer->setEnabled(bool(print_.choosePrinterFont));
    if (auto* page = findChild<QPushButton*>(QString::number(kPageSetup)))
        page->setEnabled(bool(print_.choosePageSetup));
}

void CGlobalSettingsDialog::ChoosePageSetup() {
    if (!print_.choosePageSetup)
        return;
    if (std::optional<PageSetup> chosen =
            print_.choosePageSetup(pageSetup_ ? *pageSetup_ : print_.pageSetup, this))
        pageSetup_ = chosen;
}

void CGlobalSettingsDialog::ChoosePrinterFont() {
    if (!print_.choosePrinterFont)
        return;
    if (std::optional<ScreenFontDescription> chosen =
            print_.choosePrinterFont(printerFont_ ? *printerFont_ : print_.printerFont, this))
        printerFont_ = chosen;
}

void CGlobalSettingsDialog::SetKeyBindings(std::vector<AccelEntry> inForce,
                                           std::vector<BindableCommand> commands,
                                           std::function<void()> help) {
    acceleratorsInForce_ = std::move(inForce);
    bindableCommands_ = std::move(commands);
    keysHelp_ = std::move(help);
    keysButton_->setEnabled(true);
}

// Bindings accepted earlier in this dialog are shown again as the user left them, and a
// Cancel drops only what was set since the dialog opened.
void CGlobalSettingsDialog::ChooseKeyBindings() {
    std::optional<std::span<const AccelEntry>> load;
    if (!bindingsChosen_)
        load = std::span<const AccelEntry>(acceleratorsInForce_);
    CKeyBindings before = keyBindings_;
    CKeyBindingsDialog dialog(keyBindings_, load, bindableCommands_, ui_, keysHelp_, this);
    if (dialogs_.Run(dialog) == QDialog::Accepted) {
        bindingsChosen_ = true;
    } else if (bindingsChosen_) {
        keyBindings_ = std::move(before);
    } else {
        keyBindings_.DiscardAll();
    }
}

void CGlobalSettingsDialog::accept() {
    int tabSize = tab_->Value();
    int shiftWidth = indent_->Value();
    if (unsigned message = ValidateSpacing(tabSize, shiftWidth)) {
        MessageBoxFormat(ui_, MB_ICONEXCLAMATION, message);
        CNumEdit* field = tabSize < 2 ? tab_ : indent_;
        field->setFocus();
        field->selectAll();
        return;
    }
    choice_.tabSize = tabSize;
    choice_.shiftWidth = shiftWidth;
    choice_.saveSettings = boxes_[kSaveSettings]->isChecked() ? 1 : 0;
    choice_.saveWindows = boxes_[kRememberEdits]->isChecked() ? 1 : 0;
    choice_.syntaxColouring = boxes_[kSyntaxColouring]->isChecked() ? 1 : 0;
    choice_.lineNumbers = boxes_[kLineNumbers]->isChecked() ? 1 : 0;
    choice_.folding = boxes_[kFolding]->isChecked() ? 1 : 0;
    choice_.codeIntelligence = boxes_[kCodeIntelligence]->isChecked() ? 1 : 0;
    for (const FlagCheckBox& box : FlagCheckBoxes())
        choice_.flags =
            SetFlagFromBox(choice_.flags, box.controlId, boxes_[box.controlId]->isChecked());
    if (fontChosen_)
        choice_.screenFont = screenFont_;
    choice_.pageSetup = pageSetup_;
    choice_.printerFont = printerFont_;
    if (bindingsChosen_)
        choice_.keyBindings = keyBindings_;
    QDialog::accept();
}

} // namespace tn::ui
