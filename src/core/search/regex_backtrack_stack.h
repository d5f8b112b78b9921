// The backtrack stack of one match attempt: 128 entries in place, then up to 4096 on the heap.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace tn::regex {

// A backtrack entry: where to resume in the code and in the text. A marker has a negative
// code position (~exit of the loop it starts, so that loop can find where it began). `seq`
// numbers the pushes of the attempt, so that the memo can tell which entries are older than a
// state; `previous` is the index of the next older entry of the same loop exit.
struct Entry {
    std::int32_t code;
    std::int32_t previous;
    std::int64_t pos;
    std::int64_t seq;
};

// Each code position keeps the index of the newest entry that resumes there (or marks the
// loop leaving there), so that a loop finds its current iteration at once rather than by
// searching through the entries of the loops inside it.
class BacktrackStack {
public:
    static constexpr int kLocalEntries = 128;
    static constexpr int kMaxEntries = 4096;
    static constexpr int kLocalCode = 256;

    // `codeSize` bounds the code positions of the entries.
    explicit BacktrackStack(int codeSize) : codeSize_(codeSize) {
        if (codeSize_ > kLocalCode) {
            heapNewest_.assign(static_cast<std::size_t>(codeSize_), -1);
            newest_ = heapNewest_.data();
        } else {
            std::fill(localNewest_, localNewest_ + codeSize_, -1);
        }
    }
    BacktrackStack(const BacktrackStack&) = delete;
    BacktrackStack& operator=(const BacktrackStack&) = delete;

    bool Push(std::int32_t code, std::int64_t pos) {
        if (count_ == capacity_ && !Grow())
            return false;
        int slot = Slot(code);
        data_[count_] = {code, slot >= 0 ? newest_[slot] : -1, pos, pushes_++};
        if (slot >= 0)
            newest_[slot] = count_;
        ++count_;
        return true;
    }
    bool Empty() const { return count_ == 0; }
    int Count() const { return count_; }
    // The number of pushes so far: entries pushed from now on have at least this `seq`.
    std::int64_t Pushes() const { return pushes_; }
    Entry Pop() {
        Entry entry = data_[--count_];
        if (int slot = Slot(entry.code); slot >= 0)
            newest_[slot] = entry.previous;
        return entry;
    }
    void Drop() {
        if (count_ > 0)
            Pop();
    }
    // The newest entry that starts an iteration of the loop leaving at `exit`, or nullptr.
    const Entry* FindIteration(int exit) const {
        if (exit < 0 || exit >= codeSize_)
            return nullptr;
        int index = newest_[exit];
        return index >= 0 ? &data_[index] : nullptr;
    }

private:
    // An entry resuming at `code`, or a marker of the loop leaving at ~code; -1 for a plain
    // marker.
    int Slot(std::int32_t code) const {
        int slot = code >= 0 ? code : ~code;
        return slot < codeSize_ ? slot : -1;
    }

    bool Grow() {
        if (capacity_ >= kMaxEntries)
            return false;
        int grown = capacity_ * 2;
        std::unique_ptr<Entry[]> block(new (std::nothrow) Entry[static_cast<std::size_t>(grown)]);
        if (!block)
            return false;
        std::memcpy(block.get(), data_, sizeof(Entry) * static_cast<std::size_t>(count_));
        heap_ = std::move(block);
        data_ = heap_.get();
        capacity_ = grown;
        return true;
    }

    Entry local_[kLocalEntries];
    std::unique_ptr<Entry[]> heap_;
    Entry* data_ = local_;
    int count_ = 0;
    int capacity_ = kLocalEntries;
    std::int64_t pushes_ = 0;
    int codeSize_;
    std::int32_t localNewest_[kLocalCode];
    std::vector<std::int32_t> heapNewest_;
    std::int32_t* newest_ = localNewest_;
};

} // namespace tn::regex
