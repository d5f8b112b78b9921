// The base protocol's framing: messages preceded by a Content-Length header block.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tn {

// The largest header block read: real servers send one or two short lines.
inline constexpr std::size_t kMaxHeaderBytes = 4096;
// The largest message body taken in by default. A completion list of a large project is a few
// megabytes; anything past this is refused and skipped, never held.
inline constexpr std::size_t kDefaultMaxMessageBytes = 64u << 20;

// Receives what the reader finds in the stream.
class IMessageSink {
public:
    virtual ~IMessageSink() = default;
    // A whole message body; the view is valid only during the call.
    virtual void OnMessage(std::string_view body) = 0;
    // A message longer than the limit: its body is skipped as it arrives.
    virtual void OnMessageRefused(std::size_t length) = 0;
};

// Splits a byte stream into message bodies. Bytes may come in pieces of any size, split
// anywhere. A header block that breaks the framing (no Content-Length, a malformed line, more
// than kMaxHeaderBytes) leaves the stream unreadable: the reader stops for good, since no later
// byte can be trusted to start a message.
class CMessageReader {
public:
    static constexpr std::size_t kBodyPadding = 64;

    explicit CMessageReader(std::size_t maxMessageBytes = kDefaultMaxMessageBytes)
        : maxMessageBytes_(maxMessageBytes) {}

    // Reads the bytes, handing every message they complete to the sink. False once the stream
    // is broken; the bytes of a broken stream are ignored.
    bool Feed(std::string_view bytes, IMessageSink& sink);

    // While the sink is given a message: how many bytes from the start of its body may be read,
    // its length and at least kBodyPadding more, so that a parser that reads in blocks of
    // several bytes can work on the body where it is instead of on a copy.
    std::size_t BodyRoom() const { return body_.capacity(); }

    bool Broken() const { return state_ == State::broken; }
    // Whether a message is partly read (a server that dies now dies mid-message).
    bool InMessage() const { return state_ != State::header || !header_.empty(); }
    // Forgets a partly read message and a broken state, for a new stream.
    void Reset();
    // Gives back the room kept from the last message, unless a message is being read.
    void ReleaseMemory();

private:
    enum class State { header, body, skip, broken };

    // Consumes header bytes; the number used.
    std::size_t FeedHeader(std::string_view bytes, IMessageSink& sink);
    bool ParseHeaderBlock(IMessageSink& sink);
    void StartBody(std::size_t length, IMessageSink& sink);

    std::size_t maxMessageBytes_;
    State state_ = State::header;
    std::string header_;
    std::string body_;
    std::size_t remaining_ = 0;
};

// The framed form of one message body.
std::string FrameMessage(std::string_view body);

// The value part of a Content-Length header line: decimal digits with optional blanks around
// them; false for anything else.
bool ParseContentLength(std::string_view value, std::size_t& length);

} // namespace tn
