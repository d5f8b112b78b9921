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

// The clock is read at the first yield after a serve and at every kClockEvery-th after it:
// reading it at each of many small matches costs more than their lines.
bool CLogOutput::Yield() {
    ++unserved_;
    if (!box_.IsCancelled() && unserved_ < kServeEvery) {
        if (unserved_ % kClockEvery != 1)
            return true;
        if (std::chrono::steady_clock::now() - served_ < kPace)
            return true;
    }
    served_ = std::chrono::steady_clock::now();
    unserved_ = 0;
    Flush();
    return box_.Yield();
}

void CLogOutput::Reading(const std::string& name) {
    box_.Reading(name);
}

} // namespace tn::ui
