// CTnEdit's text buffer: the buffer operations as QScintilla messages.
#include "ui/editor/tn_edit.h"

#include "core/editor/edit_window_limits.h"
#include "core/files/utf8_text.h"
#include "ui/editor/edit_accessibility.h"

#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace tn::ui {

namespace {

// The changes the control reports: those of the user's own typing, cutting and pasting, as
// they are about to happen. Reports of changes done would also reach the edit component's
// accessibility code, which counts every character before the change at each one (seconds
// per keystroke at the end of a large text); only the modified flag depends on them.
constexpr unsigned long kModificationEvents =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;

} // namespace

CTnEdit::CTnEdit(IEditWindow& owner, QWidget* parent)
    : QsciScintilla(parent), owner_(owner), extensions_(*this, owner),
      plainAccessibleAfter_(kPlainAccessibilityBytes), breakLimits_(GetDefaultBreakLimits()) {
    Configure();
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char* text, int length, int, int, int, int, int,
                   int) {
                if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))
                    colouring_.BeforeChange(position, length, (type & SC_MOD_BEFOREINSERT) != 0);
                if (followBreaks_)
                    FollowBreaks(position, type, text, length);
                if (!modifying_)
                    OnModified(type);
            });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &CTnEdit::OnUpdateUi);
    // The document has no lexer of its own: what the component needs styled is coloured here.
    connect(this, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int position) {
        if (Lexed())
            colouring_.ColourUpTo(position);
    });
}

CTnEdit::~CTnEdit() {
    // Colouring under way has told the document that its styles reach the end; another view
    // on the document must see where they really end, and colour the rest itself.
    colouring_.Reset();
}

void CTnEdit::Configure() {
    ConfigureDocument();
    SendScintilla(SCI_SETMODEVENTMASK, kModificationEvents);
    // No line numbers, symbols or folds: one blank strip for selecting lines.
    for (unsigned long margin = 0; margin < 5; ++margin)
        SendScintilla(SCI_SETMARGINWIDTHN, margin, 0L);
    SendScintilla(SCI_SETMARGINTYPEN, 0UL, static_cast<long>(SC_MARGIN_BACK));
    // Bookmarks show in the selection strip as a bar the strip's width, and only there: the
    // number and fold margins show no markers of their own.
    SendScintilla(SCI_SETMARGINMASKN, 0UL, 1L << kBookmarkMarker);
    SendScintilla(SCI_SETMARGINMASKN, 1UL, 0L);
    SendScintilla(SCI_SETMARGINMASKN, 2UL, 0L);
    SendScintilla(SCI_MARKERDEFINE, static_cast<unsigned long>(kBookmarkMarker),
                  static_cast<long>(SC_MARK_FULLRECT));
    SendScintilla(SCI_MARKERSETBACK, static_cast<unsigned long>(kBookmarkMarker),
                  0x00C06000L /* blue, as 0xBBGGRR */);
    SendScintilla(SCI_SETMARGINSENSITIVEN, 0UL, 0L);
    SendScintilla(SCI_SETMARGINCURSORN, 0UL, static_cast<long>(SC_CURSORARROW));
    SendScintilla(SCI_SETMARGINWIDTHN, 0UL, static_cast<long>(kMarginWidth));
    // The horizontal range follows the widest line seen, so sideways scrolling starts only
    // when there is something to the right.
    SendScintilla(SCI_SETSCROLLWIDTH, 1UL);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1UL);
    // Ctrl+click adds a caret, Alt+drag selects a rectangle; typing and deleting act at every
    // caret. The editor's own commands go through tn::ForEachSelection.
    SendScintilla(SCI_SETMULTIPLESELECTION, 1UL);
    SendScintilla(SCI_SETADDITIONALSELECTIONTYPING, 1UL);
    SendScintilla(SCI_SETMULTIPASTE, static_cast<unsigned long>(SC_MULTIPASTE_EACH));
    SendScintilla(SCI_SETRECTANGULARSELECTIONMODIFIER, static_cast<unsigned long>(SCMOD_ALT));
    SendScintilla(SCI_SETMOUSESELECTIONRECTANGULARSWITCH, 0UL);
    // No annotations are ever shown: while they may be, every new document has the height of
    // each of its lines set one by one (a pause of a third of a second for 50 million lines).
    SendScintilla(SCI_ANNOTATIONSETVISIBLE, static_cast<unsigned long>(ANNOTATION_HIDDEN));
    ClearCommandKeys();
    setContextMenuPolicy(Qt::PreventContextMenu);
    // One key event is one character, as the editor's typing rules expect.
    setAttribute(Qt::WA_KeyCompression, false);
}

// What belongs to the document rather than the view, so that a new document gets it too.
void CTnEdit::ConfigureDocument(int tabWidth) {
    ApplyLexer();
    SendScintilla(SCI_SETEOLMODE, static_cast<unsigned long>(SC_EOL_CRLF));
    SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
    // The control's own double click and word movement stop only at blanks.
    std::string wordChars;
    for (int c = 0x21; c <= 0xFF; ++c)
        wordChars += static_cast<char>(c);
    SendScintilla(SCI_SETWORDCHARS, 0UL, wordChars.c_str());
    SendScintilla(SCI_SETWHITESPACECHARS, 0UL, " \t\v\f");
    SendScintilla(SCI_SETTABWIDTH, static_cast<unsigned long>(tabWidth));
    SendScintilla(SCI_SETUSETABS, 1UL);
}

// Only the keys the system edit control handles itself stay bound; every other key goes
// through the program's accelerators or is handled in keyPressEvent.
void CTnEdit::ClearCommandKeys() {
    SendScintilla(SCI_CLEARALLCMDKEYS);
    constexpr long kShift = SCMOD_SHIFT, kCtrl = SCMOD_CTRL, kAlt = SCMOD_ALT;
    const struct {
        long key, modifiers;
        unsigned message;
    } keys[] = {
        {SCK_DOWN, 0, SCI_LINEDOWN},
        {SCK_DOWN, kShift, SCI_LINEDOWNEXTEND},
        {SCK_UP, 0, SCI_LINEUP},
        {SCK_UP, kShift, SCI_LINEUPEXTEND},
        {SCK_LEFT, 0, SCI_CHARLEFT},
        {SCK_LEFT, kShift, SCI_CHARLEFTEXTEND},
        {SCK_LEFT, kCtrl, SCI_WORDLEFT},
        {SCK_LEFT, kCtrl | kShift, SCI_WORDLEFTEXTEND},
        {SCK_RIGHT, 0, SCI_CHARRIGHT},
        {SCK_RIGHT, kShift, SCI_CHARRIGHTEXTEND},
        {SCK_RIGHT, kCtrl, SCI_WORDRIGHT},
        {SCK_RIGHT, kCtrl | kShift, SCI_WORDRIGHTEXTEND},
        {SCK_HOME, 0, SCI_HOME},
        {SCK_HOME, kShift, SCI_HOMEEXTEND},
        {SCK_HOME, kCtrl, SCI_DOCUMENTSTART},
        {SCK_HOME, kCtrl | kShift, SCI_DOCUMENTSTARTEXTEND},
        {SCK_END, 0, SCI_LINEEND},
        {SCK_END, kShift, SCI_LINEENDEXTEND},
        {SCK_END, kCtrl, SCI_DOCUMENTEND},
        {SCK_END, kCtrl | kShift, SCI_DOCUMENTENDEXTEND},
        {SCK_PRIOR, 0, SCI_PAGEUP},
        {SCK_PRIOR, kShift, SCI_PAGEUPEXTEND},
        {SCK_NEXT, 0, SCI_PAGEDOWN},
        {SCK_NEXT, kShift, SCI_PAGEDOWNEXTEND},
        {SCK_BACK, 0, SCI_DELETEBACK},
        {SCK_BACK, kShift, SCI_DELETEBACK},
        {SCK_DELETE, 0, SCI_CLEAR},
        {SCK_DELETE, kShift, SCI_CUT},
        {SCK_INSERT, kCtrl, SCI_COPY},
        {SCK_INSERT, kShift, SCI_PASTE},
        {SCK_RETURN, 0, SCI_NEWLINE},
        {SCK_RETURN, kShift, SCI_NEWLINE},
        {SCK_ESCAPE, 0, SCI_CANCEL},
        // A rectangular selection grown from the keyboard.
        {SCK_DOWN, kAlt | kShift, SCI_LINEDOWNRECTEXTEND},
        {SCK_UP, kAlt | kShift, SCI_LINEUPRECTEXTEND},
        {SCK_LEFT, kAlt | kShift, SCI_CHARLEFTRECTEXTEND},
        {SCK_RIGHT, kAlt | kShift, SCI_CHARRIGHTRECTEXTEND},
        {SCK_HOME, kAlt | kShift, SCI_HOMERECTEXTEND},
        {SCK_END, kAlt | kShift, SCI_LINEENDRECTEXTEND},
    };
    for (const auto& k : keys)
        SendScintilla(SCI_ASSIGNCMDKEY, static_cast<unsigned long>(k.key | (k.modifiers << 16)),
                      static_cast<long>(k.message));
}

// --- selection and lines

void CTnEdit::GetSel(TextPos& start, TextPos& end) const {
    start = RealPos(static_cast<TextPos>(SendScintilla(SCI_GETSELECTIONSTART)));
    end = RealPos(static_cast<TextPos>(SendScintilla(SCI_GETSELECTIONEND)));
}

void CTnEdit::SetSel(TextPos anchor, TextPos caret) {
    const TextPos length = GetTextLength();
    anchor = ShownPos(std::min(anchor, length));
    caret = ShownPos(std::min(caret, length));
    // One selection from now on; SCI_SETSELECTION leaves the view where it is.
    if (SendScintilla(SCI_GETSELECTIONS) > 1 || SendScintilla(SCI_SELECTIONISRECTANGLE) != 0)
        SendScintilla(SCI_SETSELECTION, static_cast<unsigned long>(caret),
                      static_cast<long>(anchor));
    // Unlike SCI_SETSEL these leave the view where it is, as EM_SETSEL does.
    SendScintilla(SCI_SETCURRENTPOS, static_cast<unsigned long>(caret));
    SendScintilla(SCI_SETANCHOR, static_cast<unsigned long>(anchor));
    SendScintilla(SCI_CHOOSECARETX);
}

namespace {

// The order of selections in the text, with the main one followed through the sort.
void SortByStart(std::vector<SelectionRange>& ranges, std::size_t& main) {
    const SelectionRange mainRange = ranges[main];
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const SelectionRange& a, const SelectionRange& b) {
                         return a.Start() < b.Start();
                     });
    main = static_cast<std::size_t>(std::find(ranges.begin(), ranges.end(), mainRange) -
                                    ranges.begin());
}

} // namespace

std::vector<SelectionRange> CTnEdit::GetSelections() const {
    const long count = std::max(1L, SendScintilla(SCI_GETSELECTIONS));
    std::vector<SelectionRange> ranges;
    ranges.reserve(static_cast<std::size_t>(count));
    for (long n = 0; n < count; ++n) {
        const auto i = static_cast<unsigned long>(n);
        ranges.push_back({RealPos(static_cast<TextPos>(SendScintilla(SCI_GETSELECTIONNANCHOR, i))),
                          RealPos(static_cast<TextPos>(SendScintilla(SCI_GETSELECTIONNCARET, i)))});
    }
    std::size_t main = static_cast<std::size_t>(SendScintilla(SCI_GETMAINSELECTION));
    main = main < ranges.size() ? main : 0;
    SortByStart(ranges, main);
    return ranges;
}

std::size_t CTnEdit::GetMainSelection() const {
    const std::vector<SelectionRange> ranges = GetSelections();
    const long main = SendScintilla(SCI_GETMAINSELECTION);
    const auto i = static_cast<unsigned long>(main);
    const SelectionRange mainRange{
        RealPos(static_cast<TextPos>(SendScintilla(SCI_GETSELECTIONNANCHOR, i))),
        RealPos(static_cast<TextPos>(SendScintilla(SCI_GETSELECTIONNCARET, i)))};
    const auto found = std::find(ranges.begin(), ranges.end(), mainRange);
    return found == ranges.end() ? 0 : static_cast<std::size_t>(found - ranges.begin());
}

void CTnEdit::SetSelections(const std::vector<SelectionRange>& ranges, std::size_t main) {
    if (ranges.empty())
        return;
    const TextPos length = GetTextLength();
    auto at = [this, length](TextPos p) {
        return static_cast<unsigned long>(ShownPos(std::min(p, length)));
    };
    SendScintilla(SCI_SETSELECTION, at(ranges[0].caret), static_cast<long>(at(ranges[0].anchor)));
    for (std::size_t n = 1; n < ranges.size(); ++n)
        SendScintilla(SCI_ADDSELECTION, at(ranges[n].caret),
                      static_cast<long>(at(ranges[n].anchor)));
    SendScintilla(SCI_SETMAINSELECTION,
                  static_cast<unsigned long>(main < ranges.size() ? main : 0));
}

std::size_t CTnEdit::GetLineCount() const {
    return RowCount() - breaks_.Count();
}

std::size_t CTnEdit::RowCount() const {
    return static_cast<std::size_t>(std::max(1L, SendScintilla(SCI_GETLINECOUNT)));
}

TextPos CTnEdit::LineIndex(std::size_t line) const {
    if (line == kNoPos)
        line = LineFromChar(kNoPos);
    if (line >= GetLineCount())
        return kNoPos;
    return RealPos(static_cast<TextPos>(
        SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(FirstRow(line)))));
}

std::size_t CTnEdit::LineFromChar(TextPos offset) const {
    if (offset == kNoPos)
        offset = RealPos(static_cast<TextPos>(SendScintilla(SCI_GETSELECTIONSTART)));
    offset = std::min(offset, GetTextLength());
    return RealLineOfRow(static_cast<std::size_t>(
        SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(ShownPos(offset)))));
}

std::size_t CTnEdit::LineLength(TextPos offset) const {
    const std::size_t line = LineFromChar(offset);
    return RealPos(static_cast<TextPos>(SendScintilla(SCI_GETLINEENDPOSITION, LastRow(line)))) -
           RealPos(static_cast<TextPos>(SendScintilla(SCI_POSITIONFROMLINE, FirstRow(line))));
}

std::string CTnEdit::GetLine(std::size_t line) const {
    if (line >= GetLineCount())
        return {};
    const long start = SendScintilla(SCI_POSITIONFROMLINE, FirstRow(line));
    const long length = SendScintilla(SCI_GETLINEENDPOSITION, LastRow(line)) - start;
    if (length <= 0)
        return {};
    if (!breaks_.Empty())
        return std::string(RealTextRange(RealPos(static_cast<TextPos>(start)),
                                         RealPos(static_cast<TextPos>(start + length))));
    // Moves the gap only when the line spans it.
    const auto* bytes = static_cast<const char*>(reinterpret_cast<void*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), length)));
    return bytes ? std::string(bytes, static_cast<std::size_t>(length)) : std::string();
}

// --- text

std::string_view CTnEdit::GetText() const {
    return breaks_.Empty() ? ShownText() : RealText();
}

std::string_view CTnEdit::ShownText() const {
    const auto* bytes = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return bytes ? std::string_view(bytes, static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH)))
                 : std::string_view("", 0);
}

// The component moves its gap only when the range spans it, and then only as far as the
// range's start, where the whole text would move the gap to the end.
std::string_view CTnEdit::GetTextRange(TextPos start, TextPos end) const {
    end = std::min<TextPos>(end, GetTextLength());
    start = std::min(start, end);
    if (start == end)
        return std::string_view("", 0);
    if (!breaks_.Empty())
        return RealTextRange(start, end);
    const auto* bytes = static_cast<const char*>(reinterpret_cast<void*>(SendScintilla(
        SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), static_cast<long>(end - start))));
    return bytes ? std::string_view(bytes, end - start) : std::string_view("", 0);
}

std::size_t CTnEdit::GetTextLength() const {
    return static_cast<std::size_t>(SendScintilla(SCI_GETLENGTH)) - breaks_.Count();
}

template <typename Change> void CTnEdit::Modify(Change change) {
    const bool readOnly = SendScintilla(SCI_GETREADONLY) != 0;
    if (readOnly)
        SendScintilla(SCI_SETREADONLY, 0UL);
    // No notification per step: the listener hears of the change once (modifying_), and
    // QScintilla makes no copy of the text it reports (a copy of a whole pasted text). Display
    // breaks and the colouring's record of what changed follow each step, so the reports made
    // before each step stay on for them.
    if (!followBreaks_ && !Lexed())
        SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    modifying_ = true;
    const bool changed = change();
    modifying_ = false;
    SendScintilla(SCI_SETMODEVENTMASK, kModificationEvents);
    if (readOnly)
        SendScintilla(SCI_SETREADONLY, 1UL);
    CheckOutOfSpace();
    if (changed)
        UpdateNumberMargin();
    if (changed && listener_)
        listener_->OnTextChanged();
}

void CTnEdit::ReplaceSel(std::string_view text) {
    // The text may be part of this buffer, which the removal moves: such text is copied first.
    // Short texts are copied anyway; a long one only when it lies in the buffer.
    constexpr std::size_t kAlwaysCopied = 4096;
    std::string copy;
    if (text.size() <= kAlwaysCopied) {
        copy.assign(text);
        text = copy;
    } else if (LiesInText(text)) {
        copy.assign(text);
        text = copy;
    }
    Modify([&] {
        // Its own step, never joined to the typing before or after it.
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_TARGETFROMSELECTION);
        const bool changes =
            !text.empty() || SendScintilla(SCI_GETTARGETEND) != SendScintilla(SCI_GETTARGETSTART);
        // One undo step for the removal and the insertion.
        SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
        const auto caret = static_cast<unsigned long>(SendScintilla(SCI_GETTARGETEND));
        // While painting is held (a change at many places) the view follows once, after.
        SendScintilla(redraw_ ? SCI_GOTOPOS : SCI_SETEMPTYSELECTION, caret);
        SendScintilla(SCI_ENDUNDOACTION);
        return changes;
    });
}

// Scintilla's append moves no selection and scrolls nowhere: a replacement at the end, with
// the scrolling its caret move brings, costs many times more for each of many lines.
// A text that grows large takes the plain accessible interface, as a large text loaded does:
// the edit component's own counts the characters up to the caret whenever it moves.
void CTnEdit::AppendAtEnd(std::string_view text) {
    ReserveForAppend(text.size());
    Modify([&] {
        SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
        if (GetTextLength() > plainAccessibleAfter_)
            SetLargeTextAccessibility(*this, true);
        SendScintilla(SCI_SETEMPTYSELECTION, static_cast<unsigned long>(GetTextLength()));
        outputChanged_ = outputChanged_ || (outputDocument_ && !text.empty());
        return !text.empty();
    });
}

// The component grows its buffer by a sixth or so at a time, copying all of it and touching
// every new page each time; output that keeps coming gets twice the room it needs instead.
// Only a hint: the component grows the buffer itself when it is short.
void CTnEdit::ReserveForAppend(std::size_t added) {
    constexpr std::size_t kLeastRoom = std::size_t{64} << 10;
    const std::size_t needed = GetTextLength() + added;
    if (needed <= appendRoom_)
        return;
    appendRoom_ = std::min(std::max(2 * needed, kLeastRoom), std::max(needed, kEditWindowLimit));
    SendScintilla(SCI_ALLOCATE, static_cast<unsigned long>(appendRoom_));
}

void CTnEdit::UseOutputDocument() {
    // Read-only belongs to the document: the new one takes the old one's.
    const bool readOnly = IsReadOnly();
    UsePlainDocument(true);
    SetReadOnly(readOnly);
    plainAccessibleAfter_ = kPlainOutputAccessibilityBytes;
    // Nothing of a log is undone: the component keeps no copy of its output, and the modified
    // flag of the output is kept here.
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    SendScintilla(SCI_SETSAVEPOINT);
    outputDocument_ = true;
    outputChanged_ = false;
}

void CTnEdit::SetText(std::string text) {
    BeginLoad(text.size());
    AppendLoaded(text);
    std::string().swap(text);
    EndLoad();
}

void CTnEdit::BeginLoad(std::uint64_t length) {
    BeginLoadInto(length, WantsPlainDocument(length));
}

void CTnEdit::SetStartOfText(std::string text, std::uint64_t wholeLength) {
    BeginLoadInto(text.size(), WantsPlainDocument(wholeLength));
    AppendLoaded(text);
    std::string().swap(text);
    EndLoad();
}

void CTnEdit::BeginLoadInto(std::uint64_t length, bool plain) {
    outputDocument_ = outputChanged_ = false;
    colouring_.Reset();
    BeginBreaking();
    loadReadOnly_ = SendScintilla(SCI_GETREADONLY) != 0;
    SendScintilla(SCI_SETREADONLY, 0UL);
    // Loading is no change of the document: the owner hears nothing of it, and nothing
    // copies the text on the way.
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_MARKERDELETEALL, static_cast<unsigned long>(-1));
    UsePlainDocument(plain);
    SetLargeTextAccessibility(*this, length > kPlainAccessibilityBytes);
    // Most texts are UTF-8; changing the code page after the text is in costs a pass over it.
    SendScintilla(SCI_SETCODEPAGE, static_cast<unsigned long>(SC_CP_UTF8));
    // Room beyond the text, so that the first keystroke does not copy all of it elsewhere.
    SendScintilla(SCI_ALLOCATE,
                  static_cast<unsigned long>(length + BreakRoom(length) + RoomAfterText(length)));
    utf8_ = CUtf8Check();
}

void CTnEdit::AppendLoaded(std::string_view piece) {
    utf8_.Feed(piece);
    loader_->Feed(piece);
}

void CTnEdit::AppendShown(std::string_view piece) {
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(piece.size()), piece.data());
}

void CTnEdit::EndLoad() {
    EndBreaking();
    FinishLoad(utf8_.Valid());
    SendScintilla(SCI_SETEMPTYSELECTION, 0UL);
    SendScintilla(SCI_SETFIRSTVISIBLELINE, 0UL);
    SendScintilla(SCI_SETXOFFSET, 0UL);
    xOffset_ = 0;
    SendScintilla(SCI_SETREADONLY, loadReadOnly_ ? 1UL : 0UL);
}

// A large text that is not coloured keeps no styles; the view has chosen its colouring.
bool CTnEdit::WantsPlainDocument(std::uint64_t length) const {
    return length > kPlainDocumentBytes && !ColoursText(wantedDisplay_, length);
}

void CTnEdit::FinishLoad(bool utf8) {
    if (!utf8)
        SendScintilla(SCI_SETCODEPAGE, 0UL);
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    EmptyUndoBuffer();
    SendScintilla(SCI_SETSAVEPOINT);
    SendScintilla(SCI_SETMODEVENTMASK, kModificationEvents);
    CheckOutOfSpace();
    UpdateNumberMargin();
}

// A plain document keeps no styles: half the memory of a styled one, and no styling pass
// over the text. The switch takes a new, empty document.
void CTnEdit::UsePlainDocument(bool plain) {
    if (plain == plainDocument_)
        return;
    const int tabWidth = GetTabWidth();
    void* document = reinterpret_cast<void*>(SendScintilla(
        SCI_CREATEDOCUMENT, 0UL,
        static_cast<long>(plain ? SC_DOCUMENTOPTION_STYLES_NONE : SC_DOCUMENTOPTION_DEFAULT)));
    SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    // The view holds the document now.
    SendScintilla(SCI_RELEASEDOCUMENT, 0UL, document);
    plainDocument_ = plain;
    appendRoom_ = 0;
    // The new document takes the colouring it can have before its lexer is chosen.
    display_.colouring = wantedDisplay_.colouring && !plain;
    ConfigureDocument(tabWidth);
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
}

void CTnEdit::ShareDocument(CTnEdit& other) {
    // The rows long lines are shown in belong to the text: this view follows them from here,
    // also when the other view has just loaded the same document anew (the load's changes
    // reached this view as if typed).
    TakeBreaksOf(other);
    void* document = other.SendScintillaPtrResult(SCI_GETDOCPOINTER);
    if (SendScintillaPtrResult(SCI_GETDOCPOINTER) == document)
        return;
    // The view takes its own hold on the document; what belongs to the document (the text,
    // undo, markers, the lexer, read-only) comes with it. The colouring of the one it leaves
    // is left true for whoever else shows that one.
    colouring_.Reset();
    SendScintilla(SCI_SETDOCPOINTER, 0UL, document);
    plainDocument_ = other.plainDocument_;
    SetLargeTextAccessibility(*this, GetTextLength() > kPlainAccessibilityBytes);
    xOffset_ = 0;
    // The view's colouring and folds as the document can show them.
    SetDisplayOptions(wantedDisplay_);
}

// --- bookmarks

std::vector<std::size_t> CTnEdit::GetMarkedLines() const {
    std::vector<std::size_t> lines;
    long line = 0;
    while ((line = SendScintilla(SCI_MARKERNEXT, static_cast<unsigned long>(line),
                                 1L << kBookmarkMarker)) >= 0) {
        const std::size_t real = RealLineOfRow(static_cast<std::size_t>(line));
        if (lines.empty() || lines.back() != real)
            lines.push_back(real);
        ++line;
    }
    return lines;
}

void CTnEdit::SetLineMarked(std::size_t line, bool marked) {
    if (line >= GetLineCount())
        return;
    const auto n = FirstRow(line);
    const bool present =
        (SendScintilla(SCI_MARKERGET, n) & (1L << kBookmarkMarker)) != 0;
    if (marked && !present)
        SendScintilla(SCI_MARKERADD, n, static_cast<long>(kBookmarkMarker));
    else if (!marked && present)
        SendScintilla(SCI_MARKERDELETE, n, static_cast<long>(kBookmarkMarker));
}

// --- state

bool CTnEdit::GetModify() const {
    return changeAhead_ || outputChanged_ || SendScintilla(SCI_GETMODIFY) != 0;
}
void CTnEdit::ClearModify() {
    outputChanged_ = false;
    SendScintilla(SCI_SETSAVEPOINT);
}
bool CTnEdit::IsReadOnly() const {
    return SendScintilla(SCI_GETREADONLY) != 0;
}
void CTnEdit::SetReadOnly(bool readOnly) {
    SendScintilla(SCI_SETREADONLY, readOnly ? 1UL : 0UL);
}
int CTnEdit::GetTabWidth() const {
    return static_cast<int>(SendScintilla(SCI_GETTABWIDTH));
}

void CTnEdit::SetTabWidth(int width) {
    SendScintilla(SCI_SETTABWIDTH, static_cast<unsigned long>(std::max(1, width)));
}

bool CTnEdit::CanUndo() const {
    return SendScintilla(SCI_CANUNDO) != 0;
}

bool CTnEdit::Undo() {
    // Undo is the user's change too: a read-only text stays as it is.
    if (!CanUndo() || IsReadOnly())
        return false;
    Modify([this] {
        SendScintilla(SCI_UNDO);
        return true;
    });
    return true;
}

bool CTnEdit::CanRedo() const {
    return SendScintilla(SCI_CANREDO) != 0;
}

bool CTnEdit::Redo() {
    if (!CanRedo() || IsReadOnly())
        return false;
    Modify([this] {
        SendScintilla(SCI_REDO);
        return true;
    });
    return true;
}

void CTnEdit::BeginUndoStep() {
    SendScintilla(SCI_BEGINUNDOACTION);
}

void CTnEdit::EndUndoStep() {
    SendScintilla(SCI_ENDUNDOACTION);
}

void CTnEdit::EmptyUndoBuffer() {
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    breaks_.ForgetHistory();
}

// --- view

std::size_t CTnEdit::GetFirstVisibleLine() const {
    const long visible = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    return RealLineOfRow(static_cast<std::size_t>(
        SendScintilla(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(visible))));
}

std::size_t CTnEdit::GetVisibleLineCount() const {
    return static_cast<std::size_t>(std::max(1L, SendScintilla(SCI_LINESONSCREEN)));
}

void CTnEdit::LineScroll(std::ptrdiff_t lines) {
    if (!breaks_.Empty()) {
        ScrollRealLines(lines);
        return;
    }
    SendScintilla(SCI_LINESCROLL, 0UL, static_cast<long>(lines));
}


bool CTnEdit::IsScrollBarShown(ScrollBar bar) const {
    return SendScintilla(bar == ScrollBar::horizontal ? SCI_GETHSCROLLBAR : SCI_GETVSCROLLBAR) != 0;
}

void CTnEdit::ShowScrollBar(ScrollBar bar, bool show) {
    SendScintilla(bar == ScrollBar::horizontal ? SCI_SETHSCROLLBAR : SCI_SETVSCROLLBAR,
                  show ? 1UL : 0UL);
}

void CTnEdit::SetRedraw(bool redraw) {
    if (redraw == redraw_)
        return;
    redraw_ = redraw;
    viewport()->setUpdatesEnabled(redraw);
    if (redraw)
        viewport()->update();
}

void CTnEdit::SetListener(ITextBufferListener* listener) {
    listener_ = listener;
}

// --- notifications

void CTnEdit::OnModified(int type) {
    if (!(type & kModificationEvents) || !listener_)
        return;
    // The report comes before the change: the text counts as changed already.
    changeAhead_ = true;
    listener_->OnTextChanged();
    changeAhead_ = false;
}

void CTnEdit::OnUpdateUi(int updated) {
    // After the user's own changes, which are reported before they are made.
    if (updated & SC_UPDATE_CONTENT)
        UpdateNumberMargin();
    else if (!breaks_.Empty() && display_.lineNumbers)
        NumberRowsInView(); // rows come into view
    if (!(updated & SC_UPDATE_H_SCROLL))
        return;
    // Scintilla also reports a horizontal scroll when the view is set up; only a real move
    // sideways counts.
    const long xOffset = SendScintilla(SCI_GETXOFFSET);
    if (xOffset == xOffset_)
        return;
    xOffset_ = xOffset;
    owner_.OnHorizontalScroll();
}

void CTnEdit::CheckOutOfSpace() {
    if (SendScintilla(SCI_GETSTATUS) != SC_STATUS_BADALLOC)
        return;
    SendScintilla(SCI_SETSTATUS, 0UL);
    owner_.OnOutOfSpace();
}

// --- display

void CTnEdit::SetEditFont(const QFont& font) {
    const QByteArray family = font.family().toUtf8();
    SendScintilla(SCI_STYLESETFONT, static_cast<unsigned long>(STYLE_DEFAULT), family.constData());
    qreal points = font.pointSizeF();
    if (points <= 0)
        points = font.pixelSize() * 72.0 / std::max(1, logicalDpiY());
    SendScintilla(SCI_STYLESETSIZEFRACTIONAL, static_cast<unsigned long>(STYLE_DEFAULT),
                  static_cast<long>(points * static_cast<int>(SC_FONT_SIZE_MULTIPLIER)));
    SendScintilla(SCI_STYLESETWEIGHT, static_cast<unsigned long>(STYLE_DEFAULT),
                  static_cast<long>(font.weight()));
    SendScintilla(SCI_STYLESETITALIC, static_cast<unsigned long>(STYLE_DEFAULT),
                  font.italic() ? 1L : 0L);
    SendScintilla(SCI_STYLECLEARALL);
    ApplyStyles();
    // The numbers take the new font: the margin is measured again.
    numberDigits_ = 0;
    UpdateNumberMargin();
}

int CTnEdit::MarginsWidth() const {
    long width = 0;
    for (unsigned long margin = 0; margin < 2; ++margin)
        width += SendScintilla(SCI_GETMARGINWIDTHN, margin);
    return static_cast<int>(width);
}

int CTnEdit::TextLeft() const {
    // The fold margin lies between the line numbers and the text.
    return MarginsWidth() + static_cast<int>(SendScintilla(SCI_GETMARGINWIDTHN, 2UL)) +
           static_cast<int>(SendScintilla(SCI_GETMARGINLEFT));
}

int CTnEdit::LineHeight() const {
    return static_cast<int>(SendScintilla(SCI_TEXTHEIGHT, 0UL));
}

bool CTnEdit::ShowsUtf8() const {
    return SendScintilla(SCI_GETCODEPAGE) == SC_CP_UTF8;
}

} // namespace tn::ui
