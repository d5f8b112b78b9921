// CBackgroundLoad: the scan and the copy of a large file on a worker thread, and what the
// user-interface thread does between them and after.
#include "ui/editor/background_load.h"

#include "core/editor/edit_window_limits.h"
#include "core/editor/piped_sink.h"
#include "core/files/file_errors.h"
#include "core/files/utf8_text.h"
#include "core/resources/format.h"
#include "ui/editor/ready_pages.h"
#include "ui/editor/tn_edit.h"

#include <QPointer>

#include <algorithm>
#include <new>
#include <utility>

namespace tn::ui {

namespace {

// The scan takes this share of the progress figure, the copy the rest.
constexpr int kScanPercent = 20;

// Pieces that wait between reading and the loader: enough to keep both busy, few enough
// that they add little to the memory at the end of the load, when it is highest.
constexpr std::size_t kPiecesAhead = 3;

// The edit component's loader as a sink of the copy, on a thread of the copy's own: Begin
// makes the loader at the text's size. The component writes all of each large block it takes
// for the text and its lines at once, so their pages are made ready first.
class LoaderSink final : public ITextSink {
public:
    LoaderSink(const CTnEdit& edit, QsciScintillaBase& maker, bool plain, ILoader*& loader)
        : edit_(edit), maker_(maker), plain_(plain), loader_(loader) {}
    void Begin(std::uint64_t length) override {
        CReadyPagesScope ready(ReadyPart::whole);
        if (!(loader_ = edit_.CreateLoader(maker_, length, plain_)))
            throw std::bad_alloc();
    }
    void Append(std::string_view piece) override {
        CReadyPagesScope ready(ReadyPart::grownFrom);
        if (loader_->AddData(piece.data(), static_cast<std::ptrdiff_t>(piece.size())) !=
            QsciScintillaBase::SC_STATUS_OK)
            throw std::bad_alloc();
    }

private:
    const CTnEdit& edit_;
    QsciScintillaBase& maker_;
    const bool plain_;
    ILoader*& loader_;
};

// Long lines split into rows on the way to the sink, as a text loaded at once is shown.
class BreakingSink final : public ITextSink {
public:
    BreakingSink(ITextSink& inner, BreakLimits limits)
        : inner_(inner), limits_(limits),
          breaking_(breaks_, limits, [this](std::string_view shown) { inner_.Append(shown); }) {}
    void Begin(std::uint64_t length) override {
        // A break byte for each row at most.
        inner_.Begin(length + length / std::max<std::size_t>(limits_.rowBytes, 1) + 1);
    }
    void Append(std::string_view piece) override { breaking_.Feed(piece); }
    void Finish() { breaking_.Finish(); }
    CDisplayBreaks TakeBreaks() { return std::move(breaks_); }

private:
    ITextSink& inner_;
    const BreakLimits limits_;
    CDisplayBreaks breaks_;
    CBreakingLoader breaking_;
};

// Whether the text is UTF-8, checked on the way to the sink.
class Utf8CheckedSink final : public ITextSink {
public:
    explicit Utf8CheckedSink(ITextSink& inner) : inner_(inner) {}
    void Begin(std::uint64_t length) override { inner_.Begin(length); }
    void Append(std::string_view piece) override {
        utf8_.Feed(piece);
        inner_.Append(piece);
    }
    bool Valid() const { return utf8_.Valid(); }

private:
    ITextSink& inner_;
    CUtf8Check utf8_;
};

} // namespace

CBackgroundLoad::CBackgroundLoad(const UserInterface& ui, CTnEdit& edit, std::string name,
                                 std::uint64_t size, BackgroundLoadSettings settings)
    : ui_(ui), edit_(edit), name_(std::move(name)), size_(size), settings_(std::move(settings)) {}

CBackgroundLoad::~CBackgroundLoad() {
    cancel_ = true;
    Join();
    if (loader_)
        loader_->Release();
}

void CBackgroundLoad::Join() {
    if (worker_.joinable())
        worker_.join();
}

// Runs `work` on the worker thread, which ends by posting its outcome to this object; the
// posted call is dropped if this object is gone by then.
void CBackgroundLoad::RunWorker(std::function<void()> work) {
    Join();
    worker_ = std::thread([this, work = std::move(work)] {
        if (settings_.beforePiece)
            settings_.beforePiece(cancel_);
        work();
    });
}

StreamControl CBackgroundLoad::Control(int firstPercent, int lastPercent) {
    StreamControl control;
    control.size = size_;
    control.pieceBytes = settings_.pieceBytes;
    control.cancel = &cancel_;
    control.progress = [this, firstPercent, lastPercent](std::uint64_t passed) {
        if (settings_.beforePiece)
            settings_.beforePiece(cancel_);
        const int percent =
            firstPercent +
            static_cast<int>(size_ == 0 ? lastPercent - firstPercent
                                        : static_cast<double>(passed) / static_cast<double>(size_) *
                                              (lastPercent - firstPercent));
        // The scan's threads report at once: only a figure above every one shown goes out.
        int shown = percentShown_.load();
        do {
            if (percent <= shown)
                return;
        } while (!percentShown_.compare_exchange_weak(shown, percent));
        QMetaObject::invokeMethod(
            this, [this, percent] { progress_(percent); }, Qt::QueuedConnection);
    };
    return control;
}

void CBackgroundLoad::Start(std::function<void(int)> progress,
                            std::function<void(LoadEnd)> finished) {
    progress_ = std::move(progress);
    finished_ = std::move(finished);
    RunWorker([this, control = Control(0, kScanPercent)] {
        const StreamOutcome outcome = ScanTextFile(name_, control, scan_);
        QMetaObject::invokeMethod(
            this, [this, outcome] { ScanDone(outcome); }, Qt::QueuedConnection);
    });
}

void CBackgroundLoad::ScanDone(StreamOutcome outcome) {
    Join();
    if (outcome != StreamOutcome::done) {
        ReportFailure(outcome, scan_.error);
        return;
    }
    if (cancel_) {
        End(LoadEnd::cancelled);
        return;
    }
    if (AsksAboutTerminators(scan_)) {
        // The question stands over the start of the text; the window may go meanwhile.
        QPointer<CBackgroundLoad> alive(this);
        const bool yes =
            ui_.messages.ShowMessage(
                FormatBounded(kMessageBufferSize, kInvalidTerminatorsText, name_.c_str()),
                MB_YESNO | MB_ICONQUESTION) == IDYES;
        if (!alive)
            return;
        if (!yes || cancel_) {
            End(yes ? LoadEnd::cancelled : LoadEnd::failed);
            return;
        }
    }
    format_ = LoadedFormat(scan_);
    length_ = BufferFormLength(scan_);
    if (length_ >= kEditWindowLimit) {
        ReportFailure(StreamOutcome::noMemory, 0);
        return;
    }
    plain_ = edit_.WantsPlainDocument(length_);
    breakLimits_ = edit_.LoadBreakLimits();
    loaderMaker_ = std::make_unique<QsciScintillaBase>();
    StreamControl control = Control(kScanPercent, 100);
    control.size = scan_.size; // no more than the scan saw
    RunWorker([this, control] {
        // Reading and converting on this thread, the loader on the pipe's: they overlap.
        LoaderSink loader(edit_, *loaderMaker_, plain_, loader_);
        StreamOutcome outcome;
        {
            CPipedSink pipe(loader, kPiecesAhead);
            BreakingSink breaking(pipe, breakLimits_);
            Utf8CheckedSink sink(breaking);
            outcome = CopyTextFile(name_, format_, length_, control, sink, copyError_);
            try {
                if (outcome == StreamOutcome::done) {
                    breaking.Finish();
                    pipe.Finish();
                }
            } catch (const std::bad_alloc&) {
                outcome = StreamOutcome::noMemory;
            }
            utf8_ = sink.Valid();
            breaks_ = breaking.TakeBreaks();
        }
        QMetaObject::invokeMethod(
            this, [this, outcome] { CopyDone(outcome); }, Qt::QueuedConnection);
    });
}

void CBackgroundLoad::CopyDone(StreamOutcome outcome) {
    Join();
    if (outcome != StreamOutcome::done || cancel_) {
        if (loader_)
            loader_->Release();
        loader_ = nullptr;
        ReportFailure(cancel_ ? StreamOutcome::cancelled : outcome, copyError_);
        return;
    }
    ILoader* loader = loader_;
    loader_ = nullptr;
    edit_.TakeLoadedDocument(loader, length_, plain_, utf8_, std::move(breaks_));
    End(LoadEnd::loaded);
}

void CBackgroundLoad::ReportFailure(StreamOutcome outcome, int error) {
    switch (outcome) {
    case StreamOutcome::cancelled:
        End(LoadEnd::cancelled);
        return;
    case StreamOutcome::readFailed:
        ReportFileError(ui_, name_, StreamErrorCause(error));
        break;
    case StreamOutcome::noMemory:
    case StreamOutcome::done:
        ui_.messages.ShowMessage(
            FormatBounded(kMessageBufferSize, kNotEnoughMemoryText, name_.c_str()),
            MB_OK | MB_ICONEXCLAMATION);
        break;
    }
    End(LoadEnd::failed);
}

// The last thing this object does: `finished` may delete it.
void CBackgroundLoad::End(LoadEnd end) {
    if (auto finished = std::move(finished_))
        finished(end);
}

} // namespace tn::ui
