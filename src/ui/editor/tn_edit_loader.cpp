// CTnEdit loading beside the view: a document filled by another thread through the edit
// component's loader, then put in the place of the one the view shows.
#include "ui/editor/tn_edit.h"

#include "ui/editor/edit_accessibility.h"

#include <algorithm>
#include <utility>

namespace tn::ui {

ILoader* CTnEdit::CreateLoader(QsciScintillaBase& maker, std::uint64_t length, bool plain) const {
    const long options = plain ? SC_DOCUMENTOPTION_STYLES_NONE : SC_DOCUMENTOPTION_DEFAULT;
    return reinterpret_cast<ILoader*>(maker.SendScintilla(
        SCI_CREATELOADER, static_cast<unsigned long>(length + RoomAfterText(length)), options));
}

void CTnEdit::TakeLoadedDocument(ILoader* loader, std::uint64_t length, bool plain,
                                 bool utf8, CDisplayBreaks breaks) {
    // The view stays where the user has taken it in the text shown so far: the same line and
    // column, the same first line.
    TextPos start, end;
    GetSel(start, end);
    const std::size_t caretLine = LineFromChar(end);
    const TextPos caretColumn = end - LineIndex(caretLine);
    const std::size_t firstLine = GetFirstVisibleLine();
    const long xOffset = SendScintilla(SCI_GETXOFFSET);
    const bool readOnly = IsReadOnly();
    const int tabWidth = GetTabWidth();

    colouring_.Reset();
    void* document = loader->ConvertToDocument();
    SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    // The view holds the document now.
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
    plainDocument_ = plain;
    appendRoom_ = 0;
    breaks_ = std::move(breaks);
    followBreaks_ = !breaks_.Empty();
    realText_.clear();
    realTextStale_ = true;
    display_.colouring = wantedDisplay_.colouring && !plainDocument_;
    display_.folding = wantedDisplay_.folding && !plainDocument_;
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    ConfigureDocument(tabWidth);
    SetLargeTextAccessibility(*this, length > kPlainAccessibilityBytes);
    FinishLoad(utf8);

    const std::size_t line = std::min(caretLine, GetLineCount() - 1);
    const TextPos lineStart = LineIndex(line);
    const TextPos caret = lineStart + std::min<TextPos>(caretColumn, LineLength(lineStart));
    SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(caret));
    SendScintilla(SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(firstLine));
    SendScintilla(SCI_SETXOFFSET, static_cast<unsigned long>(xOffset));
    xOffset_ = xOffset;
    SendScintilla(SCI_SETREADONLY, readOnly ? 1UL : 0UL);
}

} // namespace tn::ui
