// COutputLog: the log window that a long operation (a comparison, an extraction, a global
// search) writes into, and the frame's batches around its run.
#pragma once

#include "ui/shell/frame_services.h"

#include <QPointer>

#include <functional>

namespace tn::ui {

class CTnLog;

class COutputLog final {
public:
    explicit COutputLog(IFrameServices& frame) : frame_(frame), batch_(frame) {}
    // A log still open at the end of the run stays as it is; the batches end.
    ~COutputLog() = default;
    COutputLog(const COutputLog&) = delete;
    COutputLog& operator=(const COutputLog&) = delete;

    // Makes the log with the scroll bars of new windows, prepared (titled, given its directory)
    // while the document area is held back, so that it comes up whole; then, for the rest of the
    // run, the wait cursor with the log painting as it fills. None when the frame makes no file
    // edit windows; the run's batch begins all the same.
    CTnLog* Open(bool jumpEnabled, const std::function<void(CTnLog&)>& prepare);
    // The log while it is still there (the user may close it while the run yields).
    CTnLog* Log() const { return log_; }
    // The run is over: its batch ends, and the log is kept, marked clean so that closing it asks
    // nothing, or destroyed.
    void Close(bool keep);

private:
    IFrameServices& frame_;
    FrameBatch batch_;
    QPointer<CTnLog> log_;
};

} // namespace tn::ui
