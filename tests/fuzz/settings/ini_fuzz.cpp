// Fuzz target: the initialisation-file parser and its edits on arbitrary bytes.
#include "core/settings/ini_file.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

// The input is a file, optionally followed by a NUL and a value to write into it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t split = input.find('\0');
    std::string_view bytes = input.substr(0, split);
    std::string_view value = split == std::string_view::npos ? "v" : input.substr(split + 1);

    tn::CIniFile file;
    file.Parse(bytes);
    Check(file.Bytes() == bytes); // parsing alone never changes a byte
    std::string out;
    for (const std::string& key : file.KeyNames("Settings"))
        Check(file.GetValue("Settings", key, out) && out.size() < tn::CIniFile::kValueBufferSize);

    Check(file.SetValue("Settings", "Fuzz", value));
    file.EraseSection("Session");
    file.EraseKey("Settings", "Flags");
    tn::CIniFile again;
    again.Parse(file.Bytes());
    std::string expected(value.substr(0, value.find('\n')));
    std::string_view trimmed = expected;
    while (!trimmed.empty() && std::string_view(" \t\r\v\f").find(trimmed.front()) != trimmed.npos)
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && std::string_view(" \t\r\v\f").find(trimmed.back()) != trimmed.npos)
        trimmed.remove_suffix(1);
    Check(again.GetValue("Settings", "Fuzz", out, expected.size() + 1) && out == trimmed);
    Check(!again.GetValue("Settings", "Flags", out));
    Check(again.KeyNames("Session").empty());
    return 0;
}
