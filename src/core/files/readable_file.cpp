// Reading regular files whole.
#include "core/files/readable_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {

CReadableFile::~CReadableFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

int CReadableFile::Open(const std::string& path) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0)
        return errno;
    struct stat info {};
    int result = 0;
    if (::fstat(fd_, &info) != 0)
        result = errno;
    else if (!S_ISREG(info.st_mode))
        result = kNotARegularFile;
    if (result != 0) {
        ::close(fd_);
        fd_ = -1;
        return result;
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
    return 0;
}

int CReadableFile::Read(char* data, std::size_t size, std::size_t& got) {
    got = 0;
    if (fd_ < 0)
        return EBADF;
    while (got < size) {
        ssize_t n = ::read(fd_, data + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return 0;
}

int CReadableFile::Seek(std::uint64_t offset) {
    if (fd_ < 0)
        return EBADF;
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) < 0 ? errno : 0;
}

ReadResult ReadWholeFile(const std::string& path, std::string& bytes) {
    constexpr std::size_t kGrowth = 65536;
    bytes.clear();
    CReadableFile file;
    if (int error = file.Open(path))
        // Below a file that is no folder nothing can exist either.
        return error == ENOENT || error == ENOTDIR ? ReadResult::missing : ReadResult::unreadable;
    bytes.resize(static_cast<std::size_t>(file.Size()));
    std::size_t got = 0;
    int error = file.Read(bytes.data(), bytes.size(), got);
    // A file that grew since it was opened is read on to its end.
    while (error == 0 && got == bytes.size()) {
        bytes.resize(got + kGrowth);
        std::size_t more = 0;
        error = file.Read(bytes.data() + got, kGrowth, more);
        got += more;
        if (more == 0)
            break;
    }
    bytes.resize(error == 0 ? got : 0);
    return error == 0 ? ReadResult::read : ReadResult::unreadable;
}

} // namespace tn
