// Texts of the workspace: view switches, recovery, files changed on disk, command-line help.
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kWorkspaceStrings[] = {
    {9600, "Syntax C&olouring"},
    {9601, "Show &Line Numbers"},
};

} // namespace

std::span<const StringEntry> WorkspaceStrings() {
    return kWorkspaceStrings;
}

} // namespace tn
