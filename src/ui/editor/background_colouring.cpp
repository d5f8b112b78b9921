// CBackgroundColouring: colouring in slices measured by the clock.
#include "ui/editor/background_colouring.h"

#include <algorithm>

namespace tn::ui {

namespace {

using Base = QsciScintillaBase;
using Clock = std::chrono::steady_clock;

// A slice aims at this many microseconds between two looks at the clock: short enough that
// the last slice of a budget overruns it by little even on a busy machine.
constexpr double kSliceMicros = 1000;
constexpr long kSmallestSlice = 4096;
// Speeds measured over less time than this say more about the clock than the lexer.
constexpr double kShortestMeasuredMicros = 100;
// A budget that never runs out (and still converts to the clock's own unit).
constexpr std::chrono::hours kNoBudget{24};

} // namespace

CBackgroundColouring::CBackgroundColouring(QsciScintillaBase& edit) : edit_(edit), lexer_(edit) {
    // Started again at the end of each turn, so that a timer that came due during the turn
    // goes before the next one (a repeating timer would be due again from the turn's start).
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &CBackgroundColouring::OnTurn);
}

CBackgroundColouring::~CBackgroundColouring() {
    Reset();
}

long CBackgroundColouring::StyledMark() const {
    const long mark = Send(Base::SCI_GETENDSTYLED);
    return Busy() ? std::min(pending_, mark) : mark;
}

long CBackgroundColouring::ColouredTo() const {
    return StyledMark();
}

void CBackgroundColouring::BeforePaint() {
    const long length = Send(Base::SCI_GETLENGTH);
    if (Busy()) {
        // A change may have lowered the component's mark to a point past the colouring: left
        // there, the component would colour from it, reading in one go the state of every
        // line between. The mark goes back to the end, and the next turn goes on from the
        // lowest point; the paint itself colours nothing, so that it adds no time to a turn.
        Continue(StyledMark(), length);
        return;
    }
    const long from = StyledMark();
    const long goal = VisibleEnd();
    if (from >= goal) {
        if (toEnd_ && from < length)
            Continue(from, length);
        return;
    }
    const long reached = Colour(from, goal, budget_.paint);
    if (reached < goal || toEnd_)
        Continue(reached, length);
}

void CBackgroundColouring::OnTurn() {
    const long length = Send(Base::SCI_GETLENGTH);
    Continue(Colour(StyledMark(), length, budget_.turn), length);
}

void CBackgroundColouring::ColourUpTo(long position) {
    const long length = Send(Base::SCI_GETLENGTH);
    position = std::min(position, length);
    const long from = StyledMark();
    if (from < position)
        Colour(from, position, kNoBudget);
    if (Busy())
        Continue(std::max(from, position), length);
}

void CBackgroundColouring::BeforeChange(long position, long length, bool insertion) {
    if (insertion)
        changedTo_ = std::max(changedTo_ >= position ? changedTo_ + length : changedTo_,
                              position + length);
    else
        changedTo_ = changedTo_ >= position + length ? changedTo_ - length : position;
}

void CBackgroundColouring::Reset() {
    colouredOnce_ = false;
    changedTo_ = 0;
    if (Busy()) {
        const long truth = StyledMark();
        pending_ = -1;
        Send(Base::SCI_STARTSTYLING, static_cast<unsigned long>(truth), 0L);
    }
    timer_.stop();
}

void CBackgroundColouring::Continue(long reached, long length) {
    if (reached >= length) {
        // The component's mark is true again: its styles reach the end.
        pending_ = -1;
        timer_.stop();
        return;
    }
    pending_ = reached;
    HoldMarkAtEnd();
    if (!timer_.isActive())
        timer_.start();
}

void CBackgroundColouring::HoldMarkAtEnd() {
    // Moves the mark only: no style changes.
    Send(Base::SCI_STARTSTYLING, static_cast<unsigned long>(Send(Base::SCI_GETLENGTH)), 0L);
}

long CBackgroundColouring::Colour(long from, long goal, Micro budget) {
    const auto start = Clock::now();
    const long length = Send(Base::SCI_GETLENGTH);
    // A slice starts at a line start, as the component's own colouring does: the lexer takes
    // its state from the line before.
    long at = Send(Base::SCI_POSITIONFROMLINE,
                   static_cast<unsigned long>(Send(Base::SCI_LINEFROMPOSITION,
                                                   static_cast<unsigned long>(from))));
    do {
        const long end = SliceEnd(at, goal);
        const bool mayEnd = colouredOnce_ && at >= changedTo_;
        bool unchanged = false;
        const auto sliceStart = Clock::now();
        const long reached = lexer_.Colour(at, end, mayEnd ? &unchanged : nullptr);
        const double micros =
            std::chrono::duration<double, std::micro>(Clock::now() - sliceStart).count();
        if (micros >= kShortestMeasuredMicros)
            bytesPerMicro_ =
                0.75 * bytesPerMicro_ + 0.25 * static_cast<double>(reached - at) / micros;
        at = reached;
        if (mayEnd && unchanged) {
            // Everything after is as the lexer would make it again.
            Send(Base::SCI_STARTSTYLING, static_cast<unsigned long>(length), 0L);
            at = length;
        }
    } while (at < goal && Clock::now() - start < budget);
    if (at >= length) {
        colouredOnce_ = true;
        changedTo_ = 0;
    }
    return at;
}

long CBackgroundColouring::SliceEnd(long from, long goal) const {
    const long want = std::clamp(static_cast<long>(bytesPerMicro_ * kSliceMicros), kSmallestSlice,
                                 std::max(kSmallestSlice, budget_.largestSlice));
    if (goal - from <= want)
        return goal;
    const long line = Send(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(from + want));
    const long end = Send(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line + 1));
    return end < 0 || end > goal ? goal : end;
}

long CBackgroundColouring::VisibleEnd() const {
    const long first = Send(Base::SCI_GETFIRSTVISIBLELINE);
    const long shown = Send(Base::SCI_LINESONSCREEN);
    const long last = Send(Base::SCI_DOCLINEFROMVISIBLE, static_cast<unsigned long>(first + shown + 1));
    const long end = Send(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(last + 1));
    return end < 0 ? Send(Base::SCI_GETLENGTH) : end;
}

} // namespace tn::ui
