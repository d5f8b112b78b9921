// The machine's memory figures.
#include "ui/app/memory_status.h"

#include <charconv>
#include <fstream>
#include <iterator>

namespace tn::ui {

namespace {

// The number of kilobytes after "Key:", or none.
std::optional<unsigned long> Field(std::string_view text, std::string_view key) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        std::string_view line = text.substr(pos, end == std::string_view::npos ? end : end - pos);
        if (line.size() > key.size() && line.substr(0, key.size()) == key &&
            line[key.size()] == ':') {
            std::size_t digits = line.find_first_of("0123456789", key.size());
            unsigned long value = 0;
            if (digits == std::string_view::npos)
                return std::nullopt;
            auto [ptr, error] =
                std::from_chars(line.data() + digits, line.data() + line.size(), value);
            if (error != std::errc())
                return std::nullopt;
            return value;
        }
        if (end == std::string_view::npos)
            break;
        pos = end + 1;
    }
    return std::nullopt;
}

} // namespace

std::optional<MemoryStatus> ParseMemInfo(std::string_view text) {
    std::optional<unsigned long> total = Field(text, "MemTotal");
    if (!total || *total == 0)
        return std::nullopt;
    std::optional<unsigned long> free = Field(text, "MemAvailable");
    if (!free)
        free = Field(text, "MemFree");
    MemoryStatus status;
    status.totalKb = *total;
    status.freeKb = free ? std::min(*free, *total) : 0;
    status.loadPercent = static_cast<unsigned long>(
        (static_cast<unsigned long long>(status.totalKb - status.freeKb) * 100) / status.totalKb);
    return status;
}

MemoryStatus ReadMemoryStatus(const std::string& path) {
    std::ifstream in(path);
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > 1 << 20)
            break;
    }
    return ParseMemInfo(text).value_or(MemoryStatus{});
}

} // namespace tn::ui
