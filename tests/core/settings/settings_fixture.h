// Test helpers for the settings: a temporary current directory and a fake list of windows.
#pragma once

#include "core/settings/app_settings.h"
#include "core/settings/document_windows.h"
#include "support/current_dir_test.h"
#include "support/fake_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tn::test {

// A temporary directory that is the current directory during the test.
class SettingsTest : public CurrentDirTest {
protected:
    std::string Path(const std::string& name) const { return dir_ / name; }
    std::string Write(const std::string& name, const std::string& bytes) const {
        return dir_.Write(name, bytes);
    }

    FakeUi ui_;
};

struct OpenedFile {
    std::string path;
    std::optional<unsigned> options;
    bool operator==(const OpenedFile&) const = default;
};

// Document windows given by the test; opening records the request and, when asked, adds the
// window so that an active window exists.
class FakeWindows final : public IDocumentWindows {
public:
    std::vector<DocumentWindowInfo> DocumentWindows() const override { return windows; }
    bool OpenFile(const std::string& path, std::optional<unsigned> options) override {
        opened.push_back({path, options});
        const bool opens = openSucceeds && !failing.count(path);
        if (opens)
            windows.push_back({path, 0x40u | options.value_or(0)});
        return opens;
    }
    void BeginBatch() override { events.push_back("begin"); }
    void EndBatch() override { events.push_back("end"); }
    bool HasActiveWindow() const override { return !windows.empty(); }
    void MarkActiveLines(const std::vector<std::size_t>& lines) override {
        windows.back().bookmarks = lines;
    }
    void ArrangeWindows(int arrange) override {
        events.push_back("arrange " + std::to_string(arrange));
    }

    std::vector<DocumentWindowInfo> windows;
    std::vector<OpenedFile> opened;
    std::vector<std::string> events;
    bool openSucceeds = true;
    std::set<std::string> failing; // paths that do not open
};

} // namespace tn::test
