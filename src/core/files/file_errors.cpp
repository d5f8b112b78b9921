// The file-error cause table, the errno mapping and the file-error message.
#include "core/files/file_errors.h"

#include "core/resources/format.h"
#include "core/resources/string_table.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace tn {
namespace {

constexpr const char* kErrorAccessing = "Error accessing '%s'\n%s";

// String ids of the causes 0 to 16; causes 0, 1 and 7 share the unspecified text.
constexpr unsigned kCauseStrings[] = {161, 161, 162, 163, 164, 165, 166, 161, 167,
                                      168, 169, 170, 171, 172, 173, 190, 191};

} // namespace

std::string FileErrorText(int cause) {
    constexpr int count = static_cast<int>(std::size(kCauseStrings));
    unsigned id = cause >= 0 && cause < count ? kCauseStrings[cause] : kCauseStrings[0];
    return LoadString(id);
}

int FileErrorCause(int errnoValue) {
    switch (errnoValue) {
    case ENOENT:
        return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return CFileException::badPath;
    case EMFILE:
    case ENFILE:
        return CFileException::tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
        return CFileException::accessDenied;
    case EBADF:
        return CFileException::invalidFile;
    case EMLINK:
        return CFileException::directoryFull;
    case ESPIPE:
    case EOVERFLOW:
        return CFileException::badSeek;
    case EIO:
    case ENXIO:
    case ENODEV:
        return CFileException::hardIO;
    case EBUSY:
    case ETXTBSY:
        return CFileException::sharingViolation;
    case EDEADLK:
    case ENOLCK:
        return CFileException::lockViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return CFileException::diskFull;
    default:
        return CFileException::generic;
    }
}

int ReportFileError(const UserInterface& ui, const std::string& name, int cause, unsigned style) {
    std::string text;
    try {
        // The message buffer bounds the text, never the name: a name is shown whole.
        const std::string causeText = FileErrorText(cause);
        text = FormatBounded(std::max(kMessageBufferSize, std::strlen(kErrorAccessing) + name.size() +
                                                              causeText.size() + 1),
                             kErrorAccessing, name.c_str(), causeText.c_str());
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
        return IDCANCEL;
    }
    ui.beeper.Beep(MB_ICONHAND);
    return ui.messages.ShowMessage(text, style);
}

int ReportFileError(const UserInterface& ui, const CFileException& error, unsigned style) {
    return ReportFileError(ui, error.fileName, error.cause, style);
}

} // namespace tn
