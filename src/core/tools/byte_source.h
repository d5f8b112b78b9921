// A stream of bytes read front to back: a file, or memory in tests and fuzz targets.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace tn {

class IByteSource {
public:
    IByteSource() = default;
    virtual ~IByteSource() = default;
    IByteSource(const IByteSource&) = delete;
    IByteSource& operator=(const IByteSource&) = delete;

    // Reads up to `size` bytes; 0 only at the end. Read errors throw CFileException.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Bytes held in memory; the caller keeps them alive.
class CMemorySource final : public IByteSource {
public:
    explicit CMemorySource(std::string_view bytes) : bytes_(bytes) {}

    std::size_t Read(char* buffer, std::size_t size) override {
        std::size_t count = std::min(size, bytes_.size() - position_);
        if (count > 0)
            std::memcpy(buffer, bytes_.data() + position_, count);
        position_ += count;
        return count;
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

} // namespace tn
