// The file error raised by every file operation: a cause code and the file's name.
#pragma once

#include <stdexcept>
#include <string>

namespace tn {

class CFileException : public std::runtime_error {
public:
    enum Cause : int {
        none = 0,
        generic = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
        // Causes of our own, for what the platform of the original causes could not meet.
        notRegularFile = 15, // a directory, FIFO, socket or device named where a file belongs
        linkLoop = 16,       // symbolic links that lead back to themselves
    };

    CFileException(int cause, std::string fileName)
        : std::runtime_error("file error"), cause(cause), fileName(std::move(fileName)) {}

    int cause;
    std::string fileName;
};

} // namespace tn
