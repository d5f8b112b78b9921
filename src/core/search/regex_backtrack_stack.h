// The backtrack stack of one match attempt: 128 entries in place, then up to 4096 on the heap.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

namespace tn::regex {

// A backtrack entry: where to resume in the code and in the text. A marker has a negative
// code position (~exit of the loop it starts, so that loop can find where it began). `seq`
// numbers the pushes of the attempt, so that the memo can tell which entries are older than a
// state.
struct Entry {
    std::int32_t code;
    std::int64_t pos;
    std::int64_t seq;
};

class BacktrackStack {
public:
    static constexpr int kLocalEntries = 128;
    static constexpr int kMaxEntries = 4096;

    BacktrackStack() = default;
    BacktrackStack(const BacktrackStack&) = delete;
    BacktrackStack& operator=(const BacktrackStack&) = delete;

    bool Push(std::int32_t code, std::int64_t pos) {
        if (count_ == capacity_ && !Grow())
            return false;
        data_[count_++] = {code, pos, pushes_++};
        return true;
    }
    bool Empty() const { return count_ == 0; }
    int Count() const { return count_; }
    // The number of pushes so far: entries pushed from now on have at least this `seq`.
    std::int64_t Pushes() const { return pushes_; }
    Entry Pop() { return data_[--count_]; }
    void Drop() {
        if (count_ > 0)
            --count_;
    }
    // The newest entry that starts an iteration of the loop leaving at `exit`, or nullptr.
    const Entry* FindIteration(int exit) const {
        for (int i = count_ - 1; i >= 0; --i)
            if (data_[i].code == exit || data_[i].code == ~exit)
                return &data_[i];
        return nullptr;
    }

private:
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
};

} // namespace tn::regex
