// Times Replace All of a regular expression over a file open in a file edit window, and the
// same replacement over the core's in-memory text buffer, which shows what the window adds.
// With --window-only the in-memory replacement is left out, so that the whole process does
// what a peer's does: read the file, replace, write the result.
#include "core/editor/memory_text_buffer.h"
#include "core/search/find_replace.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"
#include "ui/search/search_controller.h"

#include "common/probe_app.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using tn::bench::Clock;
using tn::bench::NoDialogs;

class NoOwner final : public tn::IEditOwner {
public:
    void Alert(unsigned) override {}
    void PostCaretMoved() override {}
    unsigned GetFlags() const override { return 0; }
    bool IsMinimized() const override { return false; }
    void SetWaitCursor(bool) override {}
};

class NoClipboard final : public tn::IClipboard {
public:
    bool GetText(std::string&) override { return false; }
    bool SetText(const std::string&) override { return true; }
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The replacement over an in-memory buffer holding the same text.
double CoreReplaceAll(std::string_view text, tn::FindState state, const tn::UserInterface& ui) {
    tn::CMemoryTextBuffer buffer;
    buffer.SetText(std::string(text));
    NoOwner owner;
    NoClipboard clipboard;
    tn::CTnEdit edit(buffer, owner);
    const auto start = Clock::now();
    tn::ReplaceAll(tn::FindContext{edit, ui, clipboard}, state);
    return MillisecondsSince(start);
}

// The text with CR LF line breaks written as LF, as a Unix file holds it.
bool WriteText(const std::string& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary);
    for (char c : text)
        if (c != '\r')
            out.put(c);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    const bool windowOnly = argc > 1 && std::string(argv[1]) == "--window-only";
    if (windowOnly) {
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: replaceall_probe [--window-only] FILE PATTERN REPLACEMENT [OUTPUT]\n");
        return 2;
    }
    QApplication application(argc, argv);
    NoDialogs dialogs;
    tn::bench::ProbeApp probe(dialogs);
    if (!probe.Start())
        return 1;
    tn::ui::CTnFileEdit* window = probe.OpenEditWindow(argv[1]);
    if (!window)
        return 1;
    QApplication::processEvents();
    tn::FindState& state = probe.Frame().FindController<tn::ui::CSearchController>()->Find();
    state.findText = argv[2];
    state.replaceText = argv[3];
    const double coreMs =
        windowOnly ? 0.0 : CoreReplaceAll(window->Edit().GetText(), state, probe.quiet.ui);
    state.needsCompile = true;
    const auto start = Clock::now();
    const int count = window->ReplaceAll(state);
    QApplication::processEvents();
    const double windowMs = MillisecondsSince(start);
    std::printf(
        "replaceall %.1f ms, %d matches, %zu lines, undoable %s, in-memory buffer %.1f ms\n",
        windowMs, count, window->Edit().GetLineCount(), window->Edit().CanUndo() ? "yes" : "no",
        coreMs);
    const bool written = argc != 5 || WriteText(argv[4], window->Edit().GetText());
    window->Edit().EmptyUndoBuffer();
    window->ClearModified();
    return count > 0 && written ? 0 : 1;
}
