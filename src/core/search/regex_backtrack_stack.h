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
// code position (~exit of the loop it starts, so that loop can find where it began).
// `previous` is the index of the next older entry of the same code position.
struct Entry {
    std::int32_t code;
    std::int32_t previous;
    std::int64_t pos;
};

// Storage an attempt's stack borrows from its search, so that an attempt allocates nothing.
struct StackScratch {
    std::vector<std::int64_t> numbers;
    std::vector<std::int32_t> newest;
};

// Each code position keeps the index of the newest entry that resumes there (or marks the
// loop leaving there), so that a loop finds its current iteration at once rather than by
// searching through the entries of the loops inside it.
class BacktrackStack {
public:
    static constexpr int kLocalEntries = 128;
    static constexpr int kMaxEntries = 4096;

    // `codeSize` bounds the code positions of the entries. With `numbered`, each entry keeps
    // the number of its push, so that the memo can tell which entries are older than a state.
    // With `indexed` (worth it for loops inside loops, whose inner entries lie above the outer
    // loop's), the newest entry of each code position is kept at hand; otherwise a loop looks
    // for its iteration from the top, which for a single loop is the top.
    BacktrackStack(int codeSize, bool numbered, bool indexed, StackScratch& scratch)
        : codeSize_(indexed ? codeSize : 0), numbered_(numbered), scratch_(scratch) {}
    BacktrackStack(const BacktrackStack&) = delete;
    BacktrackStack& operator=(const BacktrackStack&) = delete;

    bool Push(std::int32_t code, std::int64_t pos) {
        if (count_ == capacity_ && !Grow())
            return false;
        int slot = Slot(code);
        if (slot >= 0 && !newest_)
            ClearNewest();
        data_[count_] = {code, slot >= 0 ? newest_[slot] : -1, pos};
        if (numbered_)
            Number();
        ++pushes_;
        if (slot >= 0)
            newest_[slot] = count_;
        ++count_;
        return true;
    }
    bool Empty() const { return count_ == 0; }
    int Count() const { return count_; }
    // The number of pushes so far: entries pushed from now on have at least this `seq`.
    std::int64_t Pushes() const { return pushes_; }
    // The push number of the newest entry (with `numbered`).
    std::int64_t TopNumber() const {
        return scratch_.numbers[static_cast<std::size_t>(count_ - 1)];
    }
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
        if (codeSize_ == 0) {
            for (int i = count_ - 1; i >= 0; --i)
                if (data_[i].code == exit || data_[i].code == ~exit)
                    return &data_[i];
            return nullptr;
        }
        if (!newest_ || exit < 0 || exit >= codeSize_)
            return nullptr;
        int index = newest_[exit];
        return index >= 0 ? &data_[index] : nullptr;
    }

private:
    // Most attempts fail before pushing anything: the table is cleared on the first push.
    [[gnu::noinline]] void ClearNewest() {
        scratch_.newest.assign(static_cast<std::size_t>(codeSize_), -1);
        newest_ = scratch_.newest.data();
    }

    [[gnu::noinline]] void Number() {
        std::vector<std::int64_t>& numbers = scratch_.numbers;
        if (numbers.size() <= static_cast<std::size_t>(count_))
            numbers.resize(static_cast<std::size_t>(capacity_));
        numbers[static_cast<std::size_t>(count_)] = pushes_;
    }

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
    bool numbered_;
    StackScratch& scratch_;
    std::int32_t* newest_ = nullptr;
};

} // namespace tn::regex
