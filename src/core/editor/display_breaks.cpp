// Display breaks: the break positions of a shown text, their history, and the loader that
// makes them.
#include "core/editor/display_breaks.h"

#include <algorithm>

namespace tn {

namespace {

bool EndsLine(char byte) {
    return byte == '\r' || byte == '\n';
}

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the last line end of `bytes` is; npos when there is none. Looked for from the end,
// so that in a text of short lines only the last few bytes are read.
std::size_t LastLineEndIn(std::string_view bytes) {
    for (std::size_t at = bytes.size(); at > 0; --at)
        if (EndsLine(bytes[at - 1]))
            return at - 1;
    return std::string_view::npos;
}

// The longest run of continuation bytes a well-formed character has; past it any byte is a
// boundary (the text is no UTF-8 there).
constexpr std::size_t kMaxContinuation = 3;

} // namespace

void CDisplayBreaks::Clear() {
    breaks_.clear();
    ForgetHistory();
}

std::size_t CDisplayBreaks::CountBefore(TextPos shown) const {
    return static_cast<std::size_t>(std::lower_bound(breaks_.begin(), breaks_.end(), shown) -
                                    breaks_.begin());
}

bool CDisplayBreaks::IsBreakAt(TextPos shown) const {
    return std::binary_search(breaks_.begin(), breaks_.end(), shown);
}

TextPos CDisplayBreaks::ToReal(TextPos shown) const {
    return shown - CountBefore(shown);
}

TextPos CDisplayBreaks::ToShown(TextPos real) const {
    // Break i stands at real offset breaks_[i] - i, which never falls as i grows.
    std::size_t low = 0, high = breaks_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (breaks_[middle] - middle < real)
            low = middle + 1;
        else
            high = middle;
    }
    return real + low;
}

std::string CDisplayBreaks::RealText(std::string_view shown, TextPos from, TextPos to) const {
    to = std::min<TextPos>(to, shown.size());
    if (from >= to)
        return {};
    return RealPart(shown.substr(from, to - from), from);
}

std::string CDisplayBreaks::RealPart(std::string_view part, TextPos at) const {
    std::string real;
    real.reserve(part.size());
    const TextPos end = at + part.size();
    TextPos from = at;
    for (auto next = std::lower_bound(breaks_.begin(), breaks_.end(), at);
         next != breaks_.end() && *next < end; ++next) {
        real.append(part.substr(from - at, *next - from));
        from = *next + 1;
    }
    real.append(part.substr(from - at));
    return real;
}

std::size_t CDisplayBreaks::FirstRowOf(std::size_t realLine, const LineOf& lineOf) const {
    // The break i ends a row of real line lineOf(breaks_[i]) - i; count the breaks of the
    // lines before this one.
    std::size_t low = 0, high = breaks_.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (lineOf(breaks_[middle]) - middle < realLine)
            low = middle + 1;
        else
            high = middle;
    }
    return realLine + low;
}

std::size_t CDisplayBreaks::RealLineOfRow(std::size_t row, TextPos rowStart) const {
    return row - CountBefore(rowStart);
}

// --- changes

void CDisplayBreaks::Shift(TextPos from, std::ptrdiff_t by) {
    for (auto it = std::lower_bound(breaks_.begin(), breaks_.end(), from); it != breaks_.end();
         ++it)
        *it = static_cast<TextPos>(static_cast<std::ptrdiff_t>(*it) + by);
}

std::vector<std::size_t> CDisplayBreaks::Remove(TextPos at, std::size_t length) {
    const auto first = std::lower_bound(breaks_.begin(), breaks_.end(), at);
    const auto last = std::lower_bound(first, breaks_.end(), at + length);
    std::vector<std::size_t> removed;
    removed.reserve(static_cast<std::size_t>(last - first));
    for (auto it = first; it != last; ++it)
        removed.push_back(*it - at);
    breaks_.erase(first, last);
    Shift(at, -static_cast<std::ptrdiff_t>(length));
    return removed;
}

void CDisplayBreaks::Restore(TextPos at, const std::vector<std::size_t>& offsets) {
    if (offsets.empty())
        return;
    const auto where = std::lower_bound(breaks_.begin(), breaks_.end(), at);
    std::vector<TextPos> back;
    back.reserve(offsets.size());
    for (std::size_t offset : offsets)
        back.push_back(at + offset);
    breaks_.insert(where, back.begin(), back.end());
}

const CDisplayBreaks::Step* CDisplayBreaks::Expected(bool insertion, TextPos at,
                                                     std::size_t length, ChangeOrigin origin) {
    const Step* step = nullptr;
    if (origin == ChangeOrigin::undo && done_ > 0) {
        // An undo does the opposite of the step.
        step = &history_[done_ - 1];
        if (step->insertion == insertion)
            step = nullptr;
    } else if (origin == ChangeOrigin::redo && done_ < history_.size()) {
        step = &history_[done_];
        if (step->insertion != insertion)
            step = nullptr;
    }
    if (!step || step->at != at || step->length != length) {
        // Out of step with the display's history: from here on nothing is known of it.
        ForgetHistory();
        return nullptr;
    }
    if (origin == ChangeOrigin::undo)
        --done_;
    else
        ++done_;
    return step;
}

// An undone deletion that the history cannot place: a line feed it brings back that no
// carriage return comes before was a break, as every real line break is CR LF.
void CDisplayBreaks::RecoverBreaks(TextPos at, std::string_view text) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char previous = i == 0 ? '\0' : text[i - 1];
        if (text[i] == kBreakByte && previous != '\r')
            offsets.push_back(i);
    }
    Restore(at, offsets);
}

void CDisplayBreaks::Inserted(TextPos at, std::size_t length, ChangeOrigin origin,
                              bool recorded, std::string_view text) {
    Shift(at, static_cast<std::ptrdiff_t>(length));
    if (origin == ChangeOrigin::user) {
        if (recorded) {
            history_.resize(done_);
            history_.push_back(Step{true, at, length, {}});
            ++done_;
        }
        return;
    }
    const Step* step = Expected(true, at, length, origin);
    if (step)
        Restore(at, step->removed);
    else if (origin == ChangeOrigin::undo)
        RecoverBreaks(at, text);
}

void CDisplayBreaks::Deleted(TextPos at, std::size_t length, ChangeOrigin origin,
                             bool recorded) {
    std::vector<std::size_t> removed = Remove(at, length);
    if (origin != ChangeOrigin::user) {
        Expected(false, at, length, origin);
        return;
    }
    if (recorded) {
        history_.resize(done_);
        history_.push_back(Step{false, at, length, std::move(removed)});
        ++done_;
    }
}

void CDisplayBreaks::ForgetHistory() {
    history_.clear();
    done_ = 0;
}

// --- loading

CBreakingLoader::CBreakingLoader(CDisplayBreaks& breaks, BreakLimits limits, Emit emit)
    : breaks_(breaks), limits_(limits), emit_(std::move(emit)) {
    limits_.rowBytes = std::max<std::size_t>(limits_.rowBytes, 1);
    limits_.longLine = std::max(limits_.longLine, limits_.rowBytes);
}

void CBreakingLoader::Feed(std::string_view real) {
    out_.reserve(out_.size() + real.size() + real.size() / limits_.rowBytes + 1);
    while (!real.empty()) {
        if (held_ && FeedShortLines(real))
            continue;
        Put(real.front());
        real.remove_prefix(1);
    }
    EmitPending();
}

// What Put does with each byte of lines not yet known to be long, for a run of them at once:
// the bytes up to the last line end within the current line's budget and one byte more are
// all in short lines (the first line ends within its budget, every other one is shorter than
// the window). False when the window holds no line end: the line proves long at its next byte.
bool CBreakingLoader::FeedShortLines(std::string_view& real) {
    const std::size_t budget = limits_.longLine - std::min(lineBytes_, limits_.longLine);
    const std::string_view window = real.substr(0, std::min(real.size(), budget + 1));
    const std::size_t lastEnd = LastLineEndIn(window);
    if (lastEnd != std::string_view::npos) {
        out_.append(real.data(), lastEnd + 1);
        real.remove_prefix(lastEnd + 1);
        lineBytes_ = rowBytes_ = 0;
        heldFrom_ = out_.size();
        return true;
    }
    // No line end: the whole window is the line's, and fits unless it is budget + 1 bytes.
    const std::size_t plain = std::min(window.size(), budget);
    if (plain == 0)
        return false;
    out_.append(real.data(), plain);
    lineBytes_ += plain;
    rowBytes_ += plain;
    real.remove_prefix(plain);
    return true;
}

void CBreakingLoader::Finish() {
    held_ = false;
    EmitPending();
}

void CBreakingLoader::Put(char byte) {
    if (EndsLine(byte)) {
        out_ += byte;
        lineBytes_ = rowBytes_ = 0;
        held_ = true;
        heldFrom_ = out_.size();
        return;
    }
    if (held_ && ++lineBytes_ > limits_.longLine) {
        // The line proves long: its head, held so far, is split from its start.
        const std::string head = out_.substr(heldFrom_);
        out_.resize(heldFrom_);
        held_ = false;
        rowBytes_ = 0;
        for (char kept : head)
            Put(kept);
    }
    if (!held_ && rowBytes_ >= limits_.rowBytes &&
        (!ContinuesCharacter(byte) || rowBytes_ >= limits_.rowBytes + kMaxContinuation)) {
        breaks_.AddAtEnd(shown_ + out_.size());
        out_ += kBreakByte;
        rowBytes_ = 0;
    }
    out_ += byte;
    ++rowBytes_;
}

void CBreakingLoader::EmitPending() {
    // A held line head stays until it is known whether it is split.
    const std::size_t ready = held_ ? heldFrom_ : out_.size();
    if (ready == 0)
        return;
    emit_(std::string_view(out_).substr(0, ready));
    shown_ += ready;
    out_.erase(0, ready);
    heldFrom_ = 0;
}

} // namespace tn
