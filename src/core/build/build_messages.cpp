// The index of a build log's messages.
#include "core/build/build_messages.h"

#include <algorithm>

namespace tn {

void CBuildMessages::Add(BuildMessage message) {
    if (message.kind != MessageKind::note)
        stops_.push_back(messages_.size());
    messages_.push_back(std::move(message));
}

void CBuildMessages::Clear() {
    messages_.clear();
    stops_.clear();
    current_.reset();
}

void CBuildMessages::SetLatestText(std::string text) {
    if (!messages_.empty())
        messages_.back().text = std::move(text);
}

const BuildMessage* CBuildMessages::AtLogLine(std::size_t logLine) const {
    auto found = std::lower_bound(
        messages_.begin(), messages_.end(), logLine,
        [](const BuildMessage& message, std::size_t line) { return message.logLine < line; });
    return found != messages_.end() && found->logLine == logLine ? &*found : nullptr;
}

const BuildMessage* CBuildMessages::Next() {
    if (stops_.empty())
        return nullptr;
    current_ = current_ && *current_ + 1 < stops_.size() ? *current_ + 1 : 0;
    return &messages_[stops_[*current_]];
}

const BuildMessage* CBuildMessages::Previous() {
    if (stops_.empty())
        return nullptr;
    current_ = current_ && *current_ > 0 ? *current_ - 1 : stops_.size() - 1;
    return &messages_[stops_[*current_]];
}

void CBuildMessages::VisitLogLine(std::size_t logLine) {
    // The walk goes on from the last stop at or before the line.
    auto after = std::upper_bound(stops_.begin(), stops_.end(), logLine,
                                  [this](std::size_t line, std::size_t stop) {
                                      return line < messages_[stop].logLine;
                                  });
    if (after == stops_.begin())
        current_.reset();
    else
        current_ = static_cast<std::size_t>(after - stops_.begin()) - 1;
}

} // namespace tn
