// Reading files through the C library's unbuffered streams; callers do their own buffering.
#include "core/tools/input_file.h"

#include "core/files/file_errors.h"
#include "core/platform/file_exception.h"

#include <cerrno>
#include <filesystem>

namespace tn {

CInputFile::~CInputFile() {
    Close();
}

bool CInputFile::Open(const std::string& name, int* cause, bool update) {
    Close();
    std::error_code ignored;
    if (std::filesystem::is_directory(name, ignored)) {
        if (cause)
            *cause = CFileException::accessDenied;
        return false;
    }
    errno = 0;
    file_ = std::fopen(name.c_str(), update ? "r+b" : "rb");
    if (!file_) {
        if (cause)
            *cause = FileErrorCause(errno);
        return false;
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
