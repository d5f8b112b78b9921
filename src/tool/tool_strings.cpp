// tarnel-tool strings: not built yet.
#include "tool/tool_commands.h"

#include <cstdio>

namespace tn::tool {

int RunStrings(int, char**) {
    std::fprintf(stderr, "tarnel-tool: 'strings' is not available yet\n");
    return 2;
}

} // namespace tn::tool
