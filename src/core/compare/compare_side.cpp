// The window of one comparison side: a ring of lines and their index by key.
#include "core/compare/compare_side.h"

#include <cstring>

namespace tn {

void CCompareSide::Reset(IByteSource* stream) {
    reader.Reset(stream);
    atEnd = false;
    lineCount = windowCount = 0;
    candidates = {};
    previousCandidates = {};
    index_.Clear();
}

void CCompareSide::Reserve() {
    if (static_cast<std::size_t>(windowCount) >= ring_.size())
        GrowRing();
    index_.Reserve(static_cast<std::size_t>(windowCount) + 1);
}

void CCompareSide::GrowRing() {
    std::size_t capacity = ring_.empty() ? 256 : ring_.size() * 2;
    std::vector<CompareLine> grown(capacity);
    std::size_t mask = capacity - 1;
    for (std::int64_t number = FirstNumber(); number <= lineCount; ++number)
        grown[static_cast<std::size_t>(number) & mask] = Line(number);
    ring_.swap(grown);
    ringMask_ = mask;
}

void CCompareSide::Append(const char* piece, std::size_t count, LineHashes hashes) {
    std::int64_t number = lineCount + 1;
    CompareLine& line = Slot(number);
    line.number = number;
    line.nextSameKey = 0;
    line.hashes = hashes;
    line.length =
        static_cast<std::uint8_t>(count > 0 && piece[count - 1] == '\n' ? count - 1 : count);
    std::memcpy(line.text, piece, line.length);
    CLineIndex::Chain& chain = index_.Insert(line.Key());
    if (chain.tail != 0)
        Slot(chain.tail).nextSameKey = number;
    else
        chain.head = number;
    chain.tail = number;
    lineCount = number;
    ++windowCount;
}

void CCompareSide::DropUpTo(std::int64_t upto) {
    // Lines leave the window oldest first, so each is the head of its chain.
    while (windowCount > 0 && FirstNumber() <= upto) {
        const CompareLine& line = Line(FirstNumber());
        CLineIndex::Chain* chain = index_.Find(line.Key());
        if (chain && line.nextSameKey == 0)
            index_.Erase(*chain);
        else if (chain)
            chain->head = line.nextSameKey;
        --windowCount;
    }
}

void CCompareSide::CollectCandidates(std::uint64_t key, CandidateList& out) {
    out.count = 0;
    CLineIndex::Chain* chain = index_.Find(key);
    for (std::int64_t number = chain ? chain->head : 0; number != 0 && out.count < kMaxCandidates;
         number = Line(number).nextSameKey)
        out.items[static_cast<std::size_t>(out.count++)] = {number, 1};
}

} // namespace tn
