// CLogOutput: blocks of lines for a log window, and a paced cancel box.
#include "ui/tools/log_output.h"

#include "ui/editor/tn_log.h"
#include "ui/tools/yield_dialog.h"

namespace tn::ui {

void CLogOutput::AppendLine(std::string_view line) {
    if (lines_++ > 0)
        pending_ += "\r\n";
    pending_ += line;
    if (pending_.size() >= kBlockBytes)
        Flush();
}

// The log takes the block as one line of its own, ended by its CR LF.
void CLogOutput::Flush() {
    if (lines_ > 0 && log_)
        log_->AppendLine(pending_);
    pending_.clear();
    lines_ = 0;
}

bool CLogOutput::Yield() {
    const auto now = std::chrono::steady_clock::now();
    if (!box_.IsCancelled() && ++unserved_ < kServeEvery && now - served_ < kPace)
        return true;
    served_ = now;
    unserved_ = 0;
    Flush();
    return box_.Yield();
}

void CLogOutput::Reading(const std::string& name) {
    box_.Reading(name);
}

} // namespace tn::ui
