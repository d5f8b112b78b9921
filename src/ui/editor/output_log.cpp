// The log window of a long operation and the batches around its run.
#include "ui/editor/output_log.h"

#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/editor/tn_log.h"

namespace tn::ui {

CTnLog* COutputLog::Open(bool jumpEnabled, const std::function<void(CTnLog&)>& prepare) {
    batch_.Begin(true);
    const unsigned options = DefaultOpenOptions(frame_.App().settings.flags, false, false);
    log_ = CTnLog::CreateForOutput(frame_, options, jumpEnabled);
    if (log_ && prepare)
        prepare(*log_);
    batch_.End();
    batch_.Begin(false);
    return log_;
}

void COutputLog::Close(bool keep) {
    batch_.End();
    if (!log_)
        return;
    if (keep) {
        log_->ShowOutput();
        log_->MarkClean();
    }
    else
        log_->DestroyWindow();
}

} // namespace tn::ui
