// Reading files through the C library's unbuffered streams; callers do their own buffering.
#include "core/tools/input_file.h"

#include "core/files/file_errors.h"
#include "core/platform/file_exception.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {

CInputFile::~CInputFile() {
    Close();
}

// Opening never blocks, so that a FIFO nobody writes is refused rather than waited on; the
// descriptor then reads and writes blocking again.
bool CInputFile::Open(const std::string& name, int* cause, bool update) {
    Close();
    auto fail = [cause](int code) {
        if (cause)
            *cause = code;
        return false;
    };
    int fd = ::open(name.c_str(), (update ? O_RDWR : O_RDONLY) | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fail(FileErrorCause(errno));
    struct stat info {};
    int flags = -1;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (flags = ::fcntl(fd, F_GETFL)) < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        ::close(fd);
        return fail(CFileException::accessDenied); // a directory, FIFO or device is no file
    }
    file_ = ::fdopen(fd, update ? "r+b" : "rb");
    if (!file_) {
        int error = errno;
        ::close(fd);
        return fail(FileErrorCause(error));
    }
    std::setvbuf(file_, nullptr, _IONBF, 0);
    name_ = name;
    position_ = 0;
    return true;
}

void CInputFile::Close() {
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

void CInputFile::Fail(int errnoValue) const {
    throw CFileException(errnoValue ? FileErrorCause(errnoValue) : CFileException::hardIO, name_);
}

std::size_t CInputFile::Read(char* buffer, std::size_t size) {
    if (!file_)
        throw CFileException(CFileException::invalidFile, name_);
    errno = 0;
    std::size_t count = std::fread(buffer, 1, size, file_);
    if (count < size && std::ferror(file_))
        Fail(errno);
    position_ += static_cast<std::int64_t>(count);
    return count;
}

void CInputFile::Write(const char* buffer, std::size_t size) {
    if (!file_)
        throw CFileException(CFileException::invalidFile, name_);
    errno = 0;
    std::size_t count = std::fwrite(buffer, 1, size, file_);
    position_ += static_cast<std::int64_t>(count);
    if (count < size)
        Fail(errno);
}

void CInputFile::Seek(std::int64_t offset) {
    if (!file_)
        throw CFileException(CFileException::invalidFile, name_);
    static_assert(sizeof(long) >= sizeof(std::int64_t), "64-bit file offsets need a 64-bit long");
    if (offset < 0)
        throw CFileException(CFileException::badSeek, name_);
    errno = 0;
    if (std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
        throw CFileException(CFileException::badSeek, name_);
    std::clearerr(file_);
    position_ = offset;
}

std::int64_t CInputFile::GetLength() {
    if (!file_)
        throw CFileException(CFileException::invalidFile, name_);
    errno = 0;
    if (std::fseek(file_, 0, SEEK_END) != 0)
        throw CFileException(CFileException::badSeek, name_);
    long length = std::ftell(file_);
    if (length < 0)
        Fail(errno);
    Seek(position_);
    return length;
}

} // namespace tn
