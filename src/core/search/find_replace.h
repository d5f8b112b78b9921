// Find and replace in an edit window: the program-wide find state and the six edit-window
// operations, over the window's CTnEdit and text buffer.
#pragma once

#include "core/editor/tn_edit.h"
#include "core/platform/user_interface.h"
#include "core/search/compiled_regex.h"
#include "core/search/find_window.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tn {

// What the last search or replacement left selected, and where: while the selection is still
// that text, it is the pattern's own match and not a new pattern.
struct FoundSelection {
    const void* edit = nullptr; // the edit control it was made in
    TextPos start = 0;
    TextPos end = 0;
    std::string text;
};

// The one record of the last pattern, replacement and options; not saved in the settings.
struct FindState {
    std::string findText;
    std::string replaceText;
    bool down = true;
    bool matchCase = true;
    bool wholeWord = false;
    bool needsCompile = true; // the pattern or its options changed since the last compile
    bool scopeSelected = false;
    int dialogRight = -1; // where the dialog stood when last closed, screen coordinates
    int dialogTop = -1;
    CompiledRegex pattern;
    MatchSpans spans; // of the last match found
    FoundSelection found;
};

// What the operations work with. `ui` shows its messages over the Find dialog when it is open,
// over the window otherwise; the clipboard gives the text of "\p".
struct FindContext {
    CTnEdit& edit;
    const UserInterface& ui;
    IClipboard& clipboard;
};

// A one-line selection, without its trailing white space (never its first character), becomes
// the pattern; true when that changed the pattern. A selection that the last search (or
// replacement) made in this window, still holding what it selected, keeps the pattern: after
// "fo+" found "foo", Find Next looks for the next match of "fo+", not for "foo".
bool TakeSelectionAsPattern(const FindContext& context, FindState& state);

// Searches `state`'s pattern from `start` (-1: from the selection, in the direction `down`)
// over `range` positions; selects the match found. An interactive search steps over what the
// previous match left at its start, offers to restart at the start or the end, and says when
// nothing was found. Compiles first when needed, reporting a bad pattern.
bool FindPattern(const FindContext& context, FindState& state, bool interactive,
                 std::int64_t start = -1, std::int64_t range = 0);

// Replaces the selection with the replacement and selects what was inserted.
void ReplaceSelection(const FindContext& context, FindState& state);

// Replaces every match that begins in the selection (with scopeSelected) or the whole text,
// as one change; returns the number of matches replaced. Always ends, even on empty matches.
int ReplaceAll(const FindContext& context, FindState& state);

// The replacement for the last match, from the template, `text` (which the spans index) and the
// clipboard; nothing when memory ran out.
std::optional<std::string> BuildReplacement(const FindState& state, std::string_view text,
                                            IClipboard& clipboard);
std::optional<std::string> BuildReplacement(const FindContext& context, const FindState& state);

// 0 no selection, 1 a selection within one line, 2 a selection holding an LF.
int GetSelectionKind(const ITextBuffer& buffer);

// The frame's Find Next (down) and Find Previous: the selection may become the pattern, then
// an interactive search from the selection.
bool FindNextCommand(IFindWindow& window, FindState& state, bool down);
bool FindNextCommand(const FindContext& context, FindState& state, bool down);
// The frame's Replace Next: a forward search, and the match replaced. The caller refuses it in
// a read-only window.
bool ReplaceNextCommand(IFindWindow& window, FindState& state);
bool ReplaceNextCommand(const FindContext& context, FindState& state);

enum class FindButton { findNext, replace, replaceAll };

// What the Find or Replace dialog reports when one of its buttons is pressed.
struct FindDialogRequest {
    FindButton button = FindButton::findNext;
    std::string findText;
    std::string replaceText;
    bool down = true;
    bool matchCase = true;
    bool wholeWord = false;
    bool scopeSelected = false;   // always false for the Find dialog
    bool findTextChanged = false; // taken from the dialog, which then clears it
};

// The frame's handling of a dialog button (the caller has refused the Replace dialog on a
// read-only window): takes the dialog's texts and options, then searches or replaces. Replace
// replaces the current selection without searching when the pattern is unchanged and the
// scope is not the selection.
void RunFindDialogRequest(IFindWindow& window, FindState& state,
                          const FindDialogRequest& request);
void RunFindDialogRequest(const FindContext& context, FindState& state,
                          const FindDialogRequest& request);

} // namespace tn
