// Moving text between files and the text buffer: load, write, backup copies (backup_file.h).
#pragma once

#include "core/editor/text_document.h"
#include "core/files/backup_file.h"
#include "core/platform/user_interface.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tn {

// The line-terminator convention of a document. Detection also gives `kFormatNone` (a non-empty
// text without any CR or LF) and `kFormatInvalid` (mixed or invalid terminators).
enum FileFormat : int {
    kFormatDos = 0,
    kFormatUnix = 1,
    kFormatMac = 2,
    kFormatNone = 3,
    kFormatInvalid = 4,
};

// The limit of a load into a new window: any size memory allows.
inline constexpr std::uint64_t kNoLoadLimit = UINT64_MAX;

// User texts of loading and saving.
inline constexpr const char* kNotEnoughMemoryText = "Not enough memory to edit file:\n%s";
inline constexpr const char* kNonAnsiCharacterText =
    "Non-ANSI character (0x%x) in the file:\n%s\nOpen it anyway?";
inline constexpr const char* kInvalidTerminatorsText =
    "Invalid line terminators in the file:\n%s\nOpen it anyway?";

// The convention of `bytes` as loading sees it: a DOS text is recognised at its first line
// break; a Unix or Mac text must use its terminator throughout. `breaks` is the number of lone
// terminators of a Unix or Mac text.
FileFormat DetectFileFormat(std::string_view bytes, std::uint64_t& breaks);

// Where a load puts the text, a piece at a time, so that a large file is never held twice.
// Either call may throw std::bad_alloc, which the load reports as not enough memory.
class ITextSink {
public:
    virtual ~ITextSink() = default;
    // Once, before the first piece: the length the text will have (less if the file shrinks
    // while it is read).
    virtual void Begin(std::uint64_t length) = 0;
    virtual void Append(std::string_view piece) = 0;
};

// Reads `name` in text-buffer form into `sink`: every line break of a Unix or Mac file becomes
// CR LF. Questions and failures go to the user; on false everything has been reported and what
// the sink received is of no use. `limit` is the largest byte count the caller accepts.
// `format` is DOS, Unix or Mac: Unix for a file without any line end (an empty one included),
// DOS for one whose mixed terminators were accepted unchanged.
bool LoadTextFile(const UserInterface& ui, const std::string& name, std::uint64_t limit,
                  ITextSink& sink, FileFormat& format);
// The same into `buffer` (reusing its storage).
bool LoadTextFile(const UserInterface& ui, const std::string& name, std::uint64_t limit,
                  std::string& buffer, FileFormat& format);

// The bytes of `text` in `format`: each CR, with an LF right after it, becomes one LF (Unix) or
// one CR (Mac); other bytes stay. DOS text is unchanged.
std::string ConvertFromBufferForm(std::string_view text, FileFormat format);

// Writes a modified document to the file of its name in its format, through a temporary file
// in the same directory renamed over the target (a symbolic link is followed, the target's
// permission bits kept). With `makeBackup` the old file becomes its `.BAK` copy first. On
// success the document is clean and entered in the recent files. The old file survives every
// failure, which is reported before false is returned. An unmodified document is not written.
bool WriteTextFile(const UserInterface& ui, ITextDocument& document, bool makeBackup,
                   IRecentFiles& recentFiles);

} // namespace tn
