// The machine's memory figures for the About box, read from /proc/meminfo.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tn::ui {

struct MemoryStatus {
    unsigned long totalKb = 0;
    unsigned long freeKb = 0;
    unsigned long loadPercent = 0; // the part of the memory in use
};

// The figures of a meminfo text: MemTotal, and MemAvailable (MemFree when the kernel does not
// report it); none when the total is missing or zero.
std::optional<MemoryStatus> ParseMemInfo(std::string_view text);

// The figures of this machine; all zero when they cannot be read.
MemoryStatus ReadMemoryStatus(const std::string& path = "/proc/meminfo");

} // namespace tn::ui
