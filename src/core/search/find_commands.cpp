// The frame's find commands and dialog buttons over the edit-window operations.
#include "core/search/find_replace.h"

namespace tn {

bool FindNextCommand(const FindContext& context, FindState& state, bool down) {
    state.down = down;
    TakeSelectionAsPattern(context, state);
    return FindPattern(context, state, true);
}

bool ReplaceNextCommand(const FindContext& context, FindState& state) {
    state.down = true;
    if (!FindPattern(context, state, true))
        return false;
    ReplaceSelection(context, state);
    return true;
}

// A pattern still marked for compiling stays marked, and a text other than the one compiled
// (taken from a selection meanwhile) is compiled again, whatever the dialog's own flag says.
void RunFindDialogRequest(const FindContext& context, FindState& state,
                          const FindDialogRequest& request) {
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
        ReplaceAll(context, state);
        break;
    case FindButton::replace:
        if ((state.needsCompile || state.scopeSelected) && !FindPattern(context, state, true))
            break;
        ReplaceSelection(context, state);
        break;
    case FindButton::findNext:
        FindPattern(context, state, true);
        break;
    }
}

} // namespace tn
