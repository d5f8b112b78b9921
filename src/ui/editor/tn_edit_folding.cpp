// CTnEdit's folding: the fold margin, the fold commands, and jumps that open what they land in.
#include "ui/editor/tn_edit.h"

#include <algorithm>

namespace tn::ui {

namespace {

using Base = QsciScintillaBase;
constexpr unsigned long kFoldMargin = 2;
constexpr long kFoldMarginWidth = 14;

// Box and line markers: a closed fold shows a plus, an open one a minus, its body a line.
constexpr struct {
    int marker;
    int symbol;
} kFoldMarkers[] = {
    {Base::SC_MARKNUM_FOLDEROPEN, Base::SC_MARK_BOXMINUS},
    {Base::SC_MARKNUM_FOLDER, Base::SC_MARK_BOXPLUS},
    {Base::SC_MARKNUM_FOLDERSUB, Base::SC_MARK_VLINE},
    {Base::SC_MARKNUM_FOLDERTAIL, Base::SC_MARK_LCORNER},
    {Base::SC_MARKNUM_FOLDEREND, Base::SC_MARK_BOXPLUSCONNECTED},
    {Base::SC_MARKNUM_FOLDEROPENMID, Base::SC_MARK_BOXMINUSCONNECTED},
    {Base::SC_MARKNUM_FOLDERMIDTAIL, Base::SC_MARK_TCORNER},
};

} // namespace

void CTnEdit::UpdateFoldMargin() {
    // A fold all needs every line's fold level: the text is coloured to its end while idle.
    colouring_.SetColourToEnd(display_.folding);
    if (!display_.folding) {
        SendScintilla(SCI_SETMARGINWIDTHN, kFoldMargin, 0L);
        SendScintilla(SCI_SETAUTOMATICFOLD, 0UL);
        return;
    }
    SendScintilla(SCI_SETMARGINTYPEN, kFoldMargin, static_cast<long>(SC_MARGIN_SYMBOL));
    SendScintilla(SCI_SETMARGINMASKN, kFoldMargin, static_cast<long>(SC_MASK_FOLDERS));
    SendScintilla(SCI_SETMARGINSENSITIVEN, kFoldMargin, 1L);
    SendScintilla(SCI_SETMARGINCURSORN, kFoldMargin, static_cast<long>(SC_CURSORARROW));
    for (const auto& m : kFoldMarkers) {
        const auto marker = static_cast<unsigned long>(m.marker);
        SendScintilla(SCI_MARKERDEFINE, marker, static_cast<long>(m.symbol));
        SendScintilla(SCI_MARKERSETFORE, marker, 0xFFFFFFL);
        SendScintilla(SCI_MARKERSETBACK, marker, 0x808080L);
    }
    // A click on the margin opens or closes; a change that ends a block opens what it hid.
    SendScintilla(SCI_SETAUTOMATICFOLD, static_cast<unsigned long>(SC_AUTOMATICFOLD_SHOW |
                                                                    SC_AUTOMATICFOLD_CLICK |
                                                                    SC_AUTOMATICFOLD_CHANGE));
    SendScintilla(SCI_SETMARGINWIDTHN, kFoldMargin, kFoldMarginWidth);
}

bool CTnEdit::FoldsText() const {
    return display_.folding;
}

bool CTnEdit::ToggleFoldAtCaret() {
    if (!display_.folding)
        return false;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    // The fold levels of the lines up to the caret's must be known.
    colouring_.ColourUpTo(
        SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line + 1)));
    const long level = SendScintilla(SCI_GETFOLDLEVEL, static_cast<unsigned long>(line));
    if (!(level & SC_FOLDLEVELHEADERFLAG))
        line = SendScintilla(SCI_GETFOLDPARENT, static_cast<unsigned long>(line));
    if (line < 0)
        return false;
    const auto header = static_cast<unsigned long>(line);
    const bool closing = SendScintilla(SCI_GETFOLDEXPANDED, header) != 0;
    SendScintilla(SCI_TOGGLEFOLD, header);
    KeepLastLineShown();
    // A caret left in the hidden lines goes to the end of the line that stays.
    if (closing && !SendScintilla(SCI_GETLINEVISIBLE, static_cast<unsigned long>(
                                                          SendScintilla(SCI_LINEFROMPOSITION,
                                                                        static_cast<unsigned long>(
                                                                            caret))))) {
        const TextPos end =
            RealPos(static_cast<TextPos>(SendScintilla(SCI_GETLINEENDPOSITION, header)));
        extensions_.SetSelection(end, end);
    }
    return true;
}

void CTnEdit::FoldAll(bool fold) {
    if (!display_.folding)
        return;
    // Every line's fold level, then every fold at once.
    colouring_.ColourUpTo(SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(fold ? SC_FOLDACTION_CONTRACT
                                                               : SC_FOLDACTION_EXPAND));
    KeepLastLineShown();
    if (fold) {
        // The caret on a line that stays.
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
        while (line > 0 && !SendScintilla(SCI_GETLINEVISIBLE, static_cast<unsigned long>(line)))
            line = SendScintilla(SCI_GETFOLDPARENT, static_cast<unsigned long>(line));
        if (line >= 0 && line != SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret))) {
            const TextPos end = RealPos(static_cast<TextPos>(
                SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line))));
            extensions_.SetSelection(end, end);
        }
    }
}

// The component counts blank lines after a block as part of it; the empty line after the last
// line break stays in view all the same, so that the caret can always reach the end.
void CTnEdit::KeepLastLineShown() {
    const long last = SendScintilla(SCI_GETLINECOUNT) - 1;
    const auto line = static_cast<unsigned long>(last);
    if (last > 0 && SendScintilla(SCI_POSITIONFROMLINE, line) == SendScintilla(SCI_GETLENGTH))
        SendScintilla(SCI_SHOWLINES, line, last);
}

bool CTnEdit::IsLineShown(std::size_t line) const {
    return SendScintilla(SCI_GETLINEVISIBLE, FirstRow(line)) != 0;
}

// Every caret move the program makes scrolls through here: a search, a jump or a goto into
// a folded block opens it first.
void CTnEdit::ScrollCaret() {
    if (display_.folding) {
        const long caret = SendScintilla(SCI_GETCURRENTPOS);
        const long anchor = SendScintilla(SCI_GETANCHOR);
        for (long at : {anchor, caret})
            SendScintilla(SCI_ENSUREVISIBLE, static_cast<unsigned long>(SendScintilla(
                                                 SCI_LINEFROMPOSITION, static_cast<unsigned long>(at))));
    }
    SendScintilla(SCI_SCROLLCARET);
}

} // namespace tn::ui
