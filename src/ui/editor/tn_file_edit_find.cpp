// CTnFileEdit: the find operations over the window's edit control. Replacing is refused in a
// read-only window, whoever asks.
#include "ui/editor/tn_file_edit.h"

#include "ui/app/tn_app.h"

namespace tn::ui {

FindContext CTnFileEdit::MakeFindContext() {
    return FindContext{edit_->Extensions(), App().Ui(), clipboard_};
}

bool CTnFileEdit::TakeSelectionAsPattern(FindState& state) {
    return tn::TakeSelectionAsPattern(MakeFindContext(), state);
}

bool CTnFileEdit::FindPattern(FindState& state, bool interactive, long long start,
                              long long range) {
    return tn::FindPattern(MakeFindContext(), state, interactive, start, range);
}

void CTnFileEdit::ReplaceSelection(FindState& state) {
    if (GetFlags() & kWindowReadOnly) {
        Alert(MB_ICONEXCLAMATION);
        return;
    }
    tn::ReplaceSelection(MakeFindContext(), state);
}

int CTnFileEdit::ReplaceAll(FindState& state) {
    if (GetFlags() & kWindowReadOnly) {
        Alert(MB_ICONEXCLAMATION);
        return 0;
    }
    return tn::ReplaceAll(MakeFindContext(), state);
}

std::optional<std::string> CTnFileEdit::BuildReplacement(FindState& state) {
    return tn::BuildReplacement(MakeFindContext(), state);
}

} // namespace tn::ui
