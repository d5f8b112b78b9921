// Removing the terminal's control sequences (colours, cursor moves) from a tool's output line.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// The line without ESC sequences (CSI "ESC [ ... final", OSC "ESC ] ... BEL or ESC \", and
// two-byte ESC forms) and without a carriage return at its end. A sequence cut off by the end
// of the line is dropped with it.
std::string StripEscapes(std::string_view line);

} // namespace tn
