// The frame's Global Search: the command that opens the dialog, and the search the dialog asks
// for (UM_GLOBALSEARCH), into a log window, with the cancel box while it runs.
#include "ui/frame/tn_frame.h"

#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/global_flags.h"
#include "ui/app/qt_user_interface.h"
#include "ui/app/tn_app.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_log.h"
#include "ui/search/grep_dialog.h"
#include "ui/tools/yield_dialog.h"

#include <new>

namespace tn::ui {

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

// The lines on their way to the log, appended in blocks: one change of the log per block
// rather than per line, and between blocks the cancel box is served, so that a file with a
// great many matches neither holds up the windows nor outlasts a cancel. After a cancel the
// lines that still come are dropped; those already found stay.
class BlockedLog final : public ILogSink {
public:
    explicit BlockedLog(CYieldDialog& box) : box_(box) {}

    void SetLog(CTnLog* log) { log_ = log; }
    void AppendLine(std::string_view line) override {
        if (box_.IsCancelled())
            return;
        if (lines_++ > 0)
            pending_ += "\r\n";
        pending_ += line;
        if (pending_.size() >= kBlockBytes) {
            Flush();
            box_.Yield();
        }
    }
    // The log takes the block as one line of its own, ended by its CR LF.
    void Flush() {
        if (lines_ > 0 && log_)
            log_->AppendLine(pending_);
        pending_.clear();
        lines_ = 0;
    }

private:
    CYieldDialog& box_;
    QPointer<CTnLog> log_;
    std::string pending_;
    std::size_t lines_ = 0;
};

// The cancel box as the search sees it: before the windows are served, the lines found so far
// reach the log.
class FlushingYield final : public IYieldHook {
public:
    FlushingYield(CYieldDialog& box, BlockedLog& lines) : box_(box), lines_(lines) {}
    bool Yield() override {
        lines_.Flush();
        return box_.Yield();
    }
    void Reading(const std::string& name) override { box_.Reading(name); }

private:
    CYieldDialog& box_;
    BlockedLog& lines_;
};

// The log of one search: made when the search starts, kept (marked clean) when something
// matched, destroyed otherwise.
class GrepLogHost final : public IGrepLogHost {
public:
    GrepLogHost(CTnFrame& frame, CYieldDialog& box, BlockedLog& lines)
        : frame_(frame), box_(box), lines_(lines) {}
    ~GrepLogHost() override { CloseBatch(); }

    ILogSink& OpenLog(const std::string& title, std::string& directory) override {
        frame_.BeginBatch(true);
        const unsigned options = DefaultOpenOptions(frame_.App().settings.flags, false, false);
        log_ = CTnLog::CreateForOutput(frame_, options, true);
        if (log_) {
            log_->SetTitle(title);
            if (!directory.empty())
                log_->directory = directory;
            directory = log_->directory;
        }
        frame_.EndBatch();
        // The wait cursor for the rest of the run; the log repaints as it fills.
        frame_.BeginBatch(false);
        batchOpen_ = true;
        lines_.SetLog(log_);
        box_.Open(str::kGrepSearching);
        return lines_;
    }

    void CloseLog(bool matched) override {
        lines_.Flush();
        box_.Close();
        CloseBatch();
        if (!log_)
            return;
        if (matched)
            log_->MarkClean();
        else
            log_->DestroyWindow();
    }

private:
    void CloseBatch() {
        if (batchOpen_)
            frame_.EndBatch();
        batchOpen_ = false;
    }

    CTnFrame& frame_;
    CYieldDialog& box_;
    BlockedLog& lines_;
    QPointer<CTnLog> log_;
    bool batchOpen_ = false;
};

} // namespace

CGrepDialog* CTnFrame::GrepDialog() const {
    return grepDialog_;
}

// While the dialog is open the command only brings it to the front.
void CTnFrame::GlobalSearchCommand() {
    if (grepDialog_) {
        grepDialog_->raise();
        grepDialog_->activateWindow();
        return;
    }
    CGrepDialog* dialog = nullptr;
    try {
        dialog = new CGrepDialog(*this);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
        return;
    }
    if (!dialog->InitFields()) {
        delete dialog;
        return;
    }
    grepDialog_ = dialog;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->FocusSearchFor();
}

// UM_GLOBALSEARCH: the dialog's request, or the news that it closes. Its messages belong to it;
// after a refused request the focus goes to the field to correct.
void CTnFrame::RunGlobalSearch(CGrepDialog& dialog) {
    if (dialog.Closing()) {
        if (grepDialog_ == &dialog)
            grepDialog_.clear();
        return;
    }
    ScopedMessageOwner owner(app_.Services().messages, &dialog);
    GrepResult result;
    try {
        CYieldDialog box(*this, false, app_.Ui());
        BlockedLog lines(box);
        FlushingYield yield(box, lines);
        GrepLogHost host(*this, box, lines);
        GrepOptions options;
        options.yield = &yield;
        result = tn::RunGlobalSearch(dialog.Request(), host, app_.Ui(), options);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app_.Ui());
    }
    if (result.outcome == GrepOutcome::badPattern)
        dialog.FocusSearchFor();
    else if (result.outcome == GrepOutcome::badDirectory)
        dialog.FocusDirectory();
    else
        dialog.activateWindow();
}

} // namespace tn::ui
