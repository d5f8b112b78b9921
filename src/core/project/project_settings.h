// What the project commands read of the settings: preset options, Project keys, debug build.
#pragma once

#include <string>

namespace tn {

class CAppSettings;

class IProjectSettings {
public:
    virtual ~IProjectSettings() = default;
    // The option of the current compiler preset, or its default (GetCompilerValue).
    virtual std::string CompilerValue(unsigned keyId) const = 0;
    // A key of section Project; empty when missing (GetProjectValue).
    virtual std::string ProjectValue(unsigned keyId) const = 0;
    virtual bool DebugBuild() const = 0;
    // The section of the current preset (4 to 10; 9 and 10 are the CMake presets).
    virtual int PresetSection() const = 0;
    // The project folder (a full path); empty without a project.
    virtual std::string ProjectFolder() const = 0;
};

// The settings of the application as the project commands see them.
class CAppProjectSettings final : public IProjectSettings {
public:
    explicit CAppProjectSettings(const CAppSettings& settings) : settings_(settings) {}
    std::string CompilerValue(unsigned keyId) const override;
    std::string ProjectValue(unsigned keyId) const override;
    bool DebugBuild() const override;
    int PresetSection() const override;
    std::string ProjectFolder() const override;

private:
    const CAppSettings& settings_;
};

} // namespace tn
