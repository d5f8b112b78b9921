// What loading and saving need of a document window, and of the recent-file list.
#pragma once

#include "core/editor/text_buffer.h"

#include <string>

namespace tn {

enum FileFormat : int;

class ITextDocument {
public:
    ITextDocument() = default;
    virtual ~ITextDocument() = default;
    ITextDocument(const ITextDocument&) = delete;
    ITextDocument& operator=(const ITextDocument&) = delete;

    virtual ITextBuffer& GetTextBuffer() = 0;
    // The full path the document is saved to (the window title).
    virtual std::string GetDocumentName() const = 0;
    virtual FileFormat GetFileFormat() const = 0;
    virtual bool IsModified() const = 0;
    // Clears the window's modified flag and the buffer's.
    virtual void ClearModified() = 0;
};

class IRecentFiles {
public:
    virtual ~IRecentFiles() = default;
    // Enters a full path name at the head of the recent files.
    virtual void AddRecentFile(const std::string& name) = 0;
};

} // namespace tn
