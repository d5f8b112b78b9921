// The Global Settings dialog (430): the switches, the twelve flags, the spacing fields and
// the font, page and key buttons.
#pragma once

#include "core/app/screen_font.h"
#include "core/platform/user_interface.h"
#include "core/print/page_setup.h"
#include "core/resources/key_bindings.h"
#include "ui/app/app_services.h"

#include <QDialog>
#include <QFont>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QCheckBox;
class QPushButton;

namespace tn::ui {

class CNumEdit;

// What the dialog was opened with, and what Apply gives back.
struct GlobalSettingsChoice {
    int saveSettings = 1;
    int saveWindows = 1;
    std::uint32_t flags = 0;
    int tabSize = 8;
    int shiftWidth = 4;
    std::optional<QFont> screenFont;                   // set when a screen font was chosen
    std::optional<CKeyBindings> keyBindings;           // set when key bindings were chosen
    std::optional<PageSetup> pageSetup = std::nullopt; // set when page setup was chosen
    std::optional<ScreenFontDescription> printerFont = std::nullopt; // when one was chosen
    int syntaxColouring = 1;
    int lineNumbers = 1;
    int folding = 1;
    int codeIntelligence = 1;
};

// The page setup and printer font as they stand, and the dialogs that choose them; each
// chooser answers nothing when cancelled.
struct PrintChoosers {
    PageSetup pageSetup;
    ScreenFontDescription printerFont;
    std::function<std::optional<PageSetup>(const PageSetup&, QWidget*)> choosePageSetup;
    std::function<std::optional<ScreenFontDescription>(const ScreenFontDescription&, QWidget*)>
        choosePrinterFont;
};

class CGlobalSettingsDialog final : public QDialog {
    Q_OBJECT
public:
    // Control ids, which are also the controls' object names.
    enum Control : int {
        kApply = 1,
        kCancel = 2,
        kTab = 201,
        kIndent = 202,
        kScreenFont = 251,
        kPrinterFont = 252,
        kPageSetup = 253,
        kKeyBindings = 254,
        kHelp = 259,
        kSaveSettings = 261,
        kRememberEdits = 262,
        kMaintainIndent = 273,
        kBlockIndent = 274,
        kSyntaxColouring = 275,
        kLineNumbers = 276,
        kFolding = 277,
        kCodeIntelligence = 278,
    };

    CGlobalSettingsDialog(const GlobalSettingsChoice& current, const QFont& screenFont,
                          const UserInterface& ui, IDialogRunner& dialogs,
                          std::function<void()> help, QWidget* parent = nullptr);

    // What the Key Bindings button works from: the accelerator table in force, the commands
    // that can be bound, and the dialog's help. Without it the button stays greyed.
    void SetKeyBindings(std::vector<AccelEntry> inForce, std::vector<BindableCommand> commands,
                        std::function<void()> help);

    // The settings as stored by Apply.
    const GlobalSettingsChoice& Choice() const { return choice_; }
    QCheckBox* Box(int id) const;
    CNumEdit* TabField() const { return tab_; }
    CNumEdit* IndentField() const { return indent_; }
    // Enables Printer Font and Page Setup with the dialogs they open.
    void SetPrintChoosers(PrintChoosers choosers);

    // Apply: validates the spacing and, when it is acceptable, stores and closes.
    void accept() override;

private:
    QWidget* MakeSwitches();
    QWidget* MakeSpacing();
    QWidget* MakeButtons();
    QCheckBox* AddBox(int id, const char* text, QWidget* parent);
    void ChooseScreenFont();
    void ChoosePageSetup();
    void ChoosePrinterFont();
    void ChooseKeyBindings();

    const UserInterface& ui_;
    IDialogRunner& dialogs_;
    std::function<void()> help_;
    GlobalSettingsChoice choice_;
    QFont screenFont_;
    bool fontChosen_ = false;
    PrintChoosers print_;
    std::optional<PageSetup> pageSetup_;
    std::optional<ScreenFontDescription> printerFont_;
    QPushButton* keysButton_ = nullptr;
    std::vector<AccelEntry> acceleratorsInForce_;
    std::vector<BindableCommand> bindableCommands_ = TableCommands();
    std::function<void()> keysHelp_;
    CKeyBindings keyBindings_;
    bool bindingsChosen_ = false;
    std::map<int, QCheckBox*> boxes_;
    CNumEdit* tab_ = nullptr;
    CNumEdit* indent_ = nullptr;
};

} // namespace tn::ui
