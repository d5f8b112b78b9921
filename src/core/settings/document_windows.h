// The frame's document windows as the session needs them; the frame implements it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tn {

struct DocumentWindowInfo {
    std::string path; // the document's full path (for a file document)
    unsigned flags;   // the window's flags word
    std::vector<std::size_t> bookmarks = {}; // its marked lines, from 0
};

class IDocumentWindows {
public:
    // Bits of a window's flags word that the session reads.
    static constexpr unsigned kOpenOptionsMask = 0x3F; // read-only .. block indent
    static constexpr unsigned kFileDocument = 0x040;
    static constexpr unsigned kUntitled = 0x080;
    // Beside the open options of a stored window: another window on a file the session opened
    // before it. Outside the flags word, so that a reader that masks the options ignores it.
    static constexpr unsigned kAnotherWindow = 0x10000;

    IDocumentWindows() = default;
    IDocumentWindows(const IDocumentWindows&) = delete;
    IDocumentWindows& operator=(const IDocumentWindows&) = delete;
    virtual ~IDocumentWindows() = default;

    // The document windows from the top of the window stack downwards.
    virtual std::vector<DocumentWindowInfo> DocumentWindows() const = 0;
    // Opens a file as a document window: with open options (the low six bits of a flags
    // word), or with the default options of new windows when none are given.
    virtual bool OpenFile(const std::string& path, std::optional<unsigned> options) = 0;
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
    virtual bool HasActiveWindow() const = 0;
    // Opens another window on the open file `path` and activates it; false (the default) when
    // that cannot be done.
    virtual bool OpenAnotherWindow(const std::string& path) {
        (void)path;
        return false;
    }
    // Marks `lines` (from 0) in the active window, the one just opened.
    virtual void MarkActiveLines(const std::vector<std::size_t>& lines) { (void)lines; }
    // 0 tile across, 1 cascade, 2 maximize the active window, 3 tile down.
    virtual void ArrangeWindows(int arrange) = 0;
};

} // namespace tn
