// IFindWindow: the four operations through which the find commands and the Find/Replace dialog
// reach the active document window, whatever its kind.
#pragma once

#include <cstdint>

namespace tn {

struct FindState;
struct FindContext;

class IFindWindow {
public:
    IFindWindow() = default;
    virtual ~IFindWindow() = default;
    IFindWindow(const IFindWindow&) = delete;
    IFindWindow& operator=(const IFindWindow&) = delete;

    virtual bool TakeSelectionAsPattern(FindState& state) = 0;
    // `start` -1: from the selection, in the direction of `state.down`.
    virtual bool FindPattern(FindState& state, bool interactive, std::int64_t start,
                             std::int64_t range) = 0;
    virtual void ReplaceSelection(FindState& state) = 0;
    virtual int ReplaceAll(FindState& state) = 0;
};

// The operations of an edit window, over its edit control.
class CEditFindWindow final : public IFindWindow {
public:
    explicit CEditFindWindow(const FindContext& context) : context_(context) {}
    bool TakeSelectionAsPattern(FindState& state) override;
    bool FindPattern(FindState& state, bool interactive, std::int64_t start,
                     std::int64_t range) override;
    void ReplaceSelection(FindState& state) override;
    int ReplaceAll(FindState& state) override;

private:
    const FindContext& context_;
};

} // namespace tn
