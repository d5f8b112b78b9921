// Loading a random settings file and reading every compiler preset option from it: the load
// never fails on its bytes, a preset is always selected, and every option has a value within
// the settings buffer's size.
#include "core/settings/app_settings.h"
#include "core/settings/compiler_presets.h"
#include "core/settings/ini_file.h"
#include "support/fuzz_support.h"

#include <cstdint>
#include <string>
#include <string_view>

using tn::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tn::CAppSettings settings;
    settings.iniPath = tn::fuzz::WriteScratchFile("tarnel.ini", bytes);
    settings.LoadSettings(true);
    Check(settings.compilerSection >= tn::kSectionFirstPreset &&
          settings.compilerSection <= tn::kSectionOther);
    for (int section = tn::kSectionFirstPreset; section <= tn::kSectionOther; ++section) {
        settings.compilerSection = section;
        for (unsigned id = tn::kFirstPresetOptionId; id <= tn::kLastPresetOptionId; ++id) {
            std::string value;
            Check(settings.GetCompilerValue(id, value));
            Check(value.size() < tn::CIniFile::kValueBufferSize);
            Check(value.find('\n') == std::string::npos);
        }
    }
    return 0;
}
