// Loading a text file into text-buffer form.
#include "core/editor/text_file.h"

#include "core/files/file_errors.h"
#include "core/files/readable_file.h"
#include "core/resources/format.h"

#include <cstring>
#include <new>
#include <sys/mman.h>

namespace tn {

namespace {

// A plain loop, which the compiler turns into vector compares.
std::uint64_t CountByte(std::string_view bytes, char c) {
    std::uint64_t count = 0;
    for (char b : bytes)
        count += b == c;
    return count;
}

void ShowNotEnoughMemory(const UserInterface& ui, const std::string& name) {
    ui.messages.ShowMessage(FormatBounded(kMessageBufferSize, kNotEnoughMemoryText, name.c_str()),
                            MB_OK | MB_ICONEXCLAMATION);
}

bool AskOpenAnyway(const UserInterface& ui, const std::string& text) {
    return ui.messages.ShowMessage(text, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Room for the CR of one line break in sixteen bytes, so that most conversions need no new
// buffer; a tighter budget falls back to the plain size.
void ReserveForConversion(std::string& buffer, std::size_t length) {
    try {
        buffer.reserve(length + length / 16 + 16);
    } catch (const std::bad_alloc&) {
        buffer.reserve(length);
    }
    // Large pages spare most of the faults of first touching a large buffer; a hint only.
    constexpr std::uintptr_t kPage = 4096;
    constexpr std::size_t kWorthIt = 64 << 20;
    if (buffer.capacity() < kWorthIt)
        return;
    auto first = (reinterpret_cast<std::uintptr_t>(buffer.data()) + kPage - 1) & ~(kPage - 1);
    auto last =
        (reinterpret_cast<std::uintptr_t>(buffer.data()) + buffer.capacity()) & ~(kPage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

// Reads the whole file as it was when opened; false after the failure was reported.
bool ReadIntoBuffer(const UserInterface& ui, const std::string& name, std::uint64_t limit,
                    std::string& buffer) {
    CReadableFile file;
    if (int error = file.Open(name)) {
        ReportFileError(ui, name,
                        error == kNotARegularFile ? CFileException::accessDenied
                                                  : FileErrorCause(error));
        return false;
    }
    std::uint64_t length = file.Size();
    try {
        if (length > limit || length >= buffer.max_size())
            throw std::bad_alloc();
        buffer.clear();
        ReserveForConversion(buffer, static_cast<std::size_t>(length));
        buffer.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        buffer.clear();
        ShowNotEnoughMemory(ui, name);
        return false;
    }
    std::size_t got = 0;
    if (int error = file.Read(buffer.data(), buffer.size(), got)) {
        ReportFileError(ui, name, FileErrorCause(error));
        return false;
    }
    buffer.resize(got); // the file may have shrunk while it was read
    return true;
}

// The first control character that is not white space, looked for in the first 256 bytes
// (of a shorter file, all but its last byte); -1 when there is none.
int FindControlCharacter(std::string_view bytes) {
    std::size_t count = bytes.size() < 256 ? (bytes.empty() ? 0 : bytes.size() - 1) : 256;
    for (std::size_t i = 0; i < count; ++i) {
        auto c = static_cast<unsigned char>(bytes[i]);
        if (c < 32 && (c < 9 || c > 13))
            return c;
    }
    return -1;
}

// Writes CR LF in place of every `terminator`, in place, working from the end so that each
// byte moves once.
void ExpandBreaks(std::string& buffer, char terminator, std::uint64_t breaks) {
    std::size_t src = buffer.size();
    buffer.resize(src + static_cast<std::size_t>(breaks));
    char* base = buffer.data();
    std::size_t dst = buffer.size();
    while (dst > src) {
        const void* hit = ::memrchr(base, terminator, src);
        std::size_t segment =
            hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - base) + 1 : 0;
        std::size_t length = src - segment;
        dst -= length;
        std::memmove(base + dst, base + segment, length);
        if (!hit)
            break;
        dst -= 2;
        base[dst] = '\r';
        base[dst + 1] = '\n';
        src = segment - 1;
    }
}

} // namespace

FileFormat DetectFileFormat(std::string_view bytes, std::uint64_t& breaks) {
    breaks = 0;
    const char* begin = bytes.data();
    auto* cr = static_cast<const char*>(std::memchr(begin, '\r', bytes.size()));
    auto* lf = static_cast<const char*>(std::memchr(begin, '\n', bytes.size()));
    if (!cr && !lf)
        return kFormatNone;
    if (cr && (!lf || cr < lf)) {
        if (cr + 1 == lf)
            return kFormatDos;
        // A Mac text may hold no LF at all: after a lone CR, CR LF and a lone LF are both
        // invalid.
        if (lf)
            return kFormatInvalid;
        breaks = CountByte(bytes, '\r');
        return kFormatMac;
    }
    if (cr)
        return kFormatInvalid;
    breaks = CountByte(bytes, '\n');
    return kFormatUnix;
}

bool LoadTextFile(const UserInterface& ui, const std::string& name, std::uint64_t limit,
                  std::string& buffer, FileFormat& format) {
    if (!ReadIntoBuffer(ui, name, limit, buffer))
        return false;
    int control = FindControlCharacter(buffer);
    if (control >= 0 &&
        !AskOpenAnyway(ui, FormatBounded(kMessageBufferSize, kNonAnsiCharacterText,
                                         static_cast<unsigned>(control), name.c_str())))
        return false;
    format = kFormatDos;
    if (buffer.empty())
        return true;
    std::uint64_t breaks = 0;
    FileFormat detected = DetectFileFormat(buffer, breaks);
    if (detected == kFormatNone || detected == kFormatInvalid)
        return AskOpenAnyway(
            ui, FormatBounded(kMessageBufferSize, kInvalidTerminatorsText, name.c_str()));
    if (detected == kFormatDos)
        return true;
    try {
        std::uint64_t converted = buffer.size() + breaks;
        if (converted >= limit)
            throw std::bad_alloc();
        ExpandBreaks(buffer, detected == kFormatUnix ? '\n' : '\r', breaks);
    } catch (const std::bad_alloc&) {
        buffer.clear();
        ShowNotEnoughMemory(ui, name);
        return false;
    }
    format = detected;
    return true;
}

} // namespace tn
