// tarnel-tool compare: not built yet.
#include "tool/tool_commands.h"

#include <cstdio>

namespace tn::tool {

int RunCompare(int, char**) {
    std::fprintf(stderr, "tarnel-tool: 'compare' is not available yet\n");
    return 2;
}

} // namespace tn::tool
