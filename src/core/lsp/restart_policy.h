// When a server that ended by itself is started again.
#pragma once

#include <cstdint>
#include <deque>

namespace tn {

// A crashed server comes back after a short pause, so that its users barely notice; one that
// keeps crashing (a broken installation, a file that kills it on every start) stays off
// instead of burning the machine.
class CRestartPolicy {
public:
    static constexpr int kRestartDelayMs = 300;
    static constexpr int kMaxCrashes = 3;
    static constexpr std::int64_t kWindowMs = 60'000;

    // A crash at `nowMs` (a steady clock): true when the server is to be started again.
    bool OnCrash(std::int64_t nowMs);
    void Reset() { crashes_.clear(); }

private:
    std::deque<std::int64_t> crashes_;
};

} // namespace tn
