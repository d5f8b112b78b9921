// The framing: messages split anywhere, bounded headers and bodies, broken streams.
#include "core/lsp/message_framing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tn {
namespace {

struct Recorder final : IMessageSink {
    std::vector<std::string> messages;
    std::vector<std::size_t> refused;
    void OnMessage(std::string_view body) override { messages.emplace_back(body); }
    void OnMessageRefused(std::size_t length) override { refused.push_back(length); }
};

TEST(MessageFramingTest, StreamSplitAtEveryByteGivesTheSameMessages) {
    const std::string stream = FrameMessage(R"({"a":1})") +
                               "Content-Type: application/vscode-jsonrpc; charset=utf-8\r\n" +
                               "content-length: 3\r\n\r\n[2]" + FrameMessage("") +
                               FrameMessage("\"\xC3\xA9\"");
    const std::vector<std::string> expected = {R"({"a":1})", "[2]", "", "\"\xC3\xA9\""};
    for (std::size_t split = 0; split <= stream.size(); ++split) {
        CMessageReader reader;
        Recorder sink;
        ASSERT_TRUE(reader.Feed(std::string_view(stream).substr(0, split), sink));
        ASSERT_TRUE(reader.Feed(std::string_view(stream).substr(split), sink));
        EXPECT_EQ(sink.messages, expected) << "split at " << split;
    }
    // And one byte at a time.
    CMessageReader reader;
    Recorder sink;
    for (char c : stream)
        ASSERT_TRUE(reader.Feed(std::string_view(&c, 1), sink));
    EXPECT_EQ(sink.messages, expected);
    EXPECT_FALSE(reader.InMessage());
}

// While a body is delivered, the room after it that a block-reading parser may touch is there,
// whatever the body's size and however it arrived; after ReleaseMemory the reader goes on.
TEST(MessageFramingTest, ABodyComesWithRoomAfterIt) {
    struct RoomSink final : IMessageSink {
        const CMessageReader* reader = nullptr;
        std::vector<std::size_t> spare;
        void OnMessage(std::string_view body) override {
            spare.push_back(reader->BodyRoom() - body.size());
        }
        void OnMessageRefused(std::size_t) override {}
    };
    for (std::size_t size : {0u, 1u, 63u, 64u, 65536u, 200000u}) {
        const std::string stream = FrameMessage(std::string(size, 'x'));
        for (std::size_t piece : {std::size_t(1), std::size_t(4096), stream.size()}) {
            if (piece == 1 && size > 70000)
                continue;
            CMessageReader reader;
            RoomSink sink;
            sink.reader = &reader;
            for (std::size_t at = 0; at < stream.size(); at += piece)
                ASSERT_TRUE(reader.Feed(std::string_view(stream).substr(at, piece), sink));
            reader.ReleaseMemory();
            ASSERT_TRUE(reader.Feed(FrameMessage("[]"), sink));
            ASSERT_EQ(sink.spare.size(), 2u) << size;
            for (std::size_t spare : sink.spare)
                EXPECT_GE(spare, CMessageReader::kBodyPadding) << size << " in pieces of " << piece;
        }
    }
}

TEST(MessageFramingTest, MalformedHeadersBreakTheStreamForGood) {
    const std::vector<std::string> cases = {
        "Content-Length: 12x\r\n\r\n",         // not a number
        "Content-Length: -1\r\n\r\n",          // negative
        "Content-Length:\r\n\r\n",             // empty
        "Content-Type: text\r\n\r\n",          // no length at all
        "Content-Length: 2\r\nContent-Length: 2\r\n\r\n", // twice
        "no colon here\r\n\r\n",
        ": 5\r\n\r\n",                          // no name
        "Content-Length: 99999999999999999999\r\n\r\n", // past 64 bits
        "Content-Length: 2\n\r\n\r\n{}",        // a bare LF inside the block
        "\r\n\r\n",                            // an empty block
        std::string(kMaxHeaderBytes + 10, 'x'), // no end in sight
    };
    for (const std::string& bad : cases) {
        CMessageReader reader;
        Recorder sink;
        EXPECT_FALSE(reader.Feed(bad + FrameMessage("{}"), sink)) << bad.substr(0, 40);
        EXPECT_TRUE(reader.Broken());
        EXPECT_FALSE(reader.Feed(FrameMessage("{}"), sink));
        EXPECT_TRUE(sink.messages.empty());
    }
}

TEST(MessageFramingTest, OversizedBodyIsSkippedAndTheStreamGoesOn) {
    CMessageReader reader(100);
    Recorder sink;
    const std::string big(101, 'x');
    const std::string stream = FrameMessage(big) + FrameMessage("[1]");
    for (std::size_t i = 0; i < stream.size(); i += 7)
        ASSERT_TRUE(reader.Feed(std::string_view(stream).substr(i, 7), sink));
    EXPECT_EQ(sink.refused, std::vector<std::size_t>{101});
    EXPECT_EQ(sink.messages, std::vector<std::string>{"[1]"});
}

TEST(MessageFramingTest, FiftyMegabyteMessageIsReadWhole) {
    const std::string body(50u << 20, 'y');
    const std::string stream = FrameMessage(body);
    CMessageReader reader;
    Recorder sink;
    for (std::size_t i = 0; i < stream.size(); i += 65536)
        ASSERT_TRUE(reader.Feed(std::string_view(stream).substr(i, 65536), sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].size(), body.size());
}

TEST(MessageFramingTest, ResetForgetsAHalfReadMessage) {
    CMessageReader reader;
    Recorder sink;
    const std::string framed = FrameMessage("[1,2,3]");
    reader.Feed(std::string_view(framed).substr(0, framed.size() - 2), sink);
    EXPECT_TRUE(reader.InMessage());
    reader.Reset();
    EXPECT_FALSE(reader.InMessage());
    reader.Feed(FrameMessage("[4]"), sink);
    EXPECT_EQ(sink.messages, std::vector<std::string>{"[4]"});
}

} // namespace
} // namespace tn
