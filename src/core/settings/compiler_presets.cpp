// The default rule of the compiler preset options.
#include "core/settings/compiler_presets.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/settings_keys.h"

#include <string_view>

namespace tn {

unsigned PresetDefaultId(unsigned keyId, int section) {
    if (section < kSectionFirstPreset || section == kSectionOther || section > kSectionCMakeCpp)
        return 0;
    if (keyId < kFirstPresetOptionId || keyId > kLastPresetOptionId)
        return 0;
    return str::PresetDefaultId(keyId, static_cast<unsigned>(section));
}

std::string PresetDefault(unsigned keyId, int section) {
    unsigned id = PresetDefaultId(keyId, section);
    const char* text = id ? FindString(id) : nullptr;
    if (!text || std::string_view(text) == " ")
        return {};
    return text;
}

} // namespace tn
