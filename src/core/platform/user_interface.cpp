// The message helpers shared by every command.
#include "core/platform/user_interface.h"

#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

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
    // The buffer holds the whole text where the arguments (names, mostly) need more: a name
    // cut in the middle would name another file.
    std::va_list args, measure;
    va_start(args, stringId);
    va_copy(measure, args);
    const int needed = std::vsnprintf(nullptr, 0, pattern.c_str(), measure);
    va_end(measure);
    const std::size_t size = std::max(kMessageBufferSize, static_cast<std::size_t>(std::max(needed, 0)) + 1);
    std::string text = FormatBoundedV(size, pattern.c_str(), args);
    va_end(args);
    return ui.messages.ShowMessage(text, style);
}

} // namespace tn
