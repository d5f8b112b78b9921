// What the application takes from its surroundings: message boxes, beeps, the clock, the
// lock keys, the regional settings, a way to run modal dialogs, help, and where the program
// and the per-user settings file are. The program passes the real ones; tests pass fakes.
#pragma once

#include "core/files/regional_settings.h"
#include "core/help/help_service.h"
#include "core/platform/user_interface.h"
#include "ui/app/clock.h"
#include "ui/bars/lock_keys.h"

#include <QDialog>

#include <string>

namespace tn::ui {

class IDocumentFactory;

// Runs a modal dialog and answers its result (QDialog::Accepted or Rejected).
class IDialogRunner {
public:
    virtual ~IDialogRunner() = default;
    virtual int Run(QDialog& dialog) = 0;
};

class ExecDialogRunner final : public IDialogRunner {
public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

struct AppServices {
    IMessageBox& messages;
    IBeeper& beeper;
    IClock& clock;
    ILockKeys& locks;
    const IRegionalSettings& regional;
    IDialogRunner& dialogs;
    IHelpService* help = nullptr;          // none: the program's own help window
    IDocumentFactory* documents = nullptr; // how document windows are made; required
    std::string programPath;               // the program file
    std::string userSettingsFile;          // the settings file when no other applies
    // Whether a language server may be started at all (Global Settings then switches it);
    // window tests of other things leave it off.
    bool languageServer = true;
};

} // namespace tn::ui
