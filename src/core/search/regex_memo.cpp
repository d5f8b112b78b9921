// MatchMemo: the layout of the states of a pattern and the two-bit entries of a search.
#include "core/search/regex_memo.h"
#include "core/search/regex_code.h"

#include <algorithm>

namespace tn::regex {
namespace {

struct Loop {
    int head; // its PushAlternative
    int exit; // that instruction's target, just after the loop's closing jump
};

bool IsLoopHead(const std::uint8_t* code, int used, int at) {
    int exit = JumpTarget(code, at);
    int close = exit - 3;
    if (close <= at || exit > used)
        return false;
    std::uint8_t op = code[close];
    return (op == kLoopJump || op == kJump || op == kDropAndJump) && JumpTarget(code, close) == at;
}

} // namespace

bool MatchMemo::Prepare(const std::uint8_t* code, int used) {
    prepared_ = false;
    std::vector<Loop> loops;
    std::vector<int> pushes;
    for (int at = 0; at < used; at += InstructionLength(code, at)) {
        if (code[at] == kBackRef)
            return false;
        if (code[at] != kPushAlternative)
            continue;
        pushes.push_back(at);
        if (IsLoopHead(code, used, at))
            loops.push_back({at, JumpTarget(code, at)});
    }
    siteOf_.assign(static_cast<std::size_t>(used), -1);
    sites_.clear();
    slots_ = 0;
    for (int at : pushes) {
        Site site;
        for (const Loop& loop : loops)
            if (loop.head < at && at < loop.exit - 3)
                site.exits.push_back(loop.exit);
        if (static_cast<int>(site.exits.size()) > kMaxEnclosingLoops)
            return false;
        site.slot = static_cast<int>(slots_);
        slots_ += std::int64_t{1} << site.exits.size();
        siteOf_[static_cast<std::size_t>(at)] = static_cast<int>(sites_.size());
        sites_.push_back(std::move(site));
    }
    prepared_ = slots_ > 0;
    return prepared_;
}

void MatchMemo::Reset(std::int64_t base, std::int64_t size) {
    base_ = base;
    size_ = size;
    bits_.clear();
}

void MatchMemo::Follow(std::int64_t position) {
    std::int64_t window = kMaxKeys / slots_;
    if (position < base_ || (!Complete() && position - base_ > window / 2))
        Reset(position, size_);
}

const std::vector<int>* MatchMemo::EnclosingExits(int ip) const {
    if (ip < 0 || ip >= static_cast<int>(siteOf_.size()) || siteOf_[ip] < 0)
        return nullptr;
    return &sites_[static_cast<std::size_t>(siteOf_[ip])].exits;
}

std::int64_t MatchMemo::Key(int ip, unsigned bits, std::int64_t pos) const {
    if (pos < base_ || pos > size_)
        return -1;
    std::int64_t key =
        (pos - base_) * slots_ + sites_[static_cast<std::size_t>(siteOf_[ip])].slot + bits;
    return key < kMaxKeys ? key : -1;
}

int MatchMemo::Get(std::int64_t key) const {
    auto word = static_cast<std::size_t>(key / 32);
    if (word >= bits_.size())
        return 0;
    return static_cast<int>((bits_[word] >> (key % 32 * 2)) & 3);
}

void MatchMemo::Set(std::int64_t key, int value) {
    auto word = static_cast<std::size_t>(key / 32);
    if (word >= bits_.size()) {
        // Grows by doubling, so that the positions met so far decide the memory used.
        std::size_t limit = static_cast<std::size_t>(kMaxKeys / 32);
        bits_.resize(std::min(limit, std::max(word + 1, bits_.size() * 2)));
    }
    int shift = static_cast<int>(key % 32 * 2);
    bits_[word] = (bits_[word] & ~(std::uint64_t{3} << shift)) |
                  (static_cast<std::uint64_t>(value & 3) << shift);
}

} // namespace tn::regex
