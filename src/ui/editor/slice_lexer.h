// CSliceLexer: the component's C and C++ lexer run on a copy of a few lines at a time, so that
// the lexer's own memory of each line lasts only while those lines are lexed.
#pragma once

#include <Qsci/qsciscintillabase.h>

#include <memory>
#include <string>

namespace tn::ui {

// The component's C lexer keeps some bytes for every line it has ever lexed, and grows that
// store by doubling it: for a large text, more memory than the text's own line index, and a
// long copy whenever it grows. Here the document shown has no lexer of its own (it styles on
// request); each slice is copied with the line before it, styles and fold level included, into
// a small document of this object's own, lexed there, and its styles and fold levels copied
// back. The line before gives the lexer the state it starts in; a raw string, whose end the
// lexer learns from its start, has the line it starts on copied before the slice as well.
class CSliceLexer {
public:
    explicit CSliceLexer(QsciScintillaBase& edit);
    ~CSliceLexer();
    CSliceLexer(const CSliceLexer&) = delete;
    CSliceLexer& operator=(const CSliceLexer&) = delete;

    // Whether the lexer works out fold levels as well as styles.
    void SetFolding(bool folding);
    // Colours from `from`, a line start, to the end of the line `to` falls in (or to `to`
    // when it is a line start or the text's end); answers where the colouring ends. With
    // `unchanged`, tells whether the styles and fold levels were already what they are now,
    // and the slice ends outside a raw string (whose end another line decides).
    long Colour(long from, long to, bool* unchanged = nullptr);

    // Gives `edit`'s own document the C lexer with the settings the slices are lexed with.
    static void UseCppLexer(QsciScintillaBase& edit, bool folding);

private:
    // Where a slice is in the scratch document.
    struct ScratchCopy {
        long lexStart = 0;   // where the lexer starts, after the line that gives its state
        long sliceStart = 0; // where the slice's own bytes start
        long sliceLine = 0;  // the line the slice starts on
    };
    QsciScintillaBase& Scratch();
    ScratchCopy CopyToScratch(long firstLine, long from, long to);
    // Answers, when `compare`, whether the styles were already those (and the slice ends
    // outside a raw string).
    bool CopyStylesBack(long from, long to, long sliceStart, bool compare);
    // Answers whether any level changed; leaves the styled mark at `to`.
    bool CopyFoldLevelsBack(long firstLine, long lastLine, long scratchLine, long length, long to);
    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const {
        return edit_.SendScintilla(message, wParam, lParam);
    }
    long LineStart(long line) const;
    // Whether the view shows any of the lines.
    bool ShowsAnyOf(long firstLine, long lastLine) const;
    // Appends the edit's bytes [from, to) to the scratch document; answers how many.
    long AppendToScratch(long from, long to);
    // The styles of `edit`'s bytes [from, to) into styles_.
    void ReadStyles(const QsciScintillaBase& edit, long from, long to);
    // Answers whether any level changed.
    bool CopyFoldLevels(long firstLine, long lastLine, long scratchFirstLine);

    QsciScintillaBase& edit_;
    std::unique_ptr<QsciScintillaBase> scratch_;
    bool folding_ = false;
    bool lexing_ = false;
    std::string cells_;  // text and style bytes in turn, as the component hands them out
    std::string styles_; // one byte a character
    std::string oldStyles_;
};

} // namespace tn::ui
