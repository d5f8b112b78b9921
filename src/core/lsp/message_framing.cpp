// Reading and writing framed messages.
#include "core/lsp/message_framing.h"

#include <algorithm>
#include <limits>

namespace tn {

namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";
// Room of a message this large goes at once; smaller room is kept for the next message until
// the client lets it go (ReleaseMemory) when the server has been quiet for a moment.
constexpr std::size_t kKeptBodyCapacity = 16u << 20;

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

bool ParseContentLength(std::string_view value, std::size_t& length) {
    value = TrimBlanks(value);
    if (value.empty() || value.size() > 19)
        return false; // 19 digits always fit; more would be an absurd length anyway
    std::size_t result = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return false;
        result = result * 10 + static_cast<std::size_t>(c - '0');
    }
    length = result;
    return true;
}

std::string FrameMessage(std::string_view body) {
    std::string framed = "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    framed.append(body);
    return framed;
}

void CMessageReader::ReleaseMemory() {
    if (state_ == State::header || state_ == State::skip) {
        body_.clear();
        body_.shrink_to_fit();
    }
}

void CMessageReader::Reset() {
    state_ = State::header;
    header_.clear();
    body_.clear();
    body_.shrink_to_fit();
    remaining_ = 0;
}

bool CMessageReader::Feed(std::string_view bytes, IMessageSink& sink) {
    while (!bytes.empty() && state_ != State::broken) {
        switch (state_) {
        case State::header:
            bytes.remove_prefix(FeedHeader(bytes, sink));
            break;
        case State::body: {
            const std::size_t take = std::min(remaining_, bytes.size());
            body_.append(bytes.data(), take);
            bytes.remove_prefix(take);
            remaining_ -= take;
            break;
        }
        case State::skip: {
            const std::size_t take = std::min(remaining_, bytes.size());
            bytes.remove_prefix(take);
            remaining_ -= take;
            break;
        }
        case State::broken:
            break;
        }
        if ((state_ == State::body || state_ == State::skip) && remaining_ == 0) {
            const bool deliver = state_ == State::body;
            state_ = State::header;
            if (deliver) {
                // The sink may take long; the body stays valid until the next message starts.
                sink.OnMessage(body_);
                body_.clear();
                if (body_.capacity() > kKeptBodyCapacity)
                    std::string().swap(body_); // a huge message's room is not kept
            }
        }
    }
    return state_ != State::broken;
}

std::size_t CMessageReader::FeedHeader(std::string_view bytes, IMessageSink& sink) {
    // The end marker may straddle two pieces: look for it across the end of what was kept.
    const std::size_t before = header_.size();
    const std::size_t room = kMaxHeaderBytes + kHeaderEnd.size() - before;
    const std::size_t take = std::min(bytes.size(), room);
    header_.append(bytes.data(), take);
    const std::size_t searchFrom = before >= 3 ? before - 3 : 0;
    const std::size_t end = header_.find(kHeaderEnd, searchFrom);
    if (end == std::string::npos) {
        if (header_.size() > kMaxHeaderBytes)
            state_ = State::broken;
        return take;
    }
    const std::size_t used = end + kHeaderEnd.size() - before;
    header_.resize(end + 2); // keep the last line's CR LF, drop the empty line
    if (!ParseHeaderBlock(sink))
        state_ = State::broken;
    header_.clear();
    return used;
}

bool CMessageReader::ParseHeaderBlock(IMessageSink& sink) {
    bool haveLength = false;
    std::size_t length = 0;
    std::string_view rest = header_;
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.find("\r\n");
        if (lineEnd == std::string_view::npos)
            return false;
        const std::string_view line = rest.substr(0, lineEnd);
        rest.remove_prefix(lineEnd + 2);
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            return false;
        if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos)
            return false;
        const std::string_view name = TrimBlanks(line.substr(0, colon));
        if (!EqualsIgnoringCase(name, "Content-Length"))
            continue; // Content-Type and any other header say nothing we need
        if (haveLength || !ParseContentLength(line.substr(colon + 1), length))
            return false;
        haveLength = true;
    }
    if (!haveLength)
        return false;
    StartBody(length, sink);
    return true;
}

void CMessageReader::StartBody(std::size_t length, IMessageSink& sink) {
    remaining_ = length;
    if (length > maxMessageBytes_) {
        state_ = State::skip;
        // Told at once, before the body arrives, so that the client can drop what waited for it.
        sink.OnMessageRefused(length);
        return;
    }
    state_ = State::body;
    body_.clear();
    body_.reserve(length + kBodyPadding);
}

} // namespace tn
