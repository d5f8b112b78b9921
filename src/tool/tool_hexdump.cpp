// tarnel-tool hexdump: not built yet.
#include "tool/tool_commands.h"

#include <cstdio>

namespace tn::tool {

int RunHexdump(int, char**) {
    std::fprintf(stderr, "tarnel-tool: 'hexdump' is not available yet\n");
    return 2;
}

} // namespace tn::tool
