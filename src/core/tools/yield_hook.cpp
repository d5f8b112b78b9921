// The cancel box's state machine, its message and its progress item.
#include "core/tools/yield_hook.h"

#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <cstdarg>

namespace tn {

bool CYieldBox::Yield() {
    if (!cancelled_)
        PumpMessages();
    if (cancelled_ && throwOnCancel_)
        throw CYieldException();
    return !cancelled_;
}

std::string FormatYieldMessage(unsigned stringId, ...) {
    std::string format = LoadString(stringId).substr(0, kYieldMessageLength);
    std::va_list args;
    va_start(args, stringId);
    std::string text = FormatBoundedV(kYieldMessageLength + 1, format.c_str(), args);
    va_end(args);
    return text;
}

void CYieldBox::ShowProgress(const std::string& item) {
    std::string cut = item.substr(0, kYieldMessageLength);
    if (cut != progress_) {
        progress_ = std::move(cut);
        progressChanged_ = true;
    }
}

bool CYieldBox::TakeProgress(std::string& item) {
    if (!progressChanged_)
        return false;
    progressChanged_ = false;
    item = progress_;
    return true;
}

} // namespace tn
