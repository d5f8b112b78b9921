// What the edit control needs of the document window that owns it, and the guard of its wait
// cursor.
#pragma once

namespace tn {

class IEditOwner {
public:
    IEditOwner() = default;
    virtual ~IEditOwner() = default;
    IEditOwner(const IEditOwner&) = delete;
    IEditOwner& operator=(const IEditOwner&) = delete;

    // The window's alert: the beep (an MB_ICON* type), and two flashes with visible alerts.
    virtual void Alert(unsigned beepType) = 0;
    // EN_CARETMOVED: posted, so that the owner sees the caret after the control has moved it.
    virtual void PostCaretMoved() = 0;
    // The window flags word (read-only, overtype, maintain indentation, block indent).
    virtual unsigned GetFlags() const = 0;
    virtual bool IsMinimized() const = 0;
    // The wait cursor around long changes; WaitCursor below sets and clears it.
    virtual void SetWaitCursor(bool on) = 0;
};

// The owner's wait cursor for the life of the object, so that a long command that fails (out
// of memory, say) never leaves it behind.
class WaitCursor {
public:
    explicit WaitCursor(IEditOwner& owner) : owner_(owner) { owner_.SetWaitCursor(true); }
    ~WaitCursor() { owner_.SetWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    IEditOwner& owner_;
};

} // namespace tn
