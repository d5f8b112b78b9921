// The editing commands of a file edit window, on its CTnEdit and text buffer.
#pragma once

#include "core/editor/tn_edit.h"
#include "core/editor/window_flags.h"
#include "core/platform/user_interface.h"

#include <string>
#include <string_view>

namespace tn {

inline constexpr const char* kMatchingBraceNotFoundText = "Matching brace not found";

// What a command works on and with. Commands that cannot act give the owner's alert.
struct EditContext {
    CTnEdit& edit;
    const UserInterface& ui;
    IClipboard& clipboard;
    EditSettings settings;

    ITextBuffer& Buffer() const { return edit.Buffer(); }
    void Alert(unsigned beepType = MB_ICONEXCLAMATION) const { edit.Alert(beepType); }
};

// Undo, Redo, and the clipboard. Each cut and paste is one step of the undo history; a
// read-only buffer is left alone by Cut, Paste and Cut Append. Pasted line breaks become CR LF.
void UndoCommand(const EditContext& context);
void RedoCommand(const EditContext& context);
void CutCommand(const EditContext& context);
void CopyCommand(const EditContext& context);
void PasteCommand(const EditContext& context);
// Appends the selection to the clipboard's text; without a selection only a plain beep.
bool CopyAppend(const EditContext& context);
void CutAppend(const EditContext& context);

// The case of the selection, or of the one character at the caret, after which the caret
// moves on.
void UpperCase(const EditContext& context);
void LowerCase(const EditContext& context);

void Transpose(const EditContext& context);

// The leading white space of the selection's lines rebuilt one indent width less or more.
void ShiftLeft(const EditContext& context);
void ShiftRight(const EditContext& context);

// Word-wise positions on a text, and the eight movements built on them.
TextPos ForwardToWordStart(std::string_view text, TextPos p);
TextPos ForwardToWordEnd(std::string_view text, TextPos p);
TextPos BackToWordStart(std::string_view text, TextPos p);
TextPos BackToWordEnd(std::string_view text, TextPos p);
enum class WordMove { backEnd, backStart, forwardEnd, forwardStart };
void MoveByWord(const EditContext& context, WordMove move, bool select);

// Selects the partner of the bracket at (or just before) the caret.
bool MatchBrace(const EditContext& context);

// Bookmarks: the caret's line marked or unmarked; the caret to the start of the next (or
// previous) marked line, round the end of the text, remembering where it was as a jump does.
// Without bookmarks the alert.
void ToggleBookmark(const EditContext& context);
bool GotoBookmark(const EditContext& context, bool forward);

// The line the Goto Line dialog offers, from 1; and its jump.
std::size_t GotoLineInitialValue(const CTnEdit& edit);
void GotoLineJump(CTnEdit& edit, std::size_t line);

// Replaces the selection with the text of a file, loaded like any file.
bool PasteFile(const EditContext& context, const std::string& name);

} // namespace tn
