// Loading a large text file beside the user interface: the head read at once, then the scan
// and the copy in buffer form, each a pass that a worker thread runs.
#include "core/editor/text_file_stream.h"

#include "core/editor/format_scan.h"
#include "core/files/file_errors.h"
#include "core/files/readable_file.h"
#include "core/resources/format.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <thread>
#include <vector>

namespace tn {

namespace {

// The first bytes that the control-character check looks at.
constexpr std::size_t kCheckedBytes = 256;

// Reads a file a piece at a time up to the size its control gives; failures come back as an
// errno, never to the user.
class CStreamReader {
public:
    explicit CStreamReader(const StreamControl& control) : control_(control) {}
    int Open(const std::string& name) {
        if (int error = file_.Open(name))
            return error;
        left_ = std::min(file_.Size(), control_.size);
        return 0;
    }
    // The next piece, empty at the end; an errno when the read failed.
    int Next(std::string_view& piece) {
        piece = {};
        if (left_ == 0)
            return 0;
        buffer_.resize(static_cast<std::size_t>(
            std::min<std::uint64_t>(left_, std::max<std::size_t>(control_.pieceBytes, 1))));
        std::size_t got = 0;
        if (int error = file_.Read(buffer_.data(), buffer_.size(), got))
            return error;
        // The file may have shrunk while it was read.
        left_ = got < buffer_.size() ? 0 : left_ - got;
        passed_ += got;
        piece = std::string_view(buffer_.data(), got);
        return 0;
    }
    // The bytes the passes read: the file's size when opened, at most the control's.
    std::uint64_t Total() const { return std::min(file_.Size(), control_.size); }
    bool Cancelled() const { return control_.cancel && control_.cancel->load(); }
    void Tell() const {
        if (control_.progress)
            control_.progress(passed_);
    }

private:
    const StreamControl& control_;
    CReadableFile file_;
    std::uint64_t left_ = 0;
    std::uint64_t passed_ = 0;
    std::string buffer_;
};

// Where the preview ends: after its last line end, so that neither a CR LF pair nor a
// character is cut; a CR that ends the bytes read may be the first of a pair and stays out.
std::size_t PreviewEnd(std::string_view bytes, bool whole) {
    if (whole)
        return bytes.size();
    const std::size_t lf = bytes.rfind('\n');
    if (lf != std::string_view::npos)
        return lf + 1;
    const std::size_t cr = bytes.size() < 2 ? std::string_view::npos
                                            : bytes.rfind('\r', bytes.size() - 2);
    if (cr != std::string_view::npos)
        return cr + 1;
    std::size_t end = !bytes.empty() && bytes.back() == '\r' ? bytes.size() - 1 : bytes.size();
    // A UTF-8 sequence that the read cut stays out, from its lead byte on.
    for (std::size_t back = 1; back <= 3 && back <= end; ++back) {
        const auto c = static_cast<unsigned char>(bytes[end - back]);
        if (c < 0x80)
            break;
        if (c >= 0xC0) {
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            if (length > back)
                end -= back;
            break;
        }
    }
    return end;
}

} // namespace

char ConvertedTerminator(FileFormat format) {
    return format == kFormatUnix ? '\n' : format == kFormatMac ? '\r' : 0;
}

void AppendInBufferForm(std::string& out, std::string_view piece, char terminator) {
    if (!terminator) {
        out.append(piece);
        return;
    }
    for (;;) {
        const void* hit = std::memchr(piece.data(), terminator, piece.size());
        if (!hit)
            break;
        const auto at = static_cast<std::size_t>(static_cast<const char*>(hit) - piece.data());
        out.append(piece.substr(0, at));
        out.append("\r\n");
        piece.remove_prefix(at + 1);
    }
    out.append(piece);
}

int StreamErrorCause(int error) {
    return error == kNotARegularFile ? CFileException::accessDenied : FileErrorCause(error);
}

bool ReadTextFileHead(const UserInterface& ui, const std::string& name, std::uint64_t limit,
                      std::size_t previewBytes, TextFileHead& head) {
    CReadableFile file;
    if (int error = file.Open(name)) {
        ReportFileError(ui, name, StreamErrorCause(error));
        return false;
    }
    head.size = file.Size();
    if (head.size > limit) {
        ui.messages.ShowMessage(
            FormatBounded(kMessageBufferSize, kNotEnoughMemoryText, name.c_str()),
            MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(
                          head.size, std::max(previewBytes, kCheckedBytes))),
                      '\0');
    std::size_t got = 0;
    if (int error = file.Read(bytes.data(), bytes.size(), got)) {
        ReportFileError(ui, name, FileErrorCause(error));
        return false;
    }
    bytes.resize(got);
    // The check sees the first 256 bytes, or all but the last of a shorter file, as a whole
    // load does.
    const std::string_view checked =
        got < kCheckedBytes || got == head.size ? std::string_view(bytes)
                                                : std::string_view(bytes).substr(0, kCheckedBytes);
    if (int control = FindControlCharacter(checked); control >= 0) {
        const std::string question =
            FormatBounded(kMessageBufferSize, kNonAnsiCharacterText,
                          static_cast<unsigned>(control), name.c_str());
        if (ui.messages.ShowMessage(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
    }
    const std::string_view shown =
        std::string_view(bytes).substr(0, PreviewEnd(bytes, got == head.size));
    std::uint64_t breaks = 0;
    head.preview.clear();
    AppendInBufferForm(head.preview, shown, ConvertedTerminator(DetectFileFormat(shown, breaks)));
    return true;
}

namespace {

// The rest of a Unix or Mac text after its first line end, scanned by several threads at once,
// each over a range of its own: the count of its terminator, and whether the other occurs.
class CTailScan {
public:
    CTailScan(const std::string& name, const StreamControl& control, char own)
        : name_(name), control_(control), own_(own), other_(own == '\n' ? '\r' : '\n') {}
    StreamOutcome Run(std::uint64_t from, std::uint64_t to, std::uint64_t passedBefore,
                      StreamScan& scan);

private:
    void ScanRange(std::uint64_t from, std::uint64_t to);

    const std::string& name_;
    const StreamControl& control_;
    const char own_, other_;
    std::atomic<std::uint64_t> passed_ = 0;
    std::atomic<std::uint64_t> count_ = 0;
    std::atomic<bool> other_seen_ = false;
    std::atomic<bool> cancelled_ = false;
    std::atomic<int> error_ = 0;
};

StreamOutcome CTailScan::Run(std::uint64_t from, std::uint64_t to, std::uint64_t passedBefore,
                             StreamScan& scan) {
    constexpr std::uint64_t kMostThreads = 8;
    const std::uint64_t piece = std::max<std::size_t>(control_.pieceBytes, 1);
    const std::uint64_t threads = std::clamp<std::uint64_t>((to - from) / (16 * piece), 1,
                                                            kMostThreads);
    passed_ = passedBefore;
    std::vector<std::thread> workers;
    const std::uint64_t share = (to - from) / threads;
    for (std::uint64_t n = 0; n < threads; ++n) {
        const std::uint64_t start = from + n * share;
        const std::uint64_t end = n + 1 == threads ? to : start + share;
        workers.emplace_back([this, start, end] { ScanRange(start, end); });
    }
    for (std::thread& worker : workers)
        worker.join();
    if ((scan.error = error_) != 0)
        return StreamOutcome::readFailed;
    if (cancelled_)
        return StreamOutcome::cancelled;
    if (other_seen_)
        scan.detected = kFormatInvalid;
    else
        scan.breaks += count_;
    return StreamOutcome::done;
}

void CTailScan::ScanRange(std::uint64_t from, std::uint64_t to) {
    CReadableFile file;
    int error = file.Open(name_);
    if (error == 0)
        error = file.Seek(from);
    std::string buffer(std::min<std::uint64_t>(to - from, std::max<std::size_t>(
                                                               control_.pieceBytes, 1)),
                       '\0');
    std::uint64_t count = 0;
    for (std::uint64_t at = from; error == 0 && at < to && !other_seen_;) {
        if (control_.cancel && control_.cancel->load()) {
            cancelled_ = true;
            break;
        }
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(to - at, buffer.size()));
        std::size_t got = 0;
        if ((error = file.Read(buffer.data(), want, got)) != 0 || got == 0)
            break; // the file shrank: what is left is not read
        const std::string_view piece(buffer.data(), got);
        if (std::memchr(piece.data(), other_, piece.size()))
            other_seen_ = true;
        count += CountByte(piece, own_);
        at += got;
        if (control_.progress)
            control_.progress(passed_ += got);
    }
    count_ += count;
    if (error != 0)
        error_ = error;
}

} // namespace

StreamOutcome ScanTextFile(const std::string& name, const StreamControl& control,
                           StreamScan& scan) {
    CStreamReader reader(control);
    if ((scan.error = reader.Open(name)) != 0)
        return StreamOutcome::readFailed;
    CFormatScan format;
    std::string_view piece;
    std::uint64_t size = 0;
    bool settled = false, tail = false;
    for (;;) {
        if (reader.Cancelled())
            return StreamOutcome::cancelled;
        if ((scan.error = reader.Next(piece)) != 0)
            return StreamOutcome::readFailed;
        size += piece.size();
        reader.Tell();
        if (piece.empty())
            break;
        if (!format.Feed(piece)) {
            settled = true;
            break;
        }
        if (format.SettledAsLoneTerminator() && size < reader.Total()) {
            tail = true;
            break;
        }
    }
    // A DOS or invalid text is settled before its end: the copy reads the rest.
    scan.size = settled || tail ? reader.Total() : size;
    scan.detected = scan.size == 0 ? kFormatNone : format.Result();
    scan.breaks = format.Breaks();
    if (!tail)
        return StreamOutcome::done;
    CTailScan rest(name, control, scan.detected == kFormatUnix ? '\n' : '\r');
    return rest.Run(size, scan.size, size, scan);
}

bool AsksAboutTerminators(const StreamScan& scan) {
    return (scan.detected == kFormatNone && scan.size > 0) || scan.detected == kFormatInvalid;
}

FileFormat LoadedFormat(const StreamScan& scan) {
    return scan.detected == kFormatInvalid ? kFormatDos
           : scan.detected == kFormatNone  ? kFormatUnix
                                           : scan.detected;
}

std::uint64_t BufferFormLength(const StreamScan& scan) {
    const FileFormat format = LoadedFormat(scan);
    return scan.size + (format == kFormatUnix || format == kFormatMac ? scan.breaks : 0);
}

StreamOutcome CopyTextFile(const std::string& name, FileFormat format, std::uint64_t length,
                           const StreamControl& control, ITextSink& sink, int& error) {
    CStreamReader reader(control);
    if ((error = reader.Open(name)) != 0)
        return StreamOutcome::readFailed;
    const char terminator = ConvertedTerminator(format);
    std::string converted;
    std::string_view piece;
    try {
        sink.Begin(length);
        for (;;) {
            if (reader.Cancelled())
                return StreamOutcome::cancelled;
            if ((error = reader.Next(piece)) != 0)
                return StreamOutcome::readFailed;
            if (piece.empty())
                return StreamOutcome::done;
            if (terminator) {
                converted.clear();
                AppendInBufferForm(converted, piece, terminator);
                sink.Append(converted);
            } else {
                sink.Append(piece);
            }
            reader.Tell();
        }
    } catch (const std::bad_alloc&) {
        return StreamOutcome::noMemory;
    }
}

} // namespace tn
