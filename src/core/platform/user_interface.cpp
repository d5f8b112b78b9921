// The message helpers shared by every command.
#include "core/platform/user_interface.h"

#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <cstdarg>

namespace tn {

void OutOfMemoryAlert(const UserInterface& ui) {
    ui.beeper.Beep(MB_ICONEXCLAMATION);
    ui.status.ShowStatusMessage(LoadStatusString(str::kOutOfMemory), 5);
}

void ReportCancelled(const UserInterface& ui, unsigned beepType) {
    ui.beeper.Beep(beepType);
    ui.status.ShowStatusMessage(LoadStatusString(str::kOperationCancelled), 5);
}

int MessageBoxFormat(const UserInterface& ui, unsigned style, unsigned stringId, ...) {
    std::string pattern = LoadString(stringId);
    std::va_list args;
    va_start(args, stringId);
    std::string text = FormatBoundedV(kMessageBufferSize, pattern.c_str(), args);
    va_end(args);
    return ui.messages.ShowMessage(text, style);
}

} // namespace tn
