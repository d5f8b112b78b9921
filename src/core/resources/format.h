// printf-style formatting into bounded sizes: the result is cut, never overruns.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

namespace tn {

// Size of the buffer that message boxes format into.
inline constexpr std::size_t kMessageBufferSize = 2048;

// Formats like snprintf into a buffer of `bufferSize` bytes: the result holds at most
// bufferSize - 1 characters. The format must be one of the program's own texts.
std::string FormatBounded(std::size_t bufferSize, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
std::string FormatBoundedV(std::size_t bufferSize, const char* format, std::va_list args);

// Formats without a size limit.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace tn
