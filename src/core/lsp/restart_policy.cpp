// The crash count over a sliding minute.
#include "core/lsp/restart_policy.h"

namespace tn {

bool CRestartPolicy::OnCrash(std::int64_t nowMs) {
    while (!crashes_.empty() && nowMs - crashes_.front() >= kWindowMs)
        crashes_.pop_front();
    crashes_.push_back(nowMs);
    return static_cast<int>(crashes_.size()) < kMaxCrashes;
}

} // namespace tn
