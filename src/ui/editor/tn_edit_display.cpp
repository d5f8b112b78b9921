// CTnEdit's display options: C and C++ colouring by the component's lexer, and line numbers.
#include "ui/editor/tn_edit.h"

#include <QResizeEvent>

#include <algorithm>
#include <cstdint>
#include <string>

namespace tn::ui {

namespace {

constexpr unsigned long kNumberMargin = 1;
constexpr int kMinimumDigits = 3;

// A colour as the component takes it.
constexpr long Rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}

struct StyleColour {
    int style;
    long colour;
};

// Comments green, strings red, numbers teal, keywords blue, preprocessor purple.
constexpr StyleColour kCppColours[] = {
    {1 /* SCE_C_COMMENT */, Rgb(0x00, 0x80, 0x00)},
    {2 /* SCE_C_COMMENTLINE */, Rgb(0x00, 0x80, 0x00)},
    {3 /* SCE_C_COMMENTDOC */, Rgb(0x00, 0x80, 0x00)},
    {4 /* SCE_C_NUMBER */, Rgb(0x09, 0x86, 0x58)},
    {5 /* SCE_C_WORD */, Rgb(0x00, 0x00, 0xC0)},
    {6 /* SCE_C_STRING */, Rgb(0xA3, 0x15, 0x15)},
    {7 /* SCE_C_CHARACTER */, Rgb(0xA3, 0x15, 0x15)},
    {9 /* SCE_C_PREPROCESSOR */, Rgb(0x80, 0x00, 0x80)},
    {12 /* SCE_C_STRINGEOL */, Rgb(0xA3, 0x15, 0x15)},
    {13 /* SCE_C_VERBATIM */, Rgb(0xA3, 0x15, 0x15)},
    {15 /* SCE_C_COMMENTLINEDOC */, Rgb(0x00, 0x80, 0x00)},
    {16 /* SCE_C_WORD2 */, Rgb(0x26, 0x7F, 0x99)},
    {17 /* SCE_C_COMMENTDOCKEYWORD */, Rgb(0x00, 0x80, 0x00)},
    {20 /* SCE_C_STRINGRAW */, Rgb(0xA3, 0x15, 0x15)},
};

} // namespace

void CTnEdit::SetDisplayOptions(const DisplayOptions& options) {
    wantedDisplay_ = options;
    // A large text loaded without colouring has no styles to colour with (nor folds); it is
    // coloured from its next opening.
    const bool colouring = options.colouring && !plainDocument_;
    const bool folding = options.folding && !plainDocument_;
    const bool lexerChanged = colouring != display_.colouring || folding != display_.folding;
    display_ = options;
    display_.colouring = colouring;
    display_.folding = folding;
    if (lexerChanged) {
        // Folds that are closed when folding goes are opened: no line may stay hidden.
        if (!folding)
            SendScintilla(SCI_FOLDALL, static_cast<unsigned long>(SC_FOLDACTION_EXPAND));
        ApplyLexer();
        if (!display_.colouring && !display_.folding && !plainDocument_)
            SendScintilla(SCI_CLEARDOCUMENTSTYLE);
        ApplyStyles();
        UpdateFoldMargin();
    }
    numberDigits_ = 0;
    UpdateNumberMargin();
}

void CTnEdit::ApplyLexer() {
    colouring_.Reset();
    // Coloured, a paint styles only a few milliseconds' worth of lines from where the styles
    // end; the rest up to the view follows while the program is idle, so that a jump to the
    // end of a large text, or an edit near its start, never waits for all of it.
    const bool lexed = Lexed();
    SendScintilla(SCI_SETIDLESTYLING, static_cast<unsigned long>(lexed ? SC_IDLESTYLING_TOVISIBLE
                                                                       : SC_IDLESTYLING_NONE));
    if (plainDocument_) {
        SendScintilla(SCI_SETLEXER, static_cast<unsigned long>(SCLEX_CONTAINER));
        return;
    }
    if (!lexed) {
        SendScintilla(SCI_SETLEXER, static_cast<unsigned long>(SCLEX_NULL));
        return;
    }
    // The document styles on request; the C lexer works on copies of a few lines at a time
    // (slice_lexer.h). The document notes whether its styles carry fold levels: a view that
    // shares it colours nothing again, and folding switched on colours it all again.
    const char* fold = display_.folding ? "1" : "0";
    const bool sameLexing =
        SendScintilla(SCI_GETLEXER) == SCLEX_CONTAINER &&
        SendScintilla(SCI_GETPROPERTYINT, reinterpret_cast<std::uintptr_t>("fold"), -1L) ==
            (display_.folding ? 1 : 0);
    SendScintilla(SCI_SETLEXER, static_cast<unsigned long>(SCLEX_CONTAINER));
    SendScintilla(SCI_SETPROPERTY, "fold", fold);
    colouring_.SetFolding(display_.folding);
    if (!sameLexing)
        SendScintilla(SCI_STARTSTYLING, 0UL, 0L);
}

// The view's lines are coloured before they are painted, in slices that keep the program
// responsive (background_colouring.h).
void CTnEdit::paintEvent(QPaintEvent* event) {
    if (Lexed())
        colouring_.BeforePaint();
    QsciScintilla::paintEvent(event);
}

void CTnEdit::ApplyStyles() {
    SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(STYLE_LINENUMBER),
                  Rgb(0x80, 0x80, 0x80));
    SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(STYLE_LINENUMBER),
                  Rgb(0xF0, 0xF0, 0xF0));
    const long plain = SendScintilla(SCI_STYLEGETFORE, static_cast<unsigned long>(STYLE_DEFAULT));
    for (const StyleColour& style : kCppColours)
        SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(style.style),
                      display_.colouring ? style.colour : plain);
}

void CTnEdit::UpdateNumberMargin() {
    if (!display_.lineNumbers) {
        if (numberDigits_ != -1)
            SendScintilla(SCI_SETMARGINWIDTHN, kNumberMargin, 0L);
        numberDigits_ = -1;
        return;
    }
    // The component numbers rows: a text with long lines in rows numbers its real lines
    // itself, in a margin of texts, on the rows in view.
    const bool rows = !breaks_.Empty();
    if (rows)
        NumberRowsInView();
    int digits = 1;
    for (std::size_t lines = GetLineCount(); lines >= 10; lines /= 10)
        ++digits;
    digits = std::max(digits, kMinimumDigits);
    if (digits == numberDigits_ && rows == numbersRows_)
        return;
    numberDigits_ = digits;
    numbersRows_ = rows;
    SendScintilla(SCI_SETMARGINTYPEN, kNumberMargin,
                  static_cast<long>(rows ? SC_MARGIN_RTEXT : SC_MARGIN_NUMBER));
    SendScintilla(SCI_SETMARGINSENSITIVEN, kNumberMargin, 0L);
    SendScintilla(SCI_SETMARGINCURSORN, kNumberMargin, static_cast<long>(SC_CURSORARROW));
    const std::string sample = " " + std::string(static_cast<std::size_t>(digits), '9') + " ";
    const long width =
        SendScintilla(SCI_TEXTWIDTH, static_cast<unsigned long>(STYLE_LINENUMBER), sample.c_str());
    SendScintilla(SCI_SETMARGINWIDTHN, kNumberMargin, width);
}

void CTnEdit::resizeEvent(QResizeEvent* event) {
    QsciScintilla::resizeEvent(event);
    // More rows may be in view.
    if (!breaks_.Empty() && display_.lineNumbers)
        NumberRowsInView();
}

// The first row of a real line shows its number; the rows that continue it show none.
void CTnEdit::NumberRowsInView() {
    const long firstVisible = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long rows = SendScintilla(SCI_LINESONSCREEN) + 1;
    const auto count = static_cast<long>(RowCount());
    for (long v = firstVisible; v < firstVisible + rows; ++v) {
        const long row = SendScintilla(SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(v));
        if (row >= count)
            break;
        const auto start = static_cast<TextPos>(
            SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(row)));
        const bool continues = start > 0 && breaks_.IsBreakAt(start - 1);
        const std::string number =
            continues ? std::string() : std::to_string(RealLineOfRow(static_cast<std::size_t>(row)) + 1) + " ";
        SendScintilla(SCI_MARGINSETTEXT, static_cast<unsigned long>(row), number.c_str());
        SendScintilla(SCI_MARGINSETSTYLE, static_cast<unsigned long>(row),
                      static_cast<long>(STYLE_LINENUMBER));
    }
}

} // namespace tn::ui
