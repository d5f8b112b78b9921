// CTnEdit's display breaks: lines too long for the edit component to lay out (it lays out a
// whole line to draw any of it) are loaded split into rows; the real text, offsets and lines
// are mapped through the break positions.
#include "ui/editor/tn_edit.h"

#include <QMimeData>

#include <algorithm>

namespace tn::ui {

namespace {

BreakLimits& Limits() {
    static BreakLimits limits;
    return limits;
}

} // namespace

// For the whole program (and for tests that split short lines): controls made after the
// change take the new limits.
void CTnEdit::SetDefaultBreakLimits(BreakLimits limits) {
    Limits() = limits;
}

BreakLimits CTnEdit::GetDefaultBreakLimits() {
    return Limits();
}

TextPos CTnEdit::ShownPos(TextPos real) const {
    return breaks_.Empty() ? real : breaks_.ToShown(real);
}

TextPos CTnEdit::RealPos(TextPos shown) const {
    return breaks_.Empty() ? shown : breaks_.ToReal(shown);
}

// --- rows and lines

unsigned long CTnEdit::FirstRow(std::size_t line) const {
    if (breaks_.Empty())
        return static_cast<unsigned long>(line);
    return static_cast<unsigned long>(breaks_.FirstRowOf(line, [this](TextPos at) {
        return static_cast<std::size_t>(
            SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(at)));
    }));
}

unsigned long CTnEdit::LastRow(std::size_t line) const {
    if (breaks_.Empty())
        return static_cast<unsigned long>(line);
    return line + 1 < GetLineCount() ? FirstRow(line + 1) - 1
                                     : static_cast<unsigned long>(RowCount() - 1);
}

std::size_t CTnEdit::RealLineOfRow(std::size_t row) const {
    if (breaks_.Empty())
        return row;
    const auto start = static_cast<TextPos>(
        SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(row)));
    return breaks_.RealLineOfRow(row, start);
}

// Real lines, not rows: the line the view starts with moves by `lines`.
void CTnEdit::ScrollRealLines(std::ptrdiff_t lines) {
    const auto first = static_cast<std::ptrdiff_t>(GetFirstVisibleLine());
    const auto last = static_cast<std::ptrdiff_t>(GetLineCount()) - 1;
    const auto target = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(first + lines, 0, last));
    SendScintilla(SCI_SETFIRSTVISIBLELINE,
                  static_cast<unsigned long>(SendScintilla(SCI_VISIBLEFROMDOCLINE, FirstRow(target))));
}

// --- text

std::string_view CTnEdit::RealText() const {
    if (realTextStale_) {
        const std::string_view shown = ShownText();
        realText_ = breaks_.RealText(shown, 0, shown.size());
        realTextStale_ = false;
    }
    return realText_;
}

// A short range is joined up on its own, in one of two buffers, so that a caller may hold the
// range it read before; a long one is a part of the whole real text.
std::string_view CTnEdit::RealTextRange(TextPos start, TextPos end) const {
    constexpr TextPos kShortRange = TextPos{1} << 20;
    if (end - start > kShortRange || !realTextStale_)
        return RealText().substr(start, end - start);
    const TextPos shownStart = ShownPos(start);
    const TextPos shownEnd = ShownPos(end);
    const auto* bytes = static_cast<const char*>(reinterpret_cast<void*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(shownStart),
                      static_cast<long>(shownEnd - shownStart))));
    if (!bytes)
        return std::string_view("", 0);
    latestRange_ = 1 - latestRange_;
    std::string& range = realRanges_[latestRange_];
    range = breaks_.RealPart(std::string_view(bytes, shownEnd - shownStart), shownStart);
    return range;
}

bool CTnEdit::LiesInText(std::string_view text) const {
    auto inside = [&text](std::string_view whole) {
        return text.data() >= whole.data() && text.data() <= whole.data() + whole.size();
    };
    return inside(ShownText()) || (!realText_.empty() && inside(realText_)) ||
           inside(realRanges_[0]) || inside(realRanges_[1]);
}

QMimeData* CTnEdit::toMimeData(const QByteArray& text, bool rectangular) const {
    // A rectangle is made of rows, as they are shown; a single stream selection is the real
    // bytes it covers.
    if (breaks_.Empty() || rectangular || SendScintilla(SCI_GETSELECTIONS) != 1)
        return QsciScintilla::toMimeData(text, rectangular);
    const auto start = static_cast<TextPos>(SendScintilla(SCI_GETSELECTIONSTART));
    const auto end = static_cast<TextPos>(SendScintilla(SCI_GETSELECTIONEND));
    if (end - start != static_cast<TextPos>(text.size()))
        return QsciScintilla::toMimeData(text, rectangular);
    const std::string real = breaks_.RealText(ShownText(), start, end);
    return QsciScintilla::toMimeData(
        QByteArray(real.data(), static_cast<qsizetype>(real.size())), false);
}

// --- loading

void CTnEdit::BeginBreaking() {
    breaks_.Clear();
    followBreaks_ = false;
    realText_.clear();
    realText_.shrink_to_fit();
    realTextStale_ = true;
    loader_ = std::make_unique<CBreakingLoader>(
        breaks_, breakLimits_, [this](std::string_view shown) { AppendShown(shown); });
}

void CTnEdit::EndBreaking() {
    if (loader_)
        loader_->Finish();
    loader_.reset();
    followBreaks_ = !breaks_.Empty();
}

std::uint64_t CTnEdit::BreakRoom(std::uint64_t length) const {
    return length / std::max<std::size_t>(breakLimits_.rowBytes, 1) + 1;
}

// --- changes

void CTnEdit::FollowBreaks(int position, int type, const char* text, int length) {
    const bool insertion = type & SC_MOD_BEFOREINSERT;
    if (!insertion && !(type & SC_MOD_BEFOREDELETE))
        return;
    const ChangeOrigin origin = (type & SC_PERFORMED_UNDO)   ? ChangeOrigin::undo
                                : (type & SC_PERFORMED_REDO) ? ChangeOrigin::redo
                                                             : ChangeOrigin::user;
    const bool recorded = SendScintilla(SCI_GETUNDOCOLLECTION) != 0;
    const auto at = static_cast<TextPos>(position);
    const auto bytes = static_cast<std::size_t>(length);
    if (insertion)
        breaks_.Inserted(at, bytes, origin, recorded,
                         text ? std::string_view(text, bytes) : std::string_view());
    else
        breaks_.Deleted(at, bytes, origin, recorded);
    if (!realTextStale_)
        std::string().swap(realText_); // the copy is made again only when asked for
    realTextStale_ = true;
}

} // namespace tn::ui
