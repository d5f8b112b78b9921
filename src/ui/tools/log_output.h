// The output of a long operation on its way to a log window: lines gathered into blocks, and
// the cancel box served at a pace, so that neither costs more than the operation's own work.
//
//     CYieldDialog box(frame, true);
//     CLogOutput output(box);
//     output.SetLog(log);
//     ExtractStrings(..., output, output, ...);   // the lines, and the yields
//     output.Flush();
#pragma once

#include "core/platform/log_sink.h"
#include "core/platform/yield.h"

#include <QPointer>

#include <chrono>
#include <string>

namespace tn::ui {

class CTnLog;
class CYieldDialog;

class CLogOutput final : public ILogSink, public IYieldHook {
public:
    explicit CLogOutput(CYieldDialog& box) : box_(box) {}

    // The log the lines go to; none: they are dropped.
    void SetLog(CTnLog* log) { log_ = log; }

    // Lines wait in a block; a block reaches the log whenever the box is served and when it
    // grows past kBlockBytes.
    void AppendLine(std::string_view line) override;
    void Flush();

    // Serves the box (after the waiting lines have reached the log) when kPace has passed
    // since it was last served (seen at most kClockEvery yields late), at the kServeEvery-th
    // yield since, or when a cancel waits;
    // otherwise only tells whether the operation goes on. A cancelled box reports the cancel
    // as it does, throwing or not.
    bool Yield() override;
    void Reading(const std::string& name) override;

    // Often enough that the windows stay live and Cancel takes at once, seldom enough that a
    // yield for each of many small matches costs nothing.
    static constexpr std::chrono::milliseconds kPace{10};
    static constexpr int kServeEvery = 1024;
    static constexpr int kClockEvery = 16;
    static constexpr std::size_t kBlockBytes = 1 << 20;

private:
    CYieldDialog& box_;
    QPointer<CTnLog> log_;
    std::string pending_;
    std::chrono::steady_clock::time_point served_{};
    int unserved_ = 0; // yields since the box was served
};

} // namespace tn::ui
