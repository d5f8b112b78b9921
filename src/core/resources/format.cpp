// printf-style formatting into bounded sizes.
#include "core/resources/format.h"

#include <cstdio>
#include <vector>

namespace tn {

std::string FormatBoundedV(std::size_t bufferSize, const char* format, std::va_list args) {
    if (bufferSize == 0)
        return {};
    std::vector<char> buffer(bufferSize);
    int written = std::vsnprintf(buffer.data(), bufferSize, format, args);
    if (written < 0)
        return {};
    std::size_t length = static_cast<std::size_t>(written);
    return std::string(buffer.data(), length < bufferSize ? length : bufferSize - 1);
}

std::string FormatBounded(std::size_t bufferSize, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string result = FormatBoundedV(bufferSize, format, args);
    va_end(args);
    return result;
}

std::string Format(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result;
    if (length > 0) {
        result.resize(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(result.data(), result.size(), format, args);
        result.resize(static_cast<std::size_t>(length));
    }
    va_end(args);
    return result;
}

} // namespace tn
