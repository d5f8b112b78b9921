// The compiler preset options: their key ids and the built-in defaults of the presets.
#pragma once

#include <string>

namespace tn {

// Option key names are strings 310 to 337, one per option.
inline constexpr unsigned kFirstPresetOptionId = 310;
inline constexpr unsigned kLastPresetOptionId = 337;
inline constexpr unsigned kPresetOptionCount = 28;

// The string id of the built-in default of option `keyId` for the preset in `section` (4 to 7):
// keyId + 28 x (section - 3); the CMake presets (9, 10) from 9900 on. 0 for the preset Other
// (8) and any other section, which have no defaults.
unsigned PresetDefaultId(unsigned keyId, int section);

// The built-in default: the string's text, a single blank meaning the empty value; empty where
// there is no default.
std::string PresetDefault(unsigned keyId, int section);

} // namespace tn
