// CTnEdit's display options: C and C++ colouring by the component's lexer, and line numbers.
#include "ui/editor/tn_edit.h"

#include <algorithm>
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
    const bool lexed = (display_.colouring || display_.folding) && !plainDocument_;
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
    SendScintilla(SCI_SETLEXER, static_cast<unsigned long>(SCLEX_CPP));
    // Inactive branches are not worked out: that would read the whole text.
    SendScintilla(SCI_SETPROPERTY, "lexer.cpp.track.preprocessor", "0");
    SendScintilla(SCI_SETPROPERTY, "lexer.cpp.update.preprocessor", "0");
    SendScintilla(SCI_SETKEYWORDS, 0UL, std::string(CppKeywords()).c_str());
    SendScintilla(SCI_SETKEYWORDS, 1UL, std::string(CppSecondaryWords()).c_str());
    // Blocks and comments fold; preprocessor branches and blank lines do not.
    const char* fold = display_.folding ? "1" : "0";
    SendScintilla(SCI_SETPROPERTY, "fold", fold);
    SendScintilla(SCI_SETPROPERTY, "fold.comment", fold);
    SendScintilla(SCI_SETPROPERTY, "fold.compact", "0");
    SendScintilla(SCI_SETPROPERTY, "fold.preprocessor", "0");
}

// The view's lines are coloured before they are painted, in slices that keep the program
// responsive (background_colouring.h).
void CTnEdit::paintEvent(QPaintEvent* event) {
    if ((display_.colouring || display_.folding) && !plainDocument_)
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
    // The component numbers rows; a text shown with long lines in rows would show row numbers
    // as line numbers, so it shows none (the status bar has the real line).
    if (!display_.lineNumbers || !breaks_.Empty()) {
        if (numberDigits_ != -1)
            SendScintilla(SCI_SETMARGINWIDTHN, kNumberMargin, 0L);
        numberDigits_ = -1;
        return;
    }
    int digits = 1;
    for (long lines = SendScintilla(SCI_GETLINECOUNT); lines >= 10; lines /= 10)
        ++digits;
    digits = std::max(digits, kMinimumDigits);
    if (digits == numberDigits_)
        return;
    numberDigits_ = digits;
    SendScintilla(SCI_SETMARGINTYPEN, kNumberMargin, static_cast<long>(SC_MARGIN_NUMBER));
    SendScintilla(SCI_SETMARGINSENSITIVEN, kNumberMargin, 0L);
    SendScintilla(SCI_SETMARGINCURSORN, kNumberMargin, static_cast<long>(SC_CURSORARROW));
    const std::string sample = " " + std::string(static_cast<std::size_t>(digits), '9') + " ";
    const long width =
        SendScintilla(SCI_TEXTWIDTH, static_cast<unsigned long>(STYLE_LINENUMBER), sample.c_str());
    SendScintilla(SCI_SETMARGINWIDTHN, kNumberMargin, width);
}

} // namespace tn::ui
