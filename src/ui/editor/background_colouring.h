// CBackgroundColouring: the colouring of a text in short slices, what the view shows first and
// the rest in turns of the event loop, each within a time budget.
#pragma once

#include "ui/editor/slice_lexer.h"

#include <Qsci/qsciscintillabase.h>

#include <QObject>
#include <QTimer>

#include <chrono>

namespace tn::ui {

// The edit component colours on its own from where its styles end up to the view, in slices
// timed by its own estimate of the lexer's speed: on a busy machine a slice, and so the wait
// of every event behind it, stretches to many times its aim. Here the slices are measured by
// the clock: before each paint what the view needs is coloured as far as the paint's budget
// allows; what is left, up to the end of the text, is coloured in later turns. Meanwhile the
// component is told that its styles reach the end of the text, so that it starts no styling
// of its own; every change of the text lowers that mark again, and the next slice starts from
// the lower of it and the point reached.
class CBackgroundColouring final : public QObject {
public:
    using Micro = std::chrono::microseconds;
    // How long a paint and a turn may colour, and the largest slice between two looks at the
    // clock, in bytes (a slice always ends at a line end, so a longer line is one slice).
    struct Budget {
        Micro paint{4000};
        Micro turn{8000};
        long largestSlice = 1L << 20;
    };

    explicit CBackgroundColouring(QsciScintillaBase& edit);
    // Leaves the mark true: another view of the same document colours what is left.
    ~CBackgroundColouring() override;
    CBackgroundColouring(const CBackgroundColouring&) = delete;
    CBackgroundColouring& operator=(const CBackgroundColouring&) = delete;

    // Before a paint of the view, while the text is lexed.
    void BeforePaint();
    // Forgets the colouring in progress, leaving the component's mark where the colouring
    // really stands; for a new text or a new lexer.
    void Reset();
    // Whether colouring is left for later turns.
    bool Busy() const { return pending_ >= 0; }
    // Everything before this offset is coloured (the component's own mark when not busy).
    long ColouredTo() const;
    // Colours synchronously up to `position` (a line end or the text's end), for what reads
    // the styles or the fold levels there.
    void ColourUpTo(long position);
    void SetBudget(const Budget& budget) { budget_ = budget; }
    // With `toEnd`, a paint leaves the text past the view to later turns as well, so that
    // what needs all of it (the fold levels of a fold all) finds it done.
    void SetColourToEnd(bool toEnd) { toEnd_ = toEnd; }
    // Before a change of the text (the component's insertion or deletion report).
    void BeforeChange(long position, long length, bool insertion);
    // Whether the slices get fold levels too.
    void SetFolding(bool folding) { lexer_.SetFolding(folding); }

private:
    void OnTurn();
    // Colours from `from` towards `goal` in slices until `budget` is spent (one slice at
    // least); answers the offset reached, a line start or the text's end.
    long Colour(long from, long goal, Micro budget);
    long SliceEnd(long from, long goal) const;
    // Where the view's last line ends.
    long VisibleEnd() const;
    // The component's styled mark, and the lowest point a change or another caller may have
    // left it at since the last slice.
    long StyledMark() const;
    void HoldMarkAtEnd();
    void Continue(long reached, long length);
    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const {
        return edit_.SendScintilla(message, wParam, lParam);
    }

    QsciScintillaBase& edit_;
    CSliceLexer lexer_;
    QTimer timer_;
    Budget budget_;
    long pending_ = -1;           // while busy: everything before it is coloured
    bool toEnd_ = false;
    double bytesPerMicro_ = 16.0; // the lexer's speed as last measured
    // Once the whole text has been coloured, the styles past every change made since are
    // still those of their text: a slice past them that changes nothing ends the colouring.
    bool colouredOnce_ = false;
    long changedTo_ = 0; // the end of the last change since
};

} // namespace tn::ui
