// What an edit window can hold.
#include "core/editor/edit_window_limits.h"

#include "core/resources/format.h"

namespace tn {

std::uint64_t EditMemoryNeeded(std::uint64_t fileSize) {
    return fileSize * kEditMemoryFactor;
}

EditWindowFit CheckEditWindowFit(std::uint64_t fileSize,
                                 std::optional<std::uint64_t> availableMemory) {
    if (fileSize > kEditWindowLimit)
        return EditWindowFit::tooLarge;
    if (availableMemory && EditMemoryNeeded(fileSize) > *availableMemory)
        return EditWindowFit::notEnoughMemory;
    return EditWindowFit::fits;
}

std::string FormatByteSize(std::uint64_t bytes) {
    if (bytes < 1024)
        return Format("%llu bytes", static_cast<unsigned long long>(bytes));
    const char* const units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB"};
    double value = static_cast<double>(bytes) / 1024;
    int unit = 0;
    // 1023.95 and above would print as "1024.0"; it belongs to the next unit.
    while (value >= 1023.95 && unit < 5) {
        value /= 1024;
        ++unit;
    }
    return Format("%.1f %s", value, units[unit]);
}

} // namespace tn
