// Loading and saving the settings: the main settings file and a project's own file over it.
#include "core/settings/app_settings.h"

#include "core/files/ascii_text.h"
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/ini_file.h"
#include "core/settings/project_detection.h"

#include <cerrno>
#include <filesystem>
#include <new>
#include <optional>
#include <unistd.h>
#include <utility>

namespace tn {
namespace {

constexpr const char* kProjectFileName = "tarnel.ini";

std::string NumberedKey(const char* stem, int n) {
    return stem + std::to_string(n);
}

// Makes the directory that is to hold `path` (the per-user settings directory may not exist
// yet); a failure shows when the file cannot be written.
void MakeDirectoryFor(const std::string& path) {
    std::string directory;
    if (!GetDirectoryOf(path, directory))
        return;
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
}

// The text of the cause that keeps the file at `path` from being read.
std::string ReadCause(const std::string& path) {
    if (access(path.c_str(), R_OK) == 0)
        return FileErrorText(CFileException::generic);
    return FileErrorText(FileErrorCause(errno));
}

} // namespace

void CAppSettings::CreateStore() {
    std::vector<std::string> sections = SplitSectionList(LoadString(str::kSectionNames));
    std::vector<std::string> presets = SplitSectionList(LoadString(str::kPresetNames));
    for (std::size_t i = 0; i < compilerNames.size(); ++i)
        compilerNames[i] = i < presets.size() ? presets[i] : std::string();
    sections.insert(sections.end(), presets.begin(), presets.end());
    // Every section index is usable even if the list came out short; unnamed ones match nothing.
    sections.resize(kSectionMacros);
    sections.push_back(kMacrosSectionName);
    store = std::make_unique<CProfileStore>(std::move(sections));
}

void CAppSettings::LoadSettings(bool atStartup) {
    store.reset();
    projectLoadFailure.clear();
    try {
        CreateStore();
        store->Load(iniPath);
        if (atStartup && projectDir.empty())
            store->GetString(kSectionProject, SettingKey(str::kKeyProject).name(), projectDir);
        projectIni.clear();
        if (!projectDir.empty())
            EnterProject();
        ReadSettingsKeys();
        ReadRecentLists();
        ReadProjectKeys();
    } catch (const std::bad_alloc&) {
        // Loading stops here, silently; what was read so far stays.
    }
}

// Makes the project directory current and overlays its settings file; without a directory to
// enter there is no project.
void CAppSettings::EnterProject() {
    // A relative name would mean another directory at the next start.
    std::string full = GetFullPath(projectDir);
    if (!full.empty())
        projectDir = full;
    if (!ChangeDir(projectDir)) {
        projectDir.clear();
        return;
    }
    projectIni = GetFullPath(kProjectFileName);
    const std::string projectKey = SettingKey(str::kKeyProject).name();
    store->RemoveSection(kSectionSession);
    store->RemoveKey(kSectionProject, projectKey);
    CIniFile file;
    const CIniFile::LoadResult loaded = file.Load(projectIni);
    if (loaded == CIniFile::LoadResult::unreadable)
        projectLoadFailure = ReadCause(projectIni);
    // A folder whose own file names no preset (none yet, or one that holds only a session)
    // starts with the preset its build files call for.
    std::optional<std::string> guessed;
    std::string named;
    if (loaded != CIniFile::LoadResult::unreadable &&
        !file.GetValue(store->sections()[kSectionProject],
                       SettingKey(str::kKeyEnvironment).name(), named))
        guessed = GuessProjectPreset(projectDir);
    if (file.EraseKey(store->sections()[kSectionProject], projectKey))
        SaveFile(file, projectIni, str::kLostProjectEntry);
    store->LoadFrom(file);
    store->SetString(kSectionProject, projectKey, projectDir);
    if (guessed)
        store->SetString(kSectionProject, SettingKey(str::kKeyEnvironment).name(), *guessed);
}

void CAppSettings::ReadSettingsKeys() {
    int value = 0;
    if (store->GetInt(kSectionSettings, kKeySaveSettings, value, 2))
        saveSettings = value == 1;
    if (store->GetInt(kSectionSettings, kKeySaveWindows, value, 2))
        saveWindows = value == 1;
    std::uint32_t word = 0;
    if (store->GetInt(kSectionSettings, kKeyFlags, word, 2))
        flags = NormaliseFlags(word);
    if (store->GetInt(kSectionSettings, kKeyArrange, value, 10) && value >= 0 && value <= 3)
        arrange = value;
    if (store->GetInt(kSectionSettings, kKeyTabSize, value, 10) && value >= 2 && value <= 8)
        tabSize = value;
    if (store->GetInt(kSectionSettings, kKeyShiftWidth, value, 10) && value >= 1 && value <= 8)
        shiftWidth = value;
    if (store->GetInt(kSectionSettings, kKeySyntaxColouring, value, 2) &&
        (value == 0 || value == 1))
        syntaxColouring = value;
    if (store->GetInt(kSectionSettings, kKeyLineNumbers, value, 2) && (value == 0 || value == 1))
        lineNumbers = value;
    if (store->GetInt(kSectionSettings, kKeyFolding, value, 2) && (value == 0 || value == 1))
        folding = value;
    if (store->GetInt(kSectionSettings, kKeyCodeIntelligence, value, 2) &&
        (value == 0 || value == 1))
        codeIntelligence = value;
}

void CAppSettings::ReadRecentLists() {
    for (int n = 1; n <= kRecentCount; ++n)
        if (!store->GetString(kSectionSession, NumberedKey("File", n), mruFiles[n - 1]))
            break;
    mruDirty = 1;
    for (int n = 1; n <= kRecentCount; ++n) {
        std::string key = NumberedKey("Project", n);
        if (!store->GetString(kSectionProject, key, recentProjects[n - 1]))
            break;
        store->RemoveKey(kSectionProject, key);
    }
}

void CAppSettings::ReadProjectKeys() {
    std::string value;
    if (store->GetString(kSectionProject, SettingKey(str::kKeyDebugBuild).name(), value))
        debugBuild = value == "1";
    if (!store->GetString(kSectionProject, SettingKey(str::kKeyEnvironment).name(), value))
        return;
    compilerSection = kSectionFirstPreset; // a name matching no preset selects the first
    for (int i = 0; i < kPresetCount; ++i)
        if (EqualsIgnoringAsciiCase(value, compilerNames[i])) {
            compilerSection = kSectionFirstPreset + i;
            break;
        }
}

void CAppSettings::ApplyStartOptions(bool noProjects, std::optional<int> arrangeOverride) {
    if (noProjects)
        flags |= kFlagNoProjects;
    if (arrangeOverride && *arrangeOverride >= 0 && *arrangeOverride <= 3)
        arrange = *arrangeOverride;
}

void CAppSettings::SaveSettings(const FrameState& frame) {
    if (!store)
        return;
    try {
        WriteSettingsKeys(frame);
        WriteRecentFiles();
        if (!projectDir.empty())
            WriteProjectFile();
        else
            store->RemoveKey(kSectionProject, SettingKey(str::kKeyProject).name());
        WriteRecentProjects();
        WriteMainFile();
    } catch (const std::bad_alloc&) {
        // What could not be written is lost, as with an unwritable file.
    }
    store.reset();
}

void CAppSettings::WriteSettingsKeys(const FrameState& frame) {
    store->SetInt(kSectionSettings, kKeySaveSettings, saveSettings ? 1 : 0, 2);
    if (!saveSettings)
        return;
    WindowRect rect = frame.rect;
    if (frame.maximized || frame.minimized) {
        // The rectangle of a maximized or minimized frame is not the one to restore.
        WindowPlacement stored = GetWindowPlacement(frame.screenWidth, frame.screenHeight);
        if (stored.HasRect())
            rect = stored.rect;
    }
    store->SetString(kSectionSettings, kKeyWindow, FormatWindowPlacement(rect, frame.maximized));
    if (frame.helpRect)
        store->SetString(kSectionSettings, kKeyHelpWindow,
                         FormatWindowPlacement(*frame.helpRect, false));
    store->SetInt(kSectionSettings, kKeySaveWindows, saveWindows ? 1 : 0, 2);
    store->SetInt(kSectionSettings, kKeyFlags, flags, 2);
    store->SetInt(kSectionSettings, kKeyArrange, static_cast<std::uint32_t>(arrange), 10);
    store->SetInt(kSectionSettings, kKeyTabSize, static_cast<std::uint32_t>(tabSize), 10);
    store->SetInt(kSectionSettings, kKeyShiftWidth, static_cast<std::uint32_t>(shiftWidth), 10);
    // The view switches go into the file once they differ from their default, so that a
    // file never written by this version stays as it was.
    std::string stored;
    for (auto [key, value] :
         {std::pair{kKeySyntaxColouring, syntaxColouring}, std::pair{kKeyLineNumbers, lineNumbers},
          std::pair{kKeyFolding, folding}, std::pair{kKeyCodeIntelligence, codeIntelligence}})
        if (!value || store->GetString(kSectionSettings, key, stored))
            store->SetInt(kSectionSettings, key, value ? 1 : 0, 2);
}

void CAppSettings::WriteRecentFiles() {
    for (int n = 1; n <= kRecentCount && !mruFiles[n - 1].empty(); ++n) {
        store->SetString(kSectionSession, NumberedKey("File", n), mruFiles[n - 1]);
        mruFiles[n - 1].clear();
    }
}

// The project file receives every entry of the store; the store then keeps only the project
// directory, for the main file.
void CAppSettings::WriteProjectFile() {
    const std::string projectKey = SettingKey(str::kKeyProject).name();
    store->RemoveKey(kSectionProject, projectKey);
    store->SetString(kSectionProject, SettingKey(str::kKeyDebugBuild).name(),
                     debugBuild ? "1" : "0");
    int preset = compilerSection - kSectionFirstPreset;
    if (preset >= 0 && preset < kPresetCount)
        store->SetString(kSectionProject, SettingKey(str::kKeyEnvironment).name(),
                         compilerNames[preset]);
    CIniFile file;
    if (file.Load(projectIni) != CIniFile::LoadResult::unreadable) {
        file.EraseKey(store->sections()[kSectionProject], projectKey);
        file.EraseSection(store->sections()[kSectionSession]);
    }
    store->SaveInto(file);
    SaveFile(file, projectIni, str::kLostProjectSettings);
    store->Clear();
    store->SetString(kSectionProject, projectKey, projectDir);
}

void CAppSettings::WriteRecentProjects() {
    for (int n = 1; n <= kRecentCount; ++n) {
        if (recentProjects[n - 1].empty())
            continue;
        store->SetString(kSectionProject, NumberedKey("Project", n), recentProjects[n - 1]);
        recentProjects[n - 1].clear();
    }
}

// Without a project the main file's Session is replaced by the store's; with one the main
// file keeps its old Session.
void CAppSettings::WriteMainFile() {
    CIniFile file;
    const bool readable = file.Load(iniPath) != CIniFile::LoadResult::unreadable;
    if (projectDir.empty() && readable) {
        file.EraseKey(store->sections()[kSectionProject], SettingKey(str::kKeyProject).name());
        file.EraseSection(store->sections()[kSectionSession]);
    } else {
        store->RemoveSection(kSectionSession);
    }
    store->SaveInto(file);
    if (file.IsModified() && readable)
        MakeDirectoryFor(iniPath);
    SaveFile(file, iniPath, str::kLostSettings);
}

void CAppSettings::SaveFile(CIniFile& file, const std::string& path, unsigned lostTextId) {
    int cause = 0;
    if (!file.Save(path, &cause))
        saveFailures_.push_back({path, cause, lostTextId});
}

std::vector<SettingsSaveFailure> CAppSettings::TakeSaveFailures() {
    return std::exchange(saveFailures_, {});
}

void CAppSettings::WriteSessionNow(const IDocumentWindows& windows, const UserInterface& ui) {
    if (!saveWindows || !store)
        return;
    try {
        const CProfileStore held = *store;
        SaveSession(windows, ui);
        for (int n = 1; n <= kRecentCount && !mruFiles[n - 1].empty(); ++n)
            store->SetString(kSectionSession, NumberedKey("File", n), mruFiles[n - 1]);
        // With a project the session lives in the project's own file.
        const std::string& path = projectDir.empty() ? iniPath : projectIni;
        const std::string& section = store->sections()[kSectionSession];
        CIniFile file;
        if (file.Load(path) != CIniFile::LoadResult::unreadable) {
            file.EraseSection(section);
            std::string key, value;
            store->BeginEnum(kSectionSession);
            while (store->EnumNext(key, value))
                file.SetValue(section, key, value);
            if (file.IsModified())
                MakeDirectoryFor(path);
            file.Save(path);
        }
        *store = held;
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
    }
}

} // namespace tn
