// One side of a comparison: its input, the window of unsettled lines and the candidates of
// its newest line.
#pragma once

#include "core/compare/compare_line.h"
#include "core/compare/compare_reader.h"
#include "core/compare/line_index.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tn {

// A line of the other file equal to the newest line, and the length of the equal run that
// ends with this pair.
struct CompareCandidate {
    std::int64_t line = 0;
    std::int64_t run = 0;
};

inline constexpr int kMaxCandidates = 5;

struct CandidateList {
    std::array<CompareCandidate, kMaxCandidates> items{};
    int count = 0;
};

class CCompareSide {
public:
    void Reset(IByteSource* stream);

    // The window holds the consecutive lines FirstNumber() to lineCount.
    std::int64_t FirstNumber() const { return lineCount - windowCount + 1; }
    const CompareLine& Line(std::int64_t number) const {
        return ring_[static_cast<std::size_t>(number) & ringMask_];
    }

    // Makes room for one more line; std::bad_alloc when there is no memory for it.
    void Reserve();
    // Appends the piece as the newest line (Reserve first).
    void Append(const char* piece, std::size_t count, LineHashes hashes);
    // Removes every window line numbered up to `upto`.
    void DropUpTo(std::int64_t upto);
    // Up to kMaxCandidates window lines of `key`, oldest first, each with run 1.
    void CollectCandidates(std::uint64_t key, CandidateList& out);

    CCompareReader reader;
    bool atEnd = false;
    std::int64_t lineCount = 0;
    std::int64_t windowCount = 0;
    CandidateList candidates;
    CandidateList previousCandidates;

private:
    CompareLine& Slot(std::int64_t number) {
        return ring_[static_cast<std::size_t>(number) & ringMask_];
    }
    void GrowRing();

    // The window in a ring indexed by line number; its size is a power of two.
    std::vector<CompareLine> ring_;
    std::size_t ringMask_ = 0;
    CLineIndex index_;
};

} // namespace tn
