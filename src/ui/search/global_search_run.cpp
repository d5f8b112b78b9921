// A global search run into a log window, with the cancel box while it runs.
#include "ui/search/global_search_run.h"

#include "core/resources/string_ids.h"
#include "ui/app/tn_app.h"
#include "ui/editor/output_log.h"
#include "ui/editor/tn_log.h"
#include "ui/shell/frame_services.h"
#include "ui/tools/yield_dialog.h"

#include <QPointer>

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
    GrepLogHost(IFrameServices& frame, CYieldDialog& box, BlockedLog& lines)
        : log_(frame), box_(box), lines_(lines) {}

    ILogSink& OpenLog(const std::string& title, std::string& directory) override {
        CTnLog* log = log_.Open(true, [&](CTnLog& made) {
            made.SetTitle(title);
            if (!directory.empty())
                made.directory = directory;
            directory = made.directory;
        });
        lines_.SetLog(log);
        box_.Open(str::kGrepSearching);
        return lines_;
    }

    void CloseLog(bool matched) override {
        lines_.Flush();
        box_.Close();
        log_.Close(matched);
    }

private:
    COutputLog log_;
    CYieldDialog& box_;
    BlockedLog& lines_;
};

} // namespace

GrepOutcome RunGlobalSearchIntoLog(IFrameServices& frame, const GrepRequest& request) {
    CTnApp& app = frame.App();
    try {
        CYieldDialog box(frame.Window(), false, frame.App().Ui());
        BlockedLog lines(box);
        FlushingYield yield(box, lines);
        GrepLogHost host(frame, box, lines);
        GrepOptions options;
        options.yield = &yield;
        return RunGlobalSearch(request, host, app.Ui(), options).outcome;
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(app.Ui());
        return GrepOutcome::notFound;
    }
}

} // namespace tn::ui
