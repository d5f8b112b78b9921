// The lines of one comparison window by key, each key's lines chained oldest first, so that
// finding a new line's equals costs no walk over lines of other keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tn {

class CLineIndex {
public:
    struct Chain {
        std::uint64_t key = 0; // the line key with kUsed set; 0 for a free slot
        std::int64_t head = 0; // the oldest line's number
        std::int64_t tail = 0; // the newest line's number
    };

    // The chain of `key`, or nullptr.
    Chain* Find(std::uint64_t key);
    // The chain of `key`, made empty (head and tail 0) when it is new. Reserve first.
    Chain& Insert(std::uint64_t key);
    void Erase(Chain& chain);
    // Makes room for `chains` chains in all, so that Insert does not allocate.
    void Reserve(std::size_t chains);
    void Clear();

private:
    static constexpr std::uint64_t kUsed = std::uint64_t{1} << 63;

    std::size_t Home(std::uint64_t storedKey) const;
    void Rehash(std::size_t capacity);

    std::vector<Chain> slots_;
    std::size_t count_ = 0;
    int bits_ = 0;
};

} // namespace tn
