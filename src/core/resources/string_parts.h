// The parts of the string table, one per subsystem source file.
#pragma once

#include "core/resources/string_table.h"

#include <span>
#include <vector>

namespace tn {

std::span<const StringEntry> AppStrings();
std::span<const StringEntry> EditorStrings();
std::span<const StringEntry> ProjectStrings();
std::span<const StringEntry> ProjectMessages();
std::span<const StringEntry> SearchStrings();
std::span<const StringEntry> PrintStrings();
std::span<const StringEntry> FilesStrings();
std::span<const StringEntry> ToolsStrings();
std::span<const StringEntry> ToolWindowStrings();
std::span<const StringEntry> CommandStrings();
std::span<const StringEntry> ProjectPlatformStrings();
std::span<const StringEntry> WorkspaceStrings();
std::span<const StringEntry> CodeStrings();

// Every part, in no particular order; ids are unique across parts.
std::vector<std::span<const StringEntry>> AllStringParts();

} // namespace tn
