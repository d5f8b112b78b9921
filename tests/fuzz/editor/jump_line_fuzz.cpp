// The log line parser on random lines, with and without names that exist: whatever it
// recognises lies within the line, and the position it gives is one the frame can use.
#include "core/editor/jump_line.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    // Names whose length is odd "exist": the choice among the positions then varies.
    const tn::JumpNameExists oddNames = [](const std::string& name) { return name.size() % 2 != 0; };
    const bool probe = size > 0 && data[0] % 2 == 0;
    tn::JumpRequest request;
    const std::size_t length = tn::ParseJumpLine(line, request, probe ? oddNames : nullptr);
    if (length == 0)
        return 0;
    if (length > size || request.fileName.empty() || request.column < 0)
        std::abort();
    // The name is a piece of the recognised part, and the part ends the position.
    const std::string_view part = line.substr(0, length);
    if (part.find(request.fileName) == std::string_view::npos)
        std::abort();
    if (part.back() != ')' && part.back() != ':')
        std::abort();
    if (!request.hexadecimal && request.lineOrAddress <= 0)
        std::abort();
    // The same line gives the same answer.
    tn::JumpRequest again;
    if (tn::ParseJumpLine(line, again, probe ? oddNames : nullptr) != length || again.fileName != request.fileName ||
        again.lineOrAddress != request.lineOrAddress || again.column != request.column)
        std::abort();
    return 0;
}
