// Open addressing with linear probing and backward-shift deletion.
#include "core/compare/line_index.h"

namespace tn {

std::size_t CLineIndex::Home(std::uint64_t storedKey) const {
    return static_cast<std::size_t>((storedKey * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
}

CLineIndex::Chain* CLineIndex::Find(std::uint64_t key) {
    if (count_ == 0)
        return nullptr;
    std::uint64_t stored = key | kUsed;
    std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(stored);; i = (i + 1) & mask) {
        if (slots_[i].key == stored)
            return &slots_[i];
        if (slots_[i].key == 0)
            return nullptr;
    }
}

CLineIndex::Chain& CLineIndex::Insert(std::uint64_t key) {
    Reserve(count_ + 1);
    std::uint64_t stored = key | kUsed;
    std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(stored);
    for (; slots_[i].key != 0; i = (i + 1) & mask)
        if (slots_[i].key == stored)
            return slots_[i];
    slots_[i] = Chain{stored, 0, 0};
    ++count_;
    return slots_[i];
}

void CLineIndex::Erase(Chain& chain) {
    std::size_t mask = slots_.size() - 1;
    std::size_t hole = static_cast<std::size_t>(&chain - slots_.data());
    for (std::size_t i = (hole + 1) & mask; slots_[i].key != 0; i = (i + 1) & mask) {
        std::size_t home = Home(slots_[i].key);
        // The entry may move into the hole unless its home lies cyclically in (hole, i].
        bool homeBetween = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
        if (!homeBetween) {
            slots_[hole] = slots_[i];
            hole = i;
        }
    }
    slots_[hole] = Chain{};
    --count_;
}

void CLineIndex::Reserve(std::size_t chains) {
    // At most half full, so that probes stay short.
    std::size_t capacity = slots_.empty() ? 64 : slots_.size();
    while (chains * 2 > capacity)
        capacity *= 2;
    if (capacity != slots_.size())
        Rehash(capacity);
}

void CLineIndex::Rehash(std::size_t capacity) {
    std::vector<Chain> old(capacity);
    old.swap(slots_);
    bits_ = 0;
    while ((std::size_t{1} << bits_) < capacity)
        ++bits_;
    std::size_t mask = capacity - 1;
    for (const Chain& chain : old) {
        if (chain.key == 0)
            continue;
        std::size_t i = Home(chain.key);
        while (slots_[i].key != 0)
            i = (i + 1) & mask;
        slots_[i] = chain;
    }
}

void CLineIndex::Clear() {
    for (Chain& chain : slots_)
        chain = Chain{};
    count_ = 0;
}

} // namespace tn
