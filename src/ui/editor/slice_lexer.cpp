// CSliceLexer: lexing a document's lines in a small document of its own.
#include "ui/editor/slice_lexer.h"

#include "core/editor/syntax_language.h"

#include <QWidget>

#include <algorithm>

namespace tn::ui {

namespace {

using Base = QsciScintillaBase;

// The C lexer's style of raw strings (R"x(...)x").
constexpr int kRawStringStyle = 20;

} // namespace

CSliceLexer::CSliceLexer(QsciScintillaBase& edit) : edit_(edit) {}

CSliceLexer::~CSliceLexer() = default;

void CSliceLexer::UseCppLexer(QsciScintillaBase& edit, bool folding) {
    edit.SendScintilla(Base::SCI_SETLEXER, static_cast<unsigned long>(Base::SCLEX_CPP));
    // Inactive branches are not worked out: that would read the whole text.
    edit.SendScintilla(Base::SCI_SETPROPERTY, "lexer.cpp.track.preprocessor", "0");
    edit.SendScintilla(Base::SCI_SETPROPERTY, "lexer.cpp.update.preprocessor", "0");
    edit.SendScintilla(Base::SCI_SETKEYWORDS, 0UL, std::string(CppKeywords()).c_str());
    edit.SendScintilla(Base::SCI_SETKEYWORDS, 1UL, std::string(CppSecondaryWords()).c_str());
    // Blocks and comments fold; preprocessor branches and blank lines do not.
    const char* fold = folding ? "1" : "0";
    edit.SendScintilla(Base::SCI_SETPROPERTY, "fold", fold);
    edit.SendScintilla(Base::SCI_SETPROPERTY, "fold.comment", fold);
    edit.SendScintilla(Base::SCI_SETPROPERTY, "fold.compact", "0");
    edit.SendScintilla(Base::SCI_SETPROPERTY, "fold.preprocessor", "0");
}

void CSliceLexer::SetFolding(bool folding) {
    folding_ = folding;
    if (scratch_)
        UseCppLexer(*scratch_, folding_);
}

QsciScintillaBase& CSliceLexer::Scratch() {
    if (!scratch_) {
        // Never shown: a document and a lexer, and no undo of what passes through.
        scratch_ = std::make_unique<QsciScintillaBase>();
        scratch_->SendScintilla(Base::SCI_SETUNDOCOLLECTION, 0UL);
        UseCppLexer(*scratch_, folding_);
    }
    return *scratch_;
}

long CSliceLexer::Colour(long from, long to, bool* unchanged) {
    // The component asks nothing while a slice is copied back (CopyFoldLevelsBack); should it
    // still, the scratch document is in use.
    if (lexing_)
        return from;
    const long length = Send(Base::SCI_GETLENGTH);
    const long firstLine = Send(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(from));
    from = Send(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(firstLine));
    to = std::min(to, length);
    const long toLine = Send(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(to));
    if (to > Send(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(toLine))) {
        const long next = Send(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(toLine + 1));
        to = next < 0 ? length : std::min(length, next);
    }
    if (to <= from)
        return from;
    // The lines the slice holds: up to the text's last line, or the one before `to`, which
    // starts a line that stays as it is.
    const long lastLine =
        Send(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(to)) - (to < length ? 1 : 0);

    Scratch();
    lexing_ = true;
    const ScratchCopy copy = CopyToScratch(firstLine, from, to);
    scratch_->SendScintilla(Base::SCI_COLOURISE, static_cast<unsigned long>(copy.lexStart), -1L);
    bool same = CopyStylesBack(from, to, copy.sliceStart, unchanged != nullptr);
    if (folding_ && CopyFoldLevelsBack(firstLine, lastLine, copy.sliceLine, length, to))
        same = false;
    scratch_->SendScintilla(Base::SCI_CLEARALL);
    lexing_ = false;
    if (unchanged)
        *unchanged = same;
    return to;
}

CSliceLexer::ScratchCopy CSliceLexer::CopyToScratch(long firstLine, long from, long to) {
    // The copy starts one line before the slice, which gives the lexer its state. A raw
    // string going on into the slice learns its end from its start: the line it starts on
    // comes between, and the line before that one gives the state instead. (The lines
    // between hold nothing but the string.)
    long rawLine = firstLine;
    while (rawLine > 0 && Send(Base::SCI_GETSTYLEAT,
                               static_cast<unsigned long>(LineStart(rawLine) - 1)) == kRawStringStyle)
        --rawLine;
    const bool raw = rawLine < firstLine;
    const long contextLine = rawLine - 1; // -1: none, at the text's start

    scratch_->SendScintilla(Base::SCI_SETCODEPAGE,
                            static_cast<unsigned long>(Send(Base::SCI_GETCODEPAGE)));
    ScratchCopy copy;
    if (contextLine >= 0) {
        copy.lexStart = AppendToScratch(LineStart(contextLine), LineStart(rawLine));
        ReadStyles(edit_, LineStart(contextLine), LineStart(rawLine));
        scratch_->SendScintilla(Base::SCI_STARTSTYLING, 0UL, 0L);
        scratch_->SendScintilla(Base::SCI_SETSTYLINGEX, static_cast<unsigned long>(styles_.size()),
                                styles_.data());
        if (folding_)
            scratch_->SendScintilla(
                Base::SCI_SETFOLDLEVEL, 0UL,
                Send(Base::SCI_GETFOLDLEVEL, static_cast<unsigned long>(contextLine)));
        ++copy.sliceLine;
    }
    copy.sliceStart = copy.lexStart;
    if (raw) {
        copy.sliceStart += AppendToScratch(LineStart(rawLine), LineStart(rawLine + 1));
        ++copy.sliceLine;
    }
    AppendToScratch(from, to);
    return copy;
}

bool CSliceLexer::CopyStylesBack(long from, long to, long sliceStart, bool compare) {
    if (compare) {
        ReadStyles(edit_, from, to);
        oldStyles_.swap(styles_);
    }
    ReadStyles(*scratch_, sliceStart, sliceStart + (to - from));
    const bool same = compare && styles_ == oldStyles_ && styles_.back() != kRawStringStyle;
    Send(Base::SCI_STARTSTYLING, static_cast<unsigned long>(from), 0L);
    edit_.SendScintilla(Base::SCI_SETSTYLINGEX, static_cast<unsigned long>(styles_.size()),
                        styles_.data());
    return same;
}

bool CSliceLexer::CopyFoldLevelsBack(long firstLine, long lastLine, long scratchLine, long length,
                                     long to) {
    // A new fold header makes the component look at the levels of the lines after it,
    // styling them first: the mark goes to the end meanwhile, so that it asks for nothing.
    Send(Base::SCI_STARTSTYLING, static_cast<unsigned long>(length), 0L);
    // Each level set repaints the whole fold margin; lines out of the view (and not next to
    // it) change nothing the view shows.
    const bool unseen = !ShowsAnyOf(firstLine - 1, lastLine + 1);
    QWidget& view = *edit_.viewport();
    const bool quiet = unseen && !view.testAttribute(Qt::WA_UpdatesDisabled);
    if (quiet)
        view.setAttribute(Qt::WA_UpdatesDisabled, true);
    const bool changed = CopyFoldLevels(firstLine, lastLine, scratchLine);
    if (quiet)
        view.setAttribute(Qt::WA_UpdatesDisabled, false);
    Send(Base::SCI_STARTSTYLING, static_cast<unsigned long>(to), 0L);
    return changed;
}

bool CSliceLexer::ShowsAnyOf(long firstLine, long lastLine) const {
    const long top = Send(Base::SCI_GETFIRSTVISIBLELINE);
    const long first = Send(Base::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(top));
    const long last = Send(Base::SCI_DOCLINEFROMVISIBLE,
                           static_cast<unsigned long>(top + Send(Base::SCI_LINESONSCREEN) + 1));
    return firstLine <= last && lastLine >= first;
}

long CSliceLexer::LineStart(long line) const {
    return Send(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
}

long CSliceLexer::AppendToScratch(long from, long to) {
    // The range in one piece (the component moves its gap only when the range spans it).
    const auto* text = reinterpret_cast<const char*>(
        Send(Base::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    scratch_->SendScintilla(Base::SCI_APPENDTEXT, static_cast<unsigned long>(to - from), text);
    return to - from;
}

void CSliceLexer::ReadStyles(const QsciScintillaBase& edit, long from, long to) {
    // Two bytes a character and two bytes of end.
    cells_.resize(static_cast<std::size_t>(2 * (to - from) + 2));
    edit.SendScintilla(Base::SCI_GETSTYLEDTEXT, from, to, cells_.data());
    styles_.resize(static_cast<std::size_t>(to - from));
    for (std::size_t at = 0; at < styles_.size(); ++at)
        styles_[at] = cells_[2 * at + 1];
}

bool CSliceLexer::CopyFoldLevels(long firstLine, long lastLine, long scratchFirstLine) {
    bool changed = false;
    for (long line = firstLine; line <= lastLine; ++line) {
        const long level = scratch_->SendScintilla(
            Base::SCI_GETFOLDLEVEL, static_cast<unsigned long>(scratchFirstLine + line - firstLine));
        if (level != Send(Base::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line))) {
            Send(Base::SCI_SETFOLDLEVEL, static_cast<unsigned long>(line), level);
            changed = true;
        }
    }
    return changed;
}

} // namespace tn::ui
