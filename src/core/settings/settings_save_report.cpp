// Telling the user which settings files could not be written.
#include "core/files/file_errors.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/app_settings.h"
#include "core/settings/ini_file.h"

namespace tn {

void ReportSettingsSaveFailures(const UserInterface& ui,
                                const std::vector<SettingsSaveFailure>& failures) {
    for (const SettingsSaveFailure& failure : failures) {
        const std::string cause = failure.cause == CIniFile::kUnreadableCause
                                      ? LoadString(str::kSettingsFileUnreadable)
                                      : FileErrorText(failure.cause);
        const std::string lost = LoadString(failure.lostTextId);
        ui.beeper.Beep(MB_ICONEXCLAMATION);
        MessageBoxFormat(ui, MB_OK | MB_ICONEXCLAMATION, str::kSettingsNotSaved,
                         failure.path.c_str(), cause.c_str(), lost.c_str());
    }
}

} // namespace tn
