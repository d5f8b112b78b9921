// What an edit window can hold: the largest text and the memory it takes to load one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tn {

// The edit component counts positions in 32-bit signed numbers, and its text store grows by
// up to a third at a time when it runs out of room: a text above three quarters of 2^31 bytes
// could overflow on the next keystroke. Below that, with room to spare for typing.
inline constexpr std::uint64_t kEditWindowLimit = std::uint64_t{1400} << 20;

// Loading a file holds the loaded copy and the component's own at once, with the line
// index: about this many times the text's size.
inline constexpr std::uint64_t kEditMemoryFactor = 3;

enum class EditWindowFit { fits, tooLarge, notEnoughMemory };

// Whether a file of `fileSize` bytes may go into an edit window, given the memory still
// free (none when unknown: then only the size limit applies).
EditWindowFit CheckEditWindowFit(std::uint64_t fileSize,
                                 std::optional<std::uint64_t> availableMemory);

// The memory a file of `fileSize` bytes takes to load into an edit window.
std::uint64_t EditMemoryNeeded(std::uint64_t fileSize);

// A size as a user reads it, in the binary units the limits are set in and the file dialogs
// show: "812 bytes", "4.2 KiB", "1.4 MiB", "2.5 GiB" (units of 1024).
std::string FormatByteSize(std::uint64_t bytes);

} // namespace tn
