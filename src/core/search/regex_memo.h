// MatchMemo: the backtracking states one search has seen fail, so that no attempt explores one
// of them twice.
#pragma once

#include <cstdint>
#include <vector>

namespace tn::regex {

// A state is a PushAlternative about to run at a text position, together with, for each loop
// whose body holds that instruction, whether the loop's current iteration has consumed nothing
// yet: that is all the rest of the attempt reads of the backtrack stack below it, apart from
// discarding some of its entries. What a state's exploration does when it fails is the same
// every time: it discards the same number of the older entries (a loop's DropAndJump may), then
// backtracks into the next one. The memo keeps that number, plus one, in two bits per state
// (0: not known to fail); a state that discards more than two is not remembered.
//
// The states of a search's text positions from `base` on are held in a bit array that grows as
// they are met, up to a fixed size: a pattern with s states per position covers kMaxKeys / s
// positions. Failure does not depend on where an attempt started, so one memo serves all the
// attempts of a search.
class MatchMemo {
public:
    // At most this many two-bit entries (32 MB).
    static constexpr std::int64_t kMaxKeys = std::int64_t{1} << 27;
    // A PushAlternative inside more loops than this makes the pattern too costly to remember.
    static constexpr int kMaxEnclosingLoops = 4;

    // Lays the memo out for `code`; false when the pattern cannot use one (a back-reference
    // reads the groups, which a remembered failure does not restore, or loops nest too deep).
    bool Prepare(const std::uint8_t* code, int used);
    bool Prepared() const { return prepared_; }

    // Forgets every state and covers the positions from `base` to `size`.
    void Reset(std::int64_t base, std::int64_t size);
    // Keeps `position` and what follows it in the memo: rebases when an attempt starts before
    // the base, or, when the positions do not all fit, past the middle of those that do.
    void Follow(std::int64_t position);
    // Whether every position from the base to the end of the text has room.
    bool Complete() const { return (size_ + 1 - base_) * slots_ <= kMaxKeys; }

    // The loop exits whose iteration bits make up the state of the PushAlternative at `ip`, or
    // nullptr when `ip` is not one.
    const std::vector<int>* EnclosingExits(int ip) const;
    // The key of that state at `pos` with `bits`; -1 when the position has no room.
    std::int64_t Key(int ip, unsigned bits, std::int64_t pos) const;

    // 0 when the state is not known to fail, else the number of entries it discards plus one.
    int Get(std::int64_t key) const;
    void Set(std::int64_t key, int value);

private:
    struct Site {
        int slot = -1; // the first of its 2^k slots at a position
        std::vector<int> exits;
    };

    bool prepared_ = false;
    std::vector<int> siteOf_; // code offset -> index in sites_, -1 for other instructions
    std::vector<Site> sites_;
    std::int64_t slots_ = 0; // keys per text position
    std::int64_t base_ = 0;
    std::int64_t size_ = 0;
    std::vector<std::uint64_t> bits_; // 32 keys per word, grown on demand
};

} // namespace tn::regex
