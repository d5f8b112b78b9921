// The session (the remembered document windows) and the recent-file and recent-project lists.
#include "core/settings/app_settings.h"

#include "core/files/recent_names.h"
#include "core/resources/format.h"

#include <new>
#include <set>

namespace tn {
namespace {

std::string EditKey(unsigned long long n) {
    return Format("Edit%.2llu", n);
}

// The bookmarks of remembered window n: its marked lines from 1, separated by commas.
std::string MarksKey(unsigned long long n) {
    return Format("Marks%.2llu", n);
}

std::string MarksValue(const std::vector<std::size_t>& lines) {
    std::string value;
    for (std::size_t line : lines)
        value += (value.empty() ? "" : ",") + std::to_string(line + 1);
    return value;
}

// Numbers that are not lines (0, too large, not digits) are skipped.
std::vector<std::size_t> ParseMarks(std::string_view value) {
    std::vector<std::size_t> lines;
    while (!value.empty()) {
        const std::size_t comma = value.find(',');
        const std::string_view item = value.substr(0, comma);
        const std::uint32_t line = ParseUnsigned32(item, 10);
        if (line > 0)
            lines.push_back(line - 1);
        if (comma == std::string_view::npos)
            break;
        value.remove_prefix(comma + 1);
    }
    return lines;
}

// Ends a batch that was begun, however the session restore ends.
class BatchGuard {
public:
    explicit BatchGuard(IDocumentWindows& windows) : windows_(windows) { windows_.BeginBatch(); }
    ~BatchGuard() { windows_.EndBatch(); }
    BatchGuard(const BatchGuard&) = delete;
    BatchGuard& operator=(const BatchGuard&) = delete;

private:
    IDocumentWindows& windows_;
};

} // namespace

void CAppSettings::SaveSession(const IDocumentWindows& windows, const UserInterface& ui) {
    if (!saveWindows || !store)
        return;
    try {
        unsigned n = 0;
        std::set<std::string> stored;
        for (const DocumentWindowInfo& window : windows.DocumentWindows()) {
            if (!(window.flags & IDocumentWindows::kFileDocument) ||
                (window.flags & IDocumentWindows::kUntitled))
                continue;
            unsigned options = window.flags & IDocumentWindows::kOpenOptionsMask;
            // A file shown in several windows opens once; the others are windows on it.
            if (!stored.insert(window.path).second)
                options |= IDocumentWindows::kAnotherWindow;
            store->SetString(kSectionSession, EditKey(++n), window.path + Format(",%u", options));
            if (!window.bookmarks.empty())
                store->SetString(kSectionSession, MarksKey(n), MarksValue(window.bookmarks));
        }
        if (n > 0)
            store->SetInt(kSectionSession, kKeyEditCount, n, 10);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
    }
}

// "path,options" opens the path with the options; a value without a comma, or with its last
// comma first, is a path alone and opens with the default options.
bool CAppSettings::OpenSessionEntry(IDocumentWindows& windows, const std::string& entry) {
    std::size_t comma = entry.rfind(',');
    if (comma == std::string::npos || comma == 0)
        return windows.OpenFile(entry, std::nullopt);
    unsigned options = ParseUnsigned32(std::string_view(entry).substr(comma + 1), 10);
    const std::string path = entry.substr(0, comma);
    // Another window on a file that did not open (or cannot have one) opens the file.
    if ((options & IDocumentWindows::kAnotherWindow) && windows.OpenAnotherWindow(path))
        return true;
    return windows.OpenFile(path, options & IDocumentWindows::kOpenOptionsMask);
}

void CAppSettings::RestoreSession(IDocumentWindows& windows, const UserInterface& ui) {
    if (!store)
        return;
    std::uint32_t count = 0;
    if (!store->GetInt(kSectionSession, kKeyEditCount, count, 10) || count == 0)
        return;
    try {
        BatchGuard batch(windows);
        std::string entry;
        for (unsigned long long n = 1; n <= count; ++n) {
            if (!store->GetString(kSectionSession, EditKey(n), entry))
                break;
            std::string marks;
            if (OpenSessionEntry(windows, entry) &&
                store->GetString(kSectionSession, MarksKey(n), marks))
                windows.MarkActiveLines(ParseMarks(marks));
        }
        store->RemoveSection(kSectionSession); // the recent files were read already
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
        return;
    }
    if (windows.HasActiveWindow())
        windows.ArrangeWindows(arrange);
}

void CAppSettings::AddRecentFile(const std::string& path, const UserInterface& ui) {
    try {
        EnterRecentName(mruFiles, path);
        mruDirty = 1;
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
    }
}

void CAppSettings::AddRecentProject(const std::string& path, const UserInterface& ui) {
    try {
        EnterRecentName(recentProjects, path);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
    }
}

} // namespace tn
