// The comparison pass: reading lines in turn, finding runs, writing difference blocks.
#include "core/compare/file_compare.h"

#include <algorithm>
#include <charconv>
#include <new>

namespace tn {

namespace {

// How many of the oldest lines per side a memory shortage writes out.
constexpr std::int64_t kFlushLines = 11;
// The listing serves the cancel box before its first line and every sixth one after it.
constexpr std::int64_t kYieldEveryLines = 6;

void AppendNumber(std::string& out, std::int64_t value) {
    char digits[24];
    auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

} // namespace

CFileCompare::CFileCompare(ILogSink& log, IYieldHook& yield, CompareLimits limits)
    : log_(log), yield_(yield), limits_(limits) {}

void CFileCompare::Run(IByteSource& first, IByteSource& second) {
    sides_[0].Reset(&first);
    sides_[1].Reset(&second);
    try {
        while (!sides_[0].atEnd || !sides_[1].atEnd) {
            if (!sides_[0].atEnd)
                ReadCompareLine(0);
            if (!sides_[1].atEnd)
                ReadCompareLine(1);
        }
        ReportBlock(SettledAtEnd(), sides_[0].lineCount, sides_[1].lineCount);
    } catch (...) {
        DropLines(0, sides_[0].lineCount);
        DropLines(1, sides_[1].lineCount);
        throw;
    }
    DropLines(0, sides_[0].lineCount);
    DropLines(1, sides_[1].lineCount);
}

// At the end of both files, lines left unsettled only because no run of three could form
// after them (files of one or two lines, or the last lines after a settled run) are no
// difference when both windows hold the same lines: they count as one final run, so identical
// files of any length give no block.
std::int64_t CFileCompare::SettledAtEnd() const {
    const CCompareSide& zero = sides_[0];
    const CCompareSide& one = sides_[1];
    if (zero.windowCount != one.windowCount)
        return 0;
    for (std::int64_t i = 0; i < zero.windowCount; ++i) {
        const CompareLine& a = zero.Line(zero.FirstNumber() + i);
        const CompareLine& b = one.Line(one.FirstNumber() + i);
        if (CompareKey(a.length, a.hashes) != CompareKey(b.length, b.hashes))
            return 0;
    }
    return zero.windowCount;
}

void CFileCompare::ReadCompareLine(int s) {
    CCompareSide& side = sides_[s];
    char piece[kComparePieceLength];
    std::size_t count = side.reader.ReadPiece(piece);
    if (count == 0) {
        side.atEnd = true;
        return;
    }
    LineHashes hashes = HashCompareLine(piece, count);
    int length = static_cast<int>(piece[count - 1] == '\n' ? count - 1 : count);
    MakeRoom(s);
    side.Append(piece, count, hashes);

    side.previousCandidates = side.candidates;
    sides_[1 - s].CollectCandidates(CompareKey(length, hashes), side.candidates);
    for (int c = 0; c < side.candidates.count; ++c) {
        CompareCandidate& candidate = side.candidates.items[static_cast<std::size_t>(c)];
        for (int p = 0; p < side.previousCandidates.count; ++p) {
            const CompareCandidate& previous =
                side.previousCandidates.items[static_cast<std::size_t>(p)];
            if (previous.line == candidate.line - 1)
                candidate.run += previous.run;
        }
    }
    for (int c = 0; c < side.candidates.count; ++c) {
        CompareCandidate found = side.candidates.items[static_cast<std::size_t>(c)];
        if (found.run < 3)
            continue;
        if (s == 0)
            ReportBlock(found.run, side.lineCount, found.line);
        else
            ReportBlock(found.run, found.line, side.lineCount);
        side.candidates.items[0] = found;
        side.candidates.count = 1;
        break;
    }
}

// Room for one more line of side s. Without it, the oldest unsettled lines are written out as
// a block and dropped until there is room; with both windows empty the shortage is real.
void CFileCompare::MakeRoom(int s) {
    for (;;) {
        CCompareSide& zero = sides_[0];
        CCompareSide& one = sides_[1];
        bool room = zero.windowCount + one.windowCount < limits_.maxWindowLines;
        if (room) {
            try {
                sides_[s].Reserve();
                return;
            } catch (const std::bad_alloc&) {
            }
        }
        if (zero.windowCount == 0 && one.windowCount == 0)
            throw std::bad_alloc();
        ReportBlock(0, std::min(zero.lineCount, zero.FirstNumber() - 1 + kFlushLines),
                    std::min(one.lineCount, one.FirstNumber() - 1 + kFlushLines));
    }
}

void CFileCompare::ReportBlock(std::int64_t run, std::int64_t last0, std::int64_t last1) {
    // The lines before the run that are still unsettled on each side.
    std::int64_t deleted = last0 - run - (sides_[0].FirstNumber() - 1);
    std::int64_t added = last1 - run - (sides_[1].FirstNumber() - 1);
    if (deleted >= 1 || added >= 1) {
        yield_.Yield();
        WriteHeader(deleted, added);
        if (deleted >= 1) {
            ListLines(0, last0 - run);
            if (added >= 1)
                Write("---");
        }
        if (added >= 1)
            ListLines(1, last1 - run);
    }
    DropLines(0, last0);
    DropLines(1, last1);
}

void CFileCompare::WriteHeader(std::int64_t deleted, std::int64_t added) {
    const CCompareSide& zero = sides_[0];
    const CCompareSide& one = sides_[1];
    // On a side without lines in the block the number is that of the next common line, or
    // where the file ended.
    std::int64_t first0 = zero.windowCount > 0 ? zero.FirstNumber() : zero.lineCount;
    std::int64_t first1 = one.windowCount > 0 ? one.FirstNumber() : one.lineCount + 1;
    line_.clear();
    AppendNumber(line_, first0);
    if (deleted > 1) {
        line_ += ',';
        AppendNumber(line_, first0 + deleted - 1);
    }
    line_ += deleted >= 1 && added >= 1 ? 'c' : deleted >= 1 ? 'd' : 'a';
    AppendNumber(line_, first1);
    if (added > 1) {
        line_ += ',';
        AppendNumber(line_, first1 + added - 1);
    }
    Write(line_);
}

void CFileCompare::ListLines(int s, std::int64_t upto) {
    const CCompareSide& side = sides_[s];
    std::int64_t last = std::min(upto, side.lineCount);
    for (std::int64_t number = side.FirstNumber(), listed = 0; number <= last; ++number, ++listed) {
        if (listed % kYieldEveryLines == 0 && !yield_.Yield())
            break;
        const CompareLine& line = side.Line(number);
        line_.assign(s == 0 ? "< " : "> ");
        line_.append(line.text, line.length);
        Write(line_);
    }
}

bool CompareFiles(IByteSource& first, IByteSource& second, ILogSink& log, IYieldHook& yield,
                  const UserInterface& ui, CompareLimits limits) {
    CFileCompare compare(log, yield, limits);
    try {
        compare.Run(first, second);
    } catch (const CYieldException&) {
        ReportCancelled(ui, MB_ICONHAND);
        return false;
    }
    return true;
}

} // namespace tn
