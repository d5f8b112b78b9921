// The command table of the frame: registration, dispatch and enabling.
#include "ui/shell/command_router.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tn::ui {

bool CCommandRouter::Taken(unsigned first, unsigned last) const {
    auto single = singles_.lower_bound(first);
    if (single != singles_.end() && single->first <= last)
        return true;
    for (const Range& range : ranges_)
        if (range.first <= last && first <= range.last)
            return true;
    return false;
}

void CCommandRouter::Add(unsigned id, Handler handler, Enabling enabled) {
    if (!handler || Taken(id, id))
        throw std::logic_error("command " + std::to_string(id) + " registered twice or empty");
    singles_.emplace(id, Single{std::move(handler), std::move(enabled)});
}

void CCommandRouter::AddRange(unsigned first, unsigned last, RangeHandler handler,
                              RangeEnabling enabled) {
    if (!handler || first > last || Taken(first, last))
        throw std::logic_error("commands " + std::to_string(first) + " to " + std::to_string(last) +
                               " registered twice or empty");
    ranges_.push_back(Range{first, last, std::move(handler), std::move(enabled)});
}

const CCommandRouter::Range* CCommandRouter::FindRange(unsigned id) const {
    for (const Range& range : ranges_)
        if (id >= range.first && id <= range.last)
            return &range;
    return nullptr;
}

bool CCommandRouter::Dispatch(unsigned id) const {
    if (auto single = singles_.find(id); single != singles_.end()) {
        // A copy, so that a handler that registers further commands keeps running on itself.
        Handler handler = single->second.handler;
        handler();
        return true;
    }
    if (const Range* range = FindRange(id)) {
        RangeHandler handler = range->handler;
        handler(id);
        return true;
    }
    return false;
}

bool CCommandRouter::Handles(unsigned id) const {
    return singles_.count(id) > 0 || FindRange(id) != nullptr;
}

std::optional<bool> CCommandRouter::Enabled(unsigned id) const {
    if (auto single = singles_.find(id); single != singles_.end()) {
        if (single->second.enabled)
            return single->second.enabled();
        return std::nullopt;
    }
    if (const Range* range = FindRange(id); range && range->enabled)
        return range->enabled(id);
    return std::nullopt;
}

} // namespace tn::ui
