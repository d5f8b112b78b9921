// The subcommands of tarnel-tool; each takes the arguments after its own name.
#pragma once

namespace tn::tool {

int RunGrep(int argc, char** argv);
int RunCompare(int argc, char** argv);
int RunStrings(int argc, char** argv);
int RunHexdump(int argc, char** argv);

} // namespace tn::tool
