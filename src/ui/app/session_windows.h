// The document windows as the session at start-up opens them: the frame's, except that a file
// that is gone but that recovery brings back is left to the recovery.
#pragma once

#include "core/files/file_utils.h"
#include "core/settings/document_windows.h"

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tn::ui {

// Every operation but OpenFile is the frame's own: one added to the interface must be passed
// on here too.
class SessionWindows final : public IDocumentWindows {
public:
    // `recovered`: the full names of the documents whose copies recovery will offer.
    SessionWindows(IDocumentWindows& windows, std::set<std::string> recovered)
        : windows_(windows), recovered_(std::move(recovered)) {}

    std::vector<DocumentWindowInfo> DocumentWindows() const override {
        return windows_.DocumentWindows();
    }
    // A missing file with a copy to recover is not opened (that would ask whether to create
    // it, empty): the recovery opens it under its name with the copy's text.
    bool OpenFile(const std::string& path, std::optional<unsigned> options) override {
        FileStatus status;
        if (recovered_.count(path) != 0 && !GetFileStatus(path, status)) {
            if (options)
                leftOptions_[path] = *options;
            return false;
        }
        return windows_.OpenFile(path, options);
    }
    // The open options the session gave the files it left to the recovery, by name.
    std::map<std::string, unsigned> TakeLeftOptions() { return std::move(leftOptions_); }
    bool OpenAnotherWindow(const std::string& path) override {
        return windows_.OpenAnotherWindow(path);
    }
    void BeginBatch() override { windows_.BeginBatch(); }
    void EndBatch() override { windows_.EndBatch(); }
    bool HasActiveWindow() const override { return windows_.HasActiveWindow(); }
    void MarkActiveLines(const std::vector<std::size_t>& lines) override {
        windows_.MarkActiveLines(lines);
    }
    void ArrangeWindows(int arrange) override { windows_.ArrangeWindows(arrange); }

private:
    IDocumentWindows& windows_;
    std::set<std::string> recovered_;
    std::map<std::string, unsigned> leftOptions_;
};

} // namespace tn::ui
