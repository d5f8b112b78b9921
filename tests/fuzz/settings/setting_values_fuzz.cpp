// Stored setting values on random bytes: key bindings ("code, flags" under a command name),
// the frame placement and the screen font. What is read is in range, what is written reads
// back the same, and a block of bindings never grows past its capacity.
#include "core/app/screen_font.h"
#include "core/resources/command_table.h"
#include "core/resources/key_bindings.h"
#include "core/settings/window_placement.h"
#include "support/fuzz_support.h"

#include <cstdint>
#include <string>
#include <string_view>

using tn::fuzz::Check;

namespace {

void CheckBindings(std::string_view input) {
    tn::CKeyBindings bindings;
    // Lines "name=value", as the Key Bindings section holds them.
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        std::uint16_t key = 1;
        std::uint8_t flags = 2;
        if (!tn::ParseBindingValue(line.substr(equals + 1), key, flags)) {
            Check(key == 1 && flags == 2); // unchanged when refused
            continue;
        }
        const unsigned id = tn::CommandId(line.substr(0, equals));
        const auto text = tn::BindingText(key, flags);
        if (id != 0 && text)
            bindings.SetBinding(flags, key, id);
        Check(bindings.Entries().size() <= tn::CKeyBindings::Capacity());
        std::uint16_t again = 0;
        std::uint8_t againFlags = 0;
        Check(tn::ParseBindingValue(std::to_string(key) + ", " + std::to_string(flags), again,
                                    againFlags) &&
              again == key && againFlags == flags);
    }
}

void CheckPlacement(std::string_view value, int width, int height) {
    const tn::WindowPlacement placement = tn::ParseWindowPlacement(value, width, height);
    Check(placement.fieldsRead >= 1 && placement.fieldsRead <= 5);
    if (placement.HasRect()) {
        const tn::WindowRect& r = placement.rect;
        Check(r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height);
        const tn::WindowPlacement back = tn::ParseWindowPlacement(
            tn::FormatWindowPlacement(r, placement.maximized), width, height);
        Check(back.rect == r && back.maximized == placement.maximized);
    }
}

void CheckFont(std::string_view value) {
    const tn::ScreenFontDescription font = tn::ParseScreenFont(value);
    if (font.systemFixedFont)
        return;
    Check(font.faceName.size() < tn::kFaceNameSize);
    const tn::ScreenFontDescription back = tn::ParseScreenFont(tn::FormatFontSetting(font));
    Check(!back.systemFixedFont && back.faceName == font.faceName && back.height == font.height &&
          back.weight == font.weight && back.italic == font.italic);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckBindings(input);
    const int width = size > 0 ? 1 + data[0] * 16 : 800;
    const int height = size > 1 ? 1 + data[1] * 16 : 600;
    CheckPlacement(input, width, height);
    CheckFont(input);
    return 0;
}
