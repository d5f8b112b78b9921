// CTnEdit: the edit control of file edit and log windows, a QScintilla view holding the text as
// bytes with CR LF line breaks and byte offsets.
#pragma once

#include "core/editor/display_breaks.h"
#include "core/editor/syntax_language.h"
#include "core/editor/text_buffer.h"
#include "core/editor/tn_edit.h"
#include "core/files/utf8_text.h"
#include "ui/editor/background_colouring.h"

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QPoint>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The edit component's document loader, as SCI_CREATELOADER hands it out: a document that is
// in no view yet, which one thread at a time may fill. The component does not install the
// header of this interface; this is its declaration, the same class under the same name (in
// the global namespace, where this version of the component has it).
class ILoader {
public:
    // Gives the document up unused.
    virtual int Release() = 0;
    // Appends `length` bytes; SC_STATUS_OK, or a failure such as SC_STATUS_BADALLOC.
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    // The filled document, held once by the caller; the loader is gone.
    virtual void* ConvertToDocument() = 0;

protected:
    ~ILoader() = default;
};

namespace tn::ui {

// The window that owns the control: what the editor's extensions need of it, and what the
// control tells it besides text changes.
class IEditWindow : public IEditOwner {
public:
    // Tab width, indent width and the global flags, as they are now.
    virtual EditSettings GetEditSettings() const = 0;
    // EN_HSCROLL: the view scrolled sideways.
    virtual void OnHorizontalScroll() = 0;
    // EN_ERRSPACE: the control could not get memory for a change.
    virtual void OnOutOfSpace() = 0;
    // A right button press, at a point of the screen.
    virtual void OnRightButton(QPoint globalPos) = 0;
};

// The control; its program-side operations (SetSelection, GotoLineColumn, the typed-key
// rules) are the core's tn::CTnEdit, reached through Extensions().
class CTnEdit : public QsciScintilla, public ITextBuffer {
    Q_OBJECT
public:
    // The control id of the edit control of every document window.
    static constexpr int kControlId = 3244;
    // A text longer than this goes into a document without styles.
    static constexpr std::size_t kPlainDocumentBytes = std::size_t{64} << 20;
    // Width of the line-selection strip at the left of the text.
    static constexpr int kMarginWidth = 8;
    // The component's marker that shows a bookmark in the selection strip.
    static constexpr int kBookmarkMarker = 1;

    explicit CTnEdit(IEditWindow& owner, QWidget* parent = nullptr);
    ~CTnEdit() override;

    // --- ITextBuffer
    void GetSel(TextPos& start, TextPos& end) const override;
    void SetSel(TextPos anchor, TextPos caret) override;
    std::vector<SelectionRange> GetSelections() const override;
    std::size_t GetMainSelection() const override;
    void SetSelections(const std::vector<SelectionRange>& ranges, std::size_t main) override;
    std::size_t GetLineCount() const override;
    TextPos LineIndex(std::size_t line) const override;
    std::size_t LineLength(TextPos offset) const override;
    std::size_t LineFromChar(TextPos offset) const override;
    std::string GetLine(std::size_t line) const override;
    std::string_view GetText() const override;
    std::string_view GetTextRange(TextPos start, TextPos end) const override;
    std::size_t GetTextLength() const override;
    void ReplaceSel(std::string_view text) override;
    // Output of a log: `text` added at the end of the text, read-only or not, with the caret
    // after it as ReplaceSel there leaves it, but without scrolling to it.
    void AppendAtEnd(std::string_view text);
    // A log's text, which is never coloured or undone: a document without styles or undo,
    // empty, unmodified, whose accessible interface goes plain early as output comes.
    void UseOutputDocument();
    void SetText(std::string text) override;
    std::vector<std::size_t> GetMarkedLines() const override;
    void SetLineMarked(std::size_t line, bool marked) override;
    bool GetModify() const override;
    void ClearModify() override;
    bool IsReadOnly() const override;
    void SetReadOnly(bool readOnly) override;
    int GetTabWidth() const override;
    void SetTabWidth(int width) override;
    bool CanUndo() const override;
    bool Undo() override;
    bool CanRedo() const override;
    bool Redo() override;
    void BeginUndoStep() override;
    void EndUndoStep() override;
    void EmptyUndoBuffer() override;
    std::size_t GetFirstVisibleLine() const override;
    std::size_t GetVisibleLineCount() const override;
    void LineScroll(std::ptrdiff_t lines) override;
    void ScrollCaret() override;
    bool IsScrollBarShown(ScrollBar bar) const override;
    void ShowScrollBar(ScrollBar bar, bool show) override;
    void SetRedraw(bool redraw) override;
    void SetListener(ITextBufferListener* listener) override;

    // Loading a text a piece at a time (SetText in parts), so that a large file is never held
    // twice: BeginLoad with the length it will have, the pieces, then EndLoad.
    void BeginLoad(std::uint64_t length);
    // The start of a text of `wholeLength` bytes, shown while the rest loads: in a document
    // with styles or without as the whole text will have, so that it looks the same.
    void SetStartOfText(std::string text, std::uint64_t wholeLength);
    void AppendLoaded(std::string_view piece);
    void EndLoad();

    // Loading beside the view (tn_edit_loader.cpp): a document of its own that another thread
    // fills through CreateLoader's loader while the view shows what it shows, then takes the
    // place of the view's document, the caret and the scroll kept where they are.
    // `plain` (WantsPlainDocument): a document without styles. The loader's document is made
    // at its full size at once, by the worker thread so that the view need not wait for the
    // memory. The component's loader message also resets the fold and hidden-line state of
    // the view it is sent to, so it goes to `maker`, a control made on the interface's
    // thread that nothing shows, and this view is left alone.
    ILoader* CreateLoader(QsciScintillaBase& maker, std::uint64_t length, bool plain) const;
    // `utf8`: whether the text loaded is valid UTF-8.
    // `breaks`: those a CBreakingLoader with LoadBreakLimits made of the text on its way in.
    void TakeLoadedDocument(ILoader* loader, std::uint64_t length, bool plain, bool utf8,
                            CDisplayBreaks breaks);
    // The limits the long lines of the next text loaded are split by.
    BreakLimits LoadBreakLimits() const { return breakLimits_; }
    // The room a loaded text of `length` gets after it, so that typing does not copy all of it
    // elsewhere: small beside a large text, whose text and styles both get it.
    static std::uint64_t RoomAfterText(std::uint64_t length) {
        return std::min<std::uint64_t>(length / 16, std::uint64_t{1} << 20) + 4096;
    }
    // Whether a text of `length` goes into a document without styles.
    bool WantsPlainDocument(std::uint64_t length) const;
    // Shows the text of `other` (the same document, not a copy: a change in either shows in
    // both), with this view's own caret, selection, scroll position and folds.
    void ShareDocument(CTnEdit& other);
    // Display breaks (tn_edit_breaks.cpp): a text loaded with lines too long to lay out is
    // shown with those lines split into rows. Every operation above speaks of the real text;
    // these map offsets for code that talks to the edit component itself.
    // The limits new controls take; a control's own apply to the texts it is given next.
    static void SetDefaultBreakLimits(BreakLimits limits);
    static BreakLimits GetDefaultBreakLimits();
    void SetBreakLimits(BreakLimits limits) { breakLimits_ = limits; }
    bool HasDisplayBreaks() const { return !breaks_.Empty(); }
    TextPos ShownPos(TextPos real) const;
    TextPos RealPos(TextPos shown) const;
    // The component's line (row) on which real line `line` starts.
    unsigned long RowOfLine(std::size_t line) const { return FirstRow(line); }

    tn::CTnEdit& Extensions() { return extensions_; }
    const tn::CTnEdit& Extensions() const { return extensions_; }
    IEditWindow& Owner() const { return owner_; }

    // Display font; the line height follows it.
    void SetEditFont(const QFont& font);
    int LineHeight() const;
    // C and C++ colouring and the line-number margin (tn_edit_display.cpp).
    void SetDisplayOptions(const DisplayOptions& options);
    const DisplayOptions& GetDisplayOptions() const { return display_; }
    // True when the text is shown as UTF-8 (it was valid UTF-8 when set), false when byte by
    // byte as Latin-1.
    bool ShowsUtf8() const;

    // Folding (tn_edit_folding.cpp), while the display options fold the text: the block at
    // the caret opened or closed (false when the caret is in none), and every block.
    bool FoldsText() const;
    bool ToggleFoldAtCaret();
    void FoldAll(bool fold);
    bool IsLineShown(std::size_t line) const;
    // The colouring in slices, which each paint and the folding go through.
    CBackgroundColouring& Colouring() { return colouring_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // What a copy, a cut or a drag takes: the real bytes of the selection.
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

private:
    // Runs `change` (which says whether it changed the text) with read-only lifted, as one
    // notification of the listener; reports lack of memory to the owner.
    template <typename Change> void Modify(Change change);
    void OnModified(int type);
    // --- display breaks (tn_edit_breaks.cpp)
    std::size_t RowCount() const;
    unsigned long FirstRow(std::size_t line) const;
    unsigned long LastRow(std::size_t line) const;
    std::size_t RealLineOfRow(std::size_t row) const;
    void ScrollRealLines(std::ptrdiff_t lines);
    // The component's text, with the break bytes, and the real text, made when asked.
    std::string_view ShownText() const;
    std::string_view RealText() const;
    std::string_view RealTextRange(TextPos start, TextPos end) const;
    bool LiesInText(std::string_view text) const;
    void BeginBreaking();
    void AppendShown(std::string_view piece);
    void EndBreaking();
    void TakeBreaksOf(const CTnEdit& other);
    // Backspace at the start of a row and Delete at its end act on the text beyond the break.
    void StepOverBreak(bool backwards);
    std::uint64_t BreakRoom(std::uint64_t length) const;
    // A change of the shown text, reported before it is made.
    void FollowBreaks(int position, int type, const char* text, int length);
    void OnUpdateUi(int updated);
    void CheckOutOfSpace();
    void Configure();
    void ConfigureDocument(int tabWidth = 8);
    void UsePlainDocument(bool plain);
    // BeginLoad with the kind of document chosen.
    void BeginLoadInto(std::uint64_t length, bool plain);
    // The document's settings and state once its whole text is in.
    void FinishLoad(bool utf8);
    void ReserveForAppend(std::size_t added);
    // The document's lexer: C and C++ when coloured, none otherwise (a document without
    // styles has one that visits nothing).
    void ApplyLexer();
    // Whether the text is coloured or folded, and so styled.
    bool Lexed() const { return (display_.colouring || display_.folding) && !plainDocument_; }
    // The x of the left edge of the text in the viewport, and the width of the margins
    // before it (the selection strip and the line numbers).
    int TextLeft() const;
    int MarginsWidth() const;
    // The styles of the colouring, after the font reset them.
    void ApplyStyles();
    // The line-number margin as wide as the largest number needs.
    void UpdateNumberMargin();
    void NumberRowsInView();
    void UpdateFoldMargin();
    void KeepLastLineShown();
    void ClearCommandKeys();
    // Ctrl+click: a new caret at the point, the main one from now on.
    void AddCaretAt(QPointF position);

    // Text input and the control-character keys the control itself handles.
    void TypeText(QKeyEvent* event);
    std::string TypedBytes(const QString& text) const;
    void BreakTypingStep(const std::string& typed);

    IEditWindow& owner_;
    tn::CTnEdit extensions_;
    ITextBufferListener* listener_ = nullptr;
    bool redraw_ = true;
    bool plainDocument_ = false;   // a document without styles, for a large text
    long xOffset_ = 0;             // the view's sideways scroll, in pixels
    DisplayOptions wantedDisplay_; // as the window asks
    DisplayOptions display_;       // as the document can show it
    bool loadReadOnly_ = false;
    bool changeAhead_ = false; // while a change reported before it is made is told
    CUtf8Check utf8_;          // of the text being loaded
    int numberDigits_ = 0;     // the digits the number margin is wide enough for
    bool numbersRows_ = false; // the margin numbers the real lines of rows itself
    std::size_t appendRoom_ = 0; // the text length room was last reserved for by AppendAtEnd
    std::size_t plainAccessibleAfter_; // bytes of appended text that make the interface plain
    bool outputDocument_ = false; // a log's document, which collects no undo
    bool outputChanged_ = false;  // output came since it was last marked unmodified
    CBackgroundColouring colouring_{*this};
    bool modifying_ = false;   // inside Modify, which tells the listener once
    BreakLimits breakLimits_;
    CDisplayBreaks breaks_;
    bool followBreaks_ = false; // the text was loaded with breaks: its changes move them
    std::unique_ptr<CBreakingLoader> loader_;
    mutable std::string realText_;
    mutable std::string realRanges_[2]; // the latest two short ranges asked for
    mutable int latestRange_ = 0;
    mutable bool realTextStale_ = true;
};

} // namespace tn::ui
