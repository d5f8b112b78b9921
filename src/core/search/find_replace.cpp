// Find and replace in an edit window: taking the pattern, searching, replacing.
#include "core/search/find_replace.h"
#include "core/search/find_common.h"

#include "core/editor/edit_owner.h"
#include "core/files/ascii_text.h"
#include "core/resources/string_ids.h"

#include <algorithm>
#include <new>

namespace tn {
namespace {

// An interactive forward search does not find again what the previous match left at its
// start: a line start after "^", or the CR LF after "$".
void StepOver(const FindState& state, std::string_view text, std::int64_t& start,
              std::int64_t& range) {
    auto size = static_cast<std::int64_t>(text.size());
    auto advance = [&] {
        if (start < size)
            ++start;
        range = std::max<std::int64_t>(range - 1, 0);
    };
    if (state.pattern.hasLineStart && (start == 0 || text[start - 1] == '\n')) {
        advance();
        return;
    }
    if (start < size && text[start] == '\r')
        advance();
    if (start < size && text[start] == '\n')
        advance();
}

// Remembers the selection the search or replacement just made.
// Without memory for the copy nothing is remembered: the selection then becomes the pattern.
void RememberSelection(const FindContext& context, FindState& state, TextPos start, TextPos end) {
    std::string_view text = context.edit.Buffer().GetText();
    state.found = {};
    try {
        state.found.text.assign(start <= end && end <= text.size()
                                    ? text.substr(start, end - start)
                                    : std::string_view());
    } catch (const std::bad_alloc&) {
        return;
    }
    state.found.edit = &context.edit;
    state.found.start = start;
    state.found.end = end;
}

bool IsFoundSelection(const FindContext& context, const FindState& state, TextPos start,
                      TextPos end, std::string_view selection) {
    return state.found.edit == &context.edit && state.found.start == start &&
           state.found.end == end && state.found.text == selection;
}

} // namespace

void ReportNotFound(const FindContext& context, const FindState& state) {
    MessageBoxFormat(context.ui, MB_ICONEXCLAMATION, str::kCannotFind, state.findText.c_str());
}

void ReportGaveUp(const FindContext& context, const FindState& state) {
    MessageBoxFormat(context.ui, MB_ICONEXCLAMATION, str::kSearchGaveUp, state.findText.c_str());
}

bool CompileFindPattern(const FindContext& context, FindState& state) {
    if (!state.needsCompile)
        return true;
    int error =
        CompileSearchPattern(state.findText, state.matchCase, state.wholeWord, state.pattern);
    if (error != kRegexOk) {
        context.ui.messages.ShowMessage(CompileErrorText(error), MB_ICONEXCLAMATION);
        return false;
    }
    state.needsCompile = false;
    return true;
}

bool TakeSelectionAsPattern(const FindContext& context, FindState& state) {
    TextPos start, end;
    const ITextBuffer& buffer = context.edit.Buffer();
    buffer.GetSel(start, end);
    std::string_view text = buffer.GetText();
    if (start >= end || end > text.size())
        return false;
    std::string_view selection = text.substr(start, end - start);
    if (selection.find('\n') != std::string_view::npos ||
        IsFoundSelection(context, state, start, end, selection))
        return false;
    std::size_t length = selection.size();
    while (length > 1 && IsAsciiSpace(selection[length - 1]))
        --length;
    selection = selection.substr(0, length);
    if (selection == state.findText)
        return false;
    try {
        state.findText.assign(selection);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(context.ui);
        return false;
    }
    state.needsCompile = true;
    return true;
}

bool FindPattern(const FindContext& context, FindState& state, bool interactive, std::int64_t start,
                 std::int64_t range) {
    if (!CompileFindPattern(context, state))
        return false;
    WaitCursor wait(context.edit.Owner());
    ITextBuffer& buffer = context.edit.Buffer();
    std::string_view text = buffer.GetText();
    auto size = static_cast<std::int64_t>(text.size());
    TextPos selStart, selEnd;
    buffer.GetSel(selStart, selEnd);
    bool forward = range >= 0;
    if (start == -1) {
        forward = state.down;
        auto s = static_cast<std::int64_t>(std::min<TextPos>(selStart, text.size()));
        auto e = static_cast<std::int64_t>(std::min<TextPos>(selEnd, text.size()));
        start = forward ? e : std::max<std::int64_t>(s - 1, 0);
        range = forward ? size - e : -start;
    }
    int tries = 1;
    if (interactive)
        tries = (forward ? start == 0 : size - start == 1) ? 1 : 2;
    if (interactive && forward)
        StepOver(state, text, start, range);
    bool cancelled = false;
    for (;;) {
        std::int64_t found =
            SearchRegex(state.pattern, text.data(), size, start, range, &state.spans);
        if (found >= 0) {
            context.edit.SetPreviousPosition(selEnd);
            const auto matchStart = static_cast<TextPos>(state.spans.start[0]);
            const auto matchEnd = static_cast<TextPos>(state.spans.end[0]);
            context.edit.SetSelection(matchStart, matchEnd);
            context.edit.CenterLine();
            RememberSelection(context, state, matchStart, matchEnd);
            return true;
        }
        // Nothing is known of the rest of the text: neither "not found" nor a restart.
        if (found == -2) {
            ReportGaveUp(context, state);
            return false;
        }
        if (--tries == 0)
            break;
        unsigned question = forward ? str::kRestartFromStart : str::kRestartFromEnd;
        if (MessageBoxFormat(context.ui, MB_OKCANCEL | MB_ICONQUESTION, question,
                             state.findText.c_str()) != IDOK) {
            cancelled = true;
            break;
        }
        start = forward ? 0 : size;
        range = forward ? size : -size;
    }
    if (interactive && !cancelled)
        ReportNotFound(context, state);
    return false;
}

void ReplaceSelection(const FindContext& context, FindState& state) {
    try {
        std::optional<std::string> replacement = BuildReplacement(context, state);
        if (!replacement) {
            OutOfMemoryAlert(context.ui);
            return;
        }
        ITextBuffer& buffer = context.edit.Buffer();
        buffer.ReplaceSel(*replacement);
        auto at = static_cast<TextPos>(std::max<std::int64_t>(state.spans.start[0], 0));
        context.edit.SetSelection(at, at + replacement->size());
        RememberSelection(context, state, at, at + replacement->size());
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(context.ui);
    }
}

int GetSelectionKind(const ITextBuffer& buffer) {
    TextPos start, end;
    buffer.GetSel(start, end);
    std::string_view text = buffer.GetText();
    if (start >= end || start >= text.size())
        return 0;
    std::string_view selection = text.substr(start, end - start);
    return selection.find('\n') == std::string_view::npos ? 1 : 2;
}

} // namespace tn
