// Size-checked reading of tool files.
#include "core/build/json_file.h"

#include <filesystem>
#include <fstream>

namespace tn {

std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t limit) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > limit)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return text;
}

} // namespace tn
