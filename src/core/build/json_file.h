// Reading a size-checked JSON file of a tool's output.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace tn {

// The text of a regular file of at most `limit` bytes; none otherwise.
std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t limit);

} // namespace tn
