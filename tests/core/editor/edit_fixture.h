// An edit control over an in-memory buffer with a fake owner, and texts with caret marks.
#pragma once

#include "core/editor/edit_commands.h"
#include "core/editor/memory_text_buffer.h"
#include "core/editor/tn_edit.h"

#include "support/fake_ui.h"

#include <string>
#include <vector>

namespace tn::test {

class FakeOwner final : public IEditOwner {
public:
    void Alert(unsigned beepType) override { alerts.push_back(beepType); }
    void PostCaretMoved() override { ++caretMoves; }
    unsigned GetFlags() const override { return flags; }
    bool IsMinimized() const override { return minimized; }
    void SetWaitCursor(bool on) override { waitCursor.push_back(on); }

    unsigned flags = 0;
    bool minimized = false;
    std::vector<unsigned> alerts;
    int caretMoves = 0;
    std::vector<bool> waitCursor;
};

// A text written with "|" for the caret, or "<" and ">" around the selection.
struct MarkedText {
    std::string text;
    TextPos start = 0;
    TextPos end = 0;
};
MarkedText ParseMarked(const std::string& marked);
std::string Marked(const ITextBuffer& buffer);

struct Editor {
    explicit Editor(const std::string& marked = "|", unsigned flags = 0);

    EditContext Context() { return {edit, fake.ui, fake.clipboard, settings}; }
    std::string Show() const { return Marked(buffer); }
    // What the control does with a character the extensions pass on.
    void Type(const std::string& typed);

    CMemoryTextBuffer buffer;
    FakeOwner owner;
    CTnEdit edit{buffer, owner};
    FakeUi fake;
    EditSettings settings;
};

} // namespace tn::test
