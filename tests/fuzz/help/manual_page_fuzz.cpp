// Manual-page text and the manual help setting on random bytes: the plain text holds no
// backspace and never grows, colour sequences go, text without either stays as it is, and a
// word the viewer accepts is passed to the manual as one argument of its own.
#include "core/help/manual_page.h"
#include "support/fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

using tn::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string plain = tn::PlainManualText(input);
    Check(plain.size() <= size && plain.find('\b') == std::string::npos);
    // A text of colour sequences alone leaves nothing.
    if (size < 64) {
        const std::string coloured = "\x1b[1m" + std::string(input.substr(0, input.find_first_of("\b\x1b"))) + "\x1b[0m";
        Check(tn::PlainManualText(coloured) == input.substr(0, input.find_first_of("\b\x1b")));
    }
    if (input.find('\b') == std::string_view::npos && input.find('\x1b') == std::string_view::npos)
        Check(plain == input);
    // Overstriking every character (bold) gives the text back.
    if (size < 256 && input.find('\b') == std::string_view::npos &&
        input.find('\x1b') == std::string_view::npos &&
        std::all_of(input.begin(), input.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string bold;
        for (char c : input)
            bold += std::string{c, '\b', c};
        Check(tn::PlainManualText(bold) == input);
    }

    if (auto sections = tn::ManualSections(input)) {
        for (const std::string& section : *sections)
            Check(!section.empty() && section.find(',') == std::string::npos);
        const std::string_view word = input.substr(std::min<std::size_t>(size, 5));
        if (tn::IsManualPageName(word)) {
            Check(word.find('/') == std::string_view::npos && word.front() != '-');
            const std::vector<std::string> arguments = tn::ManualArguments(*sections, word);
            Check(!arguments.empty() && arguments.back() == word);
        }
    }
    return 0;
}
