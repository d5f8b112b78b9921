// CBackgroundLoad: a large file loaded into an edit control by a worker thread while the
// window shows the start of the text and stays live.
#pragma once

#include "core/editor/display_breaks.h"
#include "core/editor/text_file_stream.h"
#include "core/platform/user_interface.h"

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

class ILoader;
class QsciScintillaBase;

namespace tn::ui {

class CTnEdit;

// When a file edit window loads its file beside the view, and in what steps. Tests make them
// small.
struct BackgroundLoadSettings {
    std::uint64_t thresholdBytes = std::uint64_t{16} << 20; // larger files load beside the view
    std::size_t previewBytes = std::size_t{1} << 20;        // the start shown at once
    std::size_t pieceBytes = std::size_t{1} << 20;          // read, converted and added at a time
    // Called on the worker thread before each piece, with the flag that cancels the load;
    // tests hold the load here.
    std::function<void(const std::atomic<bool>& cancel)> beforePiece;
};

enum class LoadEnd { loaded, cancelled, failed };

// The load after the head: the scan of the file on a worker thread, the terminator question
// (asked on the user interface's thread while the start of the text shows), then the copy
// into a loader of the edit component, and the loaded document given to the control. What
// goes wrong is reported here; `finished` hears how it ended, once.
class CBackgroundLoad final : public QObject {
    Q_OBJECT
public:
    CBackgroundLoad(const UserInterface& ui, CTnEdit& edit, std::string name,
                    std::uint64_t size, BackgroundLoadSettings settings);
    // Stops the worker and gives up what it loaded.
    ~CBackgroundLoad() override;
    CBackgroundLoad(const CBackgroundLoad&) = delete;
    CBackgroundLoad& operator=(const CBackgroundLoad&) = delete;

    // Starts the scan; `progress` hears the percentage done as it grows.
    void Start(std::function<void(int)> progress, std::function<void(LoadEnd)> finished);
    // The worker stops at its next piece, and the load ends cancelled.
    void Cancel() { cancel_ = true; }
    FileFormat Format() const { return format_; }

private:
    void RunWorker(std::function<void()> work);
    void Join();
    StreamControl Control(int firstPercent, int lastPercent);
    void ScanDone(StreamOutcome outcome);
    void CopyDone(StreamOutcome outcome);
    // Reports a failed pass; the load ends failed.
    void ReportFailure(StreamOutcome outcome, int error);
    void End(LoadEnd end);

    const UserInterface& ui_;
    CTnEdit& edit_;
    const std::string name_;
    const std::uint64_t size_;
    const BackgroundLoadSettings settings_;
    std::function<void(int)> progress_;
    std::function<void(LoadEnd)> finished_;
    std::thread worker_;
    std::atomic<bool> cancel_ = false;
    std::atomic<int> percentShown_ = -1;
    StreamScan scan_;
    FileFormat format_ = kFormatDos;
    std::uint64_t length_ = 0;
    ILoader* loader_ = nullptr; // made and filled by the worker during the copy
    // Never shown: the loader is made through it (see CTnEdit::CreateLoader). Made and
    // destroyed on the interface's thread, after the worker has gone.
    std::unique_ptr<QsciScintillaBase> loaderMaker_;
    bool plain_ = false;           // a document without styles
    BreakLimits breakLimits_;
    CDisplayBreaks breaks_; // of the long lines the copy split
    bool utf8_ = true;
    int copyError_ = 0;
};

} // namespace tn::ui
