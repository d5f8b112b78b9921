// Loading a large text file beside the user interface: its head read at once (the start of the
// text to show, and the question of its first bytes asked before its window shows), then the
// whole file scanned and converted by a worker thread that says nothing to the user itself:
// what went wrong comes back as an outcome for the window to report.
#pragma once

#include "core/editor/text_file.h"
#include "core/platform/user_interface.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tn {

// The start of a file, read before its window shows.
struct TextFileHead {
    std::uint64_t size = 0; // of the file when its head was read
    // The first bytes in text-buffer form, converted as their first line end asks; they end
    // at a line end when they hold one, so that no CR LF pair or character is cut.
    std::string preview;
};

// Reads the head of `name`, at most `previewBytes` of it, and asks what LoadTextFile asks of
// the first bytes: a file that cannot be opened, one larger than `limit`, a control character.
// False when that was reported or refused.
bool ReadTextFileHead(const UserInterface& ui, const std::string& name, std::uint64_t limit,
                      std::size_t previewBytes, TextFileHead& head);

// How a worker's pass over a file ended.
enum class StreamOutcome { done, cancelled, readFailed, noMemory };

// What a pass reads of the file, and what it tells while it runs.
struct StreamControl {
    std::uint64_t size = 0; // no byte past it is read (the file may have grown since its head)
    std::size_t pieceBytes = std::size_t{1} << 20;
    const std::atomic<bool>* cancel = nullptr; // looked at before each piece
    // Bytes of the file passed so far, after each piece.
    std::function<void(std::uint64_t)> progress;
};

struct StreamScan {
    FileFormat detected = kFormatNone; // as the scan found it: none and invalid included
    std::uint64_t breaks = 0;          // lone terminators of a Unix or Mac text
    std::uint64_t size = 0;            // bytes scanned
    int error = 0;                     // of a failed read: an errno, or kNotARegularFile
};

// Pass one: the terminator convention of `name`.
StreamOutcome ScanTextFile(const std::string& name, const StreamControl& control,
                           StreamScan& scan);

// Whether the scan found what LoadTextFile asks about ("Invalid line terminators...").
bool AsksAboutTerminators(const StreamScan& scan);
// The convention the document takes after the scan, as LoadTextFile gives it: DOS for mixed
// terminators kept unchanged, Unix for a text without any line end.
FileFormat LoadedFormat(const StreamScan& scan);
// The length of the text in buffer form.
std::uint64_t BufferFormLength(const StreamScan& scan);

// Pass two: the file in buffer form of `format` into `sink` (Begin with `length`). `error` is
// set for a failed read; a sink that throws std::bad_alloc ends the pass with noMemory.
StreamOutcome CopyTextFile(const std::string& name, FileFormat format, std::uint64_t length,
                           const StreamControl& control, ITextSink& sink, int& error);

// The file-error cause of a pass's `error`, for ReportFileError.
int StreamErrorCause(int error);

// Appends `piece` to `out` in buffer form: each `terminator` (LF or CR) becomes CR LF; with
// terminator 0 the bytes are copied as they are.
void AppendInBufferForm(std::string& out, std::string_view piece, char terminator);
// The lone terminator that `format` converts to CR LF: LF for Unix, CR for Mac, else 0.
char ConvertedTerminator(FileFormat format);

} // namespace tn
