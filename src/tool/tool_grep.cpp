// tarnel-tool grep: not built yet.
#include "tool/tool_commands.h"

#include <cstdio>

namespace tn::tool {

int RunGrep(int, char**) {
    std::fprintf(stderr, "tarnel-tool: 'grep' is not available yet\n");
    return 2;
}

} // namespace tn::tool
