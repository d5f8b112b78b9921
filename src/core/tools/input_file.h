// A file opened for reading (or update) with 64-bit offsets; errors throw CFileException.
#pragma once

#include "core/tools/byte_source.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace tn {

class CInputFile final : public IByteSource {
public:
    CInputFile() = default;
    ~CInputFile() override;

    // Opens `name` for reading in binary mode, and for writing too when `update` is set. False
    // when it cannot be opened, with the file error's cause in `cause` when given; anything but
    // a regular file (a directory, a FIFO, a device) is refused as access denied.
    bool Open(const std::string& name, int* cause = nullptr, bool update = false);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& GetFileName() const { return name_; }

    // Reads up to `size` bytes at the file position; fewer only at the end of the file.
    std::size_t Read(char* buffer, std::size_t size) override;
    // Writes `size` bytes at the file position (a file opened for update only).
    void Write(const char* buffer, std::size_t size);
    // Moves the file position to `offset` bytes from the start.
    void Seek(std::int64_t offset);
    std::int64_t GetPosition() const { return position_; }
    // The length of the file in bytes; the file position stays where it was.
    std::int64_t GetLength();

private:
    [[noreturn]] void Fail(int errnoValue) const;

    std::FILE* file_ = nullptr;
    std::string name_;
    std::int64_t position_ = 0;
};

} // namespace tn
