// The build output parser on random output: every line of the input fed as a tool's line, with
// the folder changes and CMake texts it may hold; nothing may read out of bounds, and every
// position recorded has a line and a full path.
#include "core/build/build_output_parser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Names resolve against a folder that does not exist: the file system answers "no".
    tn::CBuildMessages messages;
    tn::CBuildOutputParser parser(messages);
    parser.StartCommand("/nonexistent-tarnel-fuzz/build");
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t line = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        parser.AddLine(text.substr(0, end), line++);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    for (const tn::BuildMessage& message : messages.All())
        if (message.line <= 0 || message.file.empty() || message.file.front() != '/')
            std::abort();
    for (std::size_t i = 0; i < messages.ErrorCount(); ++i)
        if (!messages.Next() || !messages.Previous() || !messages.Next())
            std::abort();
    return 0;
}
