// CLogOutput: blocks of lines for a log window, and a paced cancel box.
#include "ui/tools/log_output.h"

#include "ui/editor/tn_log.h"
#include "ui/tools/yield_dialog.h"

namespace tn::ui {

// The block is kept in the log's own form, each line ended by CR LF, so that it goes in
// without another copy.
void CLogOutput::AppendLine(std::string_view line) {
    pending_ += line;
    pending_ += "\r\n";
    if (pending_.size() >= kBlockBytes)
        Flush();
}

void CLogOutput::Flush() {
    if (!pending_.empty() && log_)
        log_->AppendBlock(pending_);
    pending_.clear();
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
