// The cancel box's state machine and the cancel report.
#include "core/tools/yield_hook.h"

#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <cstdarg>
#include <new>

namespace tn {

bool CYieldBox::Yield() {
    if (!cancelled_)
        PumpMessages();
    if (cancelled_ && throwOnCancel_)
        throw CYieldException();
    return !cancelled_;
}

std::string FormatYieldMessage(unsigned stringId, ...) {
    std::va_list args;
    va_start(args, stringId);
    std::string text = FormatYieldMessageV(stringId, args);
    va_end(args);
    return text;
}

std::string FormatYieldMessageV(unsigned stringId, std::va_list args) {
    std::string format = LoadString(stringId).substr(0, kYieldMessageLength);
    return FormatBoundedV(kYieldMessageLength + 1, format.c_str(), args);
}

bool MakeYieldMessage(const UserInterface& ui, const std::function<std::string()>& make,
                      std::string& text) {
    try {
        text = make();
        return true;
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
        return false;
    }
}

} // namespace tn
