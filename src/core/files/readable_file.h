// Reading regular files whole, without ever waiting on a FIFO or a device.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tn {

// What Open gives for a name that exists but is no regular file (a directory, a FIFO...).
inline constexpr int kNotARegularFile = -1;

class CReadableFile {
public:
    CReadableFile() = default;
    ~CReadableFile();
    CReadableFile(const CReadableFile&) = delete;
    CReadableFile& operator=(const CReadableFile&) = delete;

    // 0 when `path` is open as a regular file; otherwise the errno of the failure, or
    // kNotARegularFile. Opening never blocks, so a FIFO is refused rather than waited on.
    int Open(const std::string& path);
    // The size the file had when it was opened.
    std::uint64_t Size() const { return size_; }
    // Reads into `data` until `size` bytes are read or the file ends; 0 or the errno of a
    // failure. `got` is the count read.
    int Read(char* data, std::size_t size, std::size_t& got);
    // The next Read starts `offset` bytes into the file; 0 or the errno of a failure.
    int Seek(std::uint64_t offset);

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

enum class ReadResult { read, missing, unreadable };

// Reads the whole file into `bytes` (emptied first), to its end even if it grew since it was
// opened. `missing` when nothing exists at the path; `unreadable` when something exists but
// cannot be read as a regular file (`bytes` then empty).
ReadResult ReadWholeFile(const std::string& path, std::string& bytes);

} // namespace tn
