// Loading a text file into text-buffer form: a first pass finds the terminator convention, a
// second hands the converted text to the sink a piece at a time.
#include "core/editor/text_file.h"

#include "core/editor/format_scan.h"
#include "core/editor/text_file_stream.h"
#include "core/files/file_errors.h"
#include "core/files/readable_file.h"
#include "core/resources/format.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace tn {

namespace {

constexpr std::size_t kPiece = 1 << 20;

void ShowNotEnoughMemory(const UserInterface& ui, const std::string& name) {
    ui.messages.ShowMessage(FormatBounded(kMessageBufferSize, kNotEnoughMemoryText, name.c_str()),
                            MB_OK | MB_ICONEXCLAMATION);
}

bool AskOpenAnyway(const UserInterface& ui, const std::string& text) {
    return ui.messages.ShowMessage(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Reads the file a piece at a time; a read error is reported and ends it.
class CPieceReader {
public:
    CPieceReader(const UserInterface& ui, const std::string& name) : ui_(ui), name_(name) {}
    // False after the failure was reported.
    bool Open() {
        if (int error = file_.Open(name_)) {
            ReportFileError(ui_, name_, StreamErrorCause(error));
            return false;
        }
        left_ = file_.Size();
        return true;
    }
    std::uint64_t Size() const { return file_.Size(); }
    // The next piece, empty at the end (never past the size the file had when opened); false
    // after a read error was reported.
    bool Next(std::string_view& piece) {
        piece = {};
        if (left_ == 0)
            return true;
        buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(left_, kPiece)));
        std::size_t got = 0;
        if (int error = file_.Read(buffer_.data(), buffer_.size(), got)) {
            ReportFileError(ui_, name_, FileErrorCause(error));
            return false;
        }
        // The file may have shrunk while it was read.
        left_ = got < buffer_.size() ? 0 : left_ - got;
        piece = std::string_view(buffer_.data(), got);
        return true;
    }

private:
    const UserInterface& ui_;
    const std::string& name_;
    CReadableFile file_;
    std::uint64_t left_ = 0;
    std::string buffer_;
};

struct Scan {
    std::uint64_t size = 0; // of the file when the scan opened it
    int control = -1;
    FileFormat format = kFormatDos;
    std::uint64_t breaks = 0;
};

// The first pass: the control character check and the convention.
bool ScanFile(const UserInterface& ui, const std::string& name, std::uint64_t limit, Scan& scan) {
    CPieceReader reader(ui, name);
    if (!reader.Open())
        return false;
    scan.size = reader.Size();
    if (scan.size > limit) {
        ShowNotEnoughMemory(ui, name);
        return false;
    }
    CFormatScan format;
    std::string_view piece;
    bool first = true, empty = true;
    do {
        if (!reader.Next(piece))
            return false;
        if (first)
            scan.control = FindControlCharacter(piece); // the first piece has 256 bytes or all
        first = false;
        empty = empty && piece.empty();
    } while (!piece.empty() && format.Feed(piece));
    scan.format = empty ? kFormatNone : format.Result();
    scan.breaks = format.Breaks();
    return true;
}

// The second pass: each piece to the sink in buffer form; no more of the file than the first
// pass saw. What went wrong is reported here.
bool CopyFile(const UserInterface& ui, const std::string& name, FileFormat format,
              std::uint64_t size, std::uint64_t length, ITextSink& sink) {
    StreamControl control;
    control.size = size;
    int error = 0;
    switch (CopyTextFile(name, format, length, control, sink, error)) {
    case StreamOutcome::done:
        return true;
    case StreamOutcome::readFailed:
        ReportFileError(ui, name, StreamErrorCause(error));
        return false;
    case StreamOutcome::noMemory:
        ShowNotEnoughMemory(ui, name);
        return false;
    case StreamOutcome::cancelled:
        break;
    }
    return false;
}

// The string a load fills, reserved at its final size.
class StringSink final : public ITextSink {
public:
    explicit StringSink(std::string& buffer) : buffer_(buffer) {}
    void Begin(std::uint64_t length) override {
        buffer_.clear();
        if (length >= buffer_.max_size())
            throw std::bad_alloc();
        buffer_.reserve(static_cast<std::size_t>(length));
        AdviseLargePages();
    }
    void Append(std::string_view piece) override { buffer_.append(piece); }

private:
    // Large pages spare most of the faults of first touching a large buffer; a hint only.
    void AdviseLargePages() {
        constexpr std::uintptr_t kPage = 4096;
        constexpr std::size_t kWorthIt = 64 << 20;
        if (buffer_.capacity() < kWorthIt)
            return;
        auto first = (reinterpret_cast<std::uintptr_t>(buffer_.data()) + kPage - 1) & ~(kPage - 1);
        auto last =
            (reinterpret_cast<std::uintptr_t>(buffer_.data()) + buffer_.capacity()) & ~(kPage - 1);
        if (last > first)
            ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }

    std::string& buffer_;
};

} // namespace

FileFormat DetectFileFormat(std::string_view bytes, std::uint64_t& breaks) {
    CFormatScan scan;
    scan.Feed(bytes);
    breaks = 0;
    const FileFormat format = scan.Result();
    if (format == kFormatUnix || format == kFormatMac)
        breaks = scan.Breaks();
    return format;
}

bool LoadTextFile(const UserInterface& ui, const std::string& name, std::uint64_t limit,
                  ITextSink& sink, FileFormat& format) {
    Scan scan;
    if (!ScanFile(ui, name, limit, scan))
        return false;
    if (scan.control >= 0 &&
        !AskOpenAnyway(ui, FormatBounded(kMessageBufferSize, kNonAnsiCharacterText,
                                         static_cast<unsigned>(scan.control), name.c_str())))
        return false;
    StreamScan found;
    found.detected = scan.format;
    found.breaks = scan.breaks;
    found.size = scan.size;
    if (AsksAboutTerminators(found) &&
        !AskOpenAnyway(ui,
                       FormatBounded(kMessageBufferSize, kInvalidTerminatorsText, name.c_str())))
        return false;
    format = LoadedFormat(found);
    const std::uint64_t length = BufferFormLength(found);
    if (format != kFormatDos && length >= limit) {
        ShowNotEnoughMemory(ui, name);
        return false;
    }
    return CopyFile(ui, name, format, scan.size, length, sink);
}

bool LoadTextFile(const UserInterface& ui, const std::string& name, std::uint64_t limit,
                  std::string& buffer, FileFormat& format) {
    StringSink sink(buffer);
    if (LoadTextFile(ui, name, limit, sink, format))
        return true;
    buffer.clear();
    return false;
}

} // namespace tn
