// The frame's find commands and dialog buttons over the operations of the active window.
#include "core/search/find_replace.h"

namespace tn {

bool CEditFindWindow::TakeSelectionAsPattern(FindState& state) {
    return tn::TakeSelectionAsPattern(context_, state);
}

bool CEditFindWindow::FindPattern(FindState& state, bool interactive, std::int64_t start,
                                  std::int64_t range) {
    return tn::FindPattern(context_, state, interactive, start, range);
}

void CEditFindWindow::ReplaceSelection(FindState& state) {
    tn::ReplaceSelection(context_, state);
}

int CEditFindWindow::ReplaceAll(FindState& state) {
    return tn::ReplaceAll(context_, state);
}

bool FindNextCommand(IFindWindow& window, FindState& state, bool down) {
    state.down = down;
    window.TakeSelectionAsPattern(state);
    return window.FindPattern(state, true, -1, 0);
}

bool ReplaceNextCommand(IFindWindow& window, FindState& state) {
    state.down = true;
    if (!window.FindPattern(state, true, -1, 0))
        return false;
    window.ReplaceSelection(state);
    return true;
}

// A pattern still marked for compiling stays marked, and a text other than the one compiled
// (taken from a selection meanwhile) is compiled again, whatever the dialog's own flag says.
void RunFindDialogRequest(IFindWindow& window, FindState& state, const FindDialogRequest& request) {
    bool sameOptions = request.matchCase == state.matchCase && request.wholeWord == state.wholeWord;
    bool sameText = request.findText == state.findText;
    state.findText = request.findText;
    state.down = request.down;
    state.replaceText = request.replaceText;
    state.needsCompile = state.needsCompile || !sameOptions || !sameText || request.findTextChanged;
    state.matchCase = request.matchCase;
    state.wholeWord = request.wholeWord;
    state.scopeSelected = request.scopeSelected;
    switch (request.button) {
    case FindButton::replaceAll:
        window.ReplaceAll(state);
        break;
    case FindButton::replace:
        if ((state.needsCompile || state.scopeSelected) && !window.FindPattern(state, true, -1, 0))
            break;
        window.ReplaceSelection(state);
        break;
    case FindButton::findNext:
        window.FindPattern(state, true, -1, 0);
        break;
    }
}

bool FindNextCommand(const FindContext& context, FindState& state, bool down) {
    CEditFindWindow window(context);
    return FindNextCommand(window, state, down);
}

bool ReplaceNextCommand(const FindContext& context, FindState& state) {
    CEditFindWindow window(context);
    return ReplaceNextCommand(window, state);
}

void RunFindDialogRequest(const FindContext& context, FindState& state,
                          const FindDialogRequest& request) {
    CEditFindWindow window(context);
    RunFindDialogRequest(window, state, request);
}

} // namespace tn
