// The list of all parts of the string table.
#include "core/resources/string_parts.h"

namespace tn {

std::vector<std::span<const StringEntry>> AllStringParts() {
    return {AppStrings(),      EditorStrings(),     ProjectStrings(), ProjectMessages(),
            SearchStrings(),   PrintStrings(),      FilesStrings(),   ToolsStrings(),
            CommandStrings(),  ToolWindowStrings(), ProjectPlatformStrings(), WorkspaceStrings(),
            CodeStrings()};
}

} // namespace tn
