// A window that owns an edit control in the tests: flags and settings that tests set, and a
// record of what the control told it.
#pragma once

#include "ui/editor/tn_edit.h"

#include <vector>

namespace tn::test {

class FakeEditWindow final : public ui::IEditWindow {
public:
    void Alert(unsigned beepType) override { alerts.push_back(beepType); }
    void PostCaretMoved() override { ++caretMoves; }
    unsigned GetFlags() const override { return flags; }
    bool IsMinimized() const override { return minimized; }
    void SetWaitCursor(bool on) override { waitCursor = on; }
    EditSettings GetEditSettings() const override { return settings; }
    void OnHorizontalScroll() override { ++hscrolls; }
    void OnOutOfSpace() override { ++outOfSpace; }
    void OnRightButton(QPoint at) override { rightClicks.push_back(at); }

    unsigned flags = 0;
    bool minimized = false;
    bool waitCursor = false;
    EditSettings settings;
    std::vector<unsigned> alerts;
    int caretMoves = 0;
    int hscrolls = 0;
    int outOfSpace = 0;
    std::vector<QPoint> rightClicks;
};

} // namespace tn::test
