// CAppSettings: every setting of the application, its two settings files, the session and the
// recent lists, and the accessors through which the rest of the program reads and writes them.
#pragma once

#include "core/files/recent_names.h"
#include "core/platform/user_interface.h"
#include "core/settings/document_windows.h"
#include "core/settings/global_flags.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings_keys.h"
#include "core/settings/window_placement.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// A key argument: a key name, or the id of the string whose text is the key name. An id the
// string table lacks names no key.
class SettingKey {
public:
    SettingKey(const char* name) : name_(name ? name : ""), valid_(name && *name) {}
    SettingKey(std::string_view name) : name_(name), valid_(!name.empty()) {}
    SettingKey(const std::string& name) : name_(name), valid_(!name.empty()) {}
    SettingKey(unsigned stringId);

    const std::string& name() const { return name_; }
    bool valid() const { return valid_; }

private:
    std::string name_;
    bool valid_;
};

// What SaveSettings needs to know of the frame window.
struct FrameState {
    WindowRect rect; // the current window rectangle
    bool maximized = false;
    bool minimized = false;
    int screenWidth = 0;
    int screenHeight = 0;
    std::optional<WindowRect> helpRect; // the help window's, once it was shown
};

static_assert(kRecentCount == kRecentNameCount);

// A settings file that could not be written, and what was lost with it.
struct SettingsSaveFailure {
    std::string path;
    int cause = 0;           // a file-error cause, or CIniFile::kUnreadableCause
    unsigned lostTextId = 0; // the string naming what was not saved

    friend bool operator==(const SettingsSaveFailure&, const SettingsSaveFailure&) = default;
};

// Tells the user of each failure: the file, the cause and what was not saved.
void ReportSettingsSaveFailures(const UserInterface& ui,
                                const std::vector<SettingsSaveFailure>& failures);

class CAppSettings {
public:
    // Every field starts at its default.
    CAppSettings() = default;

    // Creates the store and fills it and the fields from `iniPath` and, when `projectDir` is
    // set (or, at start, stored as the last project), from the project's own settings file.
    void LoadSettings(bool atStartup);
    // Writes the settings files and deletes the store; nothing happens without a store.
    // Files that could not be written are collected for TakeSaveFailures.
    void SaveSettings(const FrameState& frame);
    // The failures of the writes since the last call, oldest first.
    std::vector<SettingsSaveFailure> TakeSaveFailures();
    // Applies -e (project features off) and -a (arrangement) after loading at start.
    void ApplyStartOptions(bool noProjects, std::optional<int> arrangeOverride);

    // Enters the open file windows into Session (when saveWindows is on).
    void SaveSession(const IDocumentWindows& windows, const UserInterface& ui);
    // Writes Session as the end of the program would leave it (the open file windows and the
    // recent files) into the settings file that receives it, at once, so that a program that
    // dies keeps it; the settings held stay as they are. Nothing with Remember Active Edits
    // off, which leaves the stored session alone.
    void WriteSessionNow(const IDocumentWindows& windows, const UserInterface& ui);
    // Reopens the windows of Session, consumes the section and arranges the windows.
    void RestoreSession(IDocumentWindows& windows, const UserInterface& ui);

    // The recent lists: compared byte for byte; a new name goes first (the sixth is dropped),
    // one found further down changes places with the first. Empty names are not entered.
    void AddRecentFile(const std::string& path, const UserInterface& ui);
    void AddRecentProject(const std::string& path, const UserInterface& ui);

    // The stored frame placement, clamped to the screen.
    WindowPlacement GetWindowPlacement(int screenWidth, int screenHeight) const;
    // The stored help window placement, clamped to the screen; none until one was saved.
    WindowPlacement GetHelpWindowPlacement(int screenWidth, int screenHeight) const;

    // Accessors; without a store reads fail and writes do nothing.
    bool GetSetting(int section, const SettingKey& key, std::string& out) const;
    void SetSetting(int section, const SettingKey& key, std::string_view value);
    void SetIntSetting(int section, const SettingKey& key, std::uint32_t value, unsigned radix);
    bool GetProjectValue(unsigned keyId, std::string& out) const;
    void SetProjectValue(unsigned keyId, std::string_view value);
    // Removes the key from Project, and when `path` is given erases it in that file too.
    void RemoveProjectValue(unsigned keyId, std::string_view path = {});
    // The option of the current preset: the stored value even when empty, else the preset's
    // built-in default (none for Other). False only when memory ran out.
    bool GetCompilerValue(unsigned keyId, std::string& out) const;
    void SetCompilerValue(const SettingKey& key, std::string_view value);
    // Removes the option of the current preset, and when asked erases it in projectIni too.
    void RemoveCompilerValue(unsigned keyId, bool eraseInFile);
    void BeginSettingEnum(int section);
    bool NextSetting(std::string& key, std::string& value);
    void RemoveSettingSection(int section);

    std::string programDir; // with a trailing "/"
    std::string iniPath;
    std::string projectDir; // empty when no project is selected
    std::string projectIni;
    std::unique_ptr<CProfileStore> store; // created by LoadSettings, deleted by SaveSettings
    int saveSettings = 1;
    int saveWindows = 1;
    int debugBuild = 0;
    int arrange = 2; // 0 tile across, 1 cascade, 2 maximized, 3 tile down
    int tabSize = 8;
    int shiftWidth = 4;
    int mruDirty = 0;
    RecentNames mruFiles;
    RecentNames recentProjects;
    int compilerSection = kSectionFirstPreset; // 4 to 8
    std::array<std::string, kPresetCount> compilerNames;
    std::uint32_t flags = kDefaultFlags;
    // Why the project's own settings file could not be read at the last load (the cause's
    // text); empty when it could. The caller tells the user.
    std::string projectLoadFailure;
    // C and C++ colouring and the line-number margin of file edit windows.
    int syntaxColouring = 1;
    int lineNumbers = 1;
    // Folding of C and C++ blocks and comments in a fold margin.
    int folding = 1;
    // Code intelligence through the language server (the program is named by ClangdProgram).
    int codeIntelligence = 1;

private:
    void CreateStore();
    void EnterProject();
    void ReadSettingsKeys();
    void ReadRecentLists();
    void ReadProjectKeys();
    void WriteSettingsKeys(const FrameState& frame);
    void WriteRecentFiles();
    void WriteProjectFile();
    void WriteRecentProjects();
    void WriteMainFile();
    bool OpenSessionEntry(IDocumentWindows& windows, const std::string& entry);
    void SaveFile(CIniFile& file, const std::string& path, unsigned lostTextId);

    std::vector<SettingsSaveFailure> saveFailures_;
};

} // namespace tn
