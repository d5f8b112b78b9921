// Requests and replies by id, in any order; cancellation of superseded requests; the
// server's notifications and requests; what the connection refuses.
#include "core/lsp/rpc_connection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tn {
namespace {

class RpcConnectionTest : public ::testing::Test {
protected:
    RpcConnectionTest()
        : connection_([this](std::string_view bytes) { reader_.Feed(bytes, sent_); }) {}

    // The messages the connection wrote, unframed.
    struct Sent final : IMessageSink {
        std::vector<std::string> bodies;
        void OnMessage(std::string_view body) override { bodies.emplace_back(body); }
        void OnMessageRefused(std::size_t) override {}
    };

    void Receive(const std::string& body) { ASSERT_TRUE(connection_.Receive(FrameMessage(body))); }
    static std::string Reply(std::int64_t id, const std::string& result) {
        return R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"result":)" + result + "}";
    }
    // A handler that records the reply's result text, or "error N".
    ReplyHandler Record(std::vector<std::string>& into) {
        return [&into](const RpcReply& reply) {
            into.push_back(reply.ok ? JsonText(reply.result)
                                    : "error " + std::to_string(reply.errorCode));
        };
    }

    CMessageReader reader_;
    Sent sent_;
    CRpcConnection connection_;
};

TEST_F(RpcConnectionTest, RepliesOutOfOrderReachTheirOwnRequests) {
    std::vector<std::string> a, b, c;
    const auto idA = connection_.Request("a", "{}", Record(a));
    const auto idB = connection_.Request("b", "[1]", Record(b));
    const auto idC = connection_.Request("c", "", Record(c));
    EXPECT_EQ(sent_.bodies[1], R"({"jsonrpc":"2.0","id":2,"method":"b","params":[1]})");
    EXPECT_EQ(sent_.bodies[2], R"({"jsonrpc":"2.0","id":3,"method":"c","params":null})");
    Receive(Reply(idC, "\"third\""));
    Receive(R"({"jsonrpc":"2.0","id":)" + std::to_string(idA) +
            R"(,"error":{"code":-32602,"message":"bad"}})");
    Receive(Reply(idB, "{\"x\":[true]}"));
    EXPECT_EQ(a, std::vector<std::string>{"error -32602"});
    EXPECT_EQ(b, std::vector<std::string>{R"({"x":[true]})"});
    EXPECT_EQ(c, std::vector<std::string>{"\"third\""});
    EXPECT_EQ(connection_.WaitingCount(), 0u);
    Receive(Reply(idB, "1")); // a second reply to one request is nobody's
    EXPECT_EQ(b.size(), 1u);
    EXPECT_EQ(connection_.Stats().unmatchedReplies, 1u);
}

TEST_F(RpcConnectionTest, ANewerRequestOfAKindCancelsTheOlder) {
    std::vector<std::string> first, second, other;
    const auto old = connection_.Request("textDocument/completion", "{}", Record(first), "completion");
    connection_.Request("textDocument/hover", "{}", Record(other), "hover");
    const auto newer =
        connection_.Request("textDocument/completion", "{}", Record(second), "completion");
    ASSERT_EQ(sent_.bodies.size(), 4u);
    EXPECT_EQ(sent_.bodies[2], R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":)" +
                                   std::to_string(old) + "}}");
    EXPECT_FALSE(connection_.IsWaiting(old));
    Receive(Reply(old, "[]")); // the server answers anyway: dropped
    Receive(Reply(newer, "[1]"));
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"[1]"});
    // Once answered, the kind has nothing waiting: the next one cancels nothing.
    connection_.Request("textDocument/completion", "{}", Record(second), "completion");
    EXPECT_EQ(sent_.bodies.back().find("$/cancelRequest"), std::string::npos);
}

TEST_F(RpcConnectionTest, ServerRequestsAreAnsweredWithTheirOwnIds) {
    std::vector<std::string> notes;
    connection_.SetNotificationHandler([&](std::string_view method, JsonElement params) {
        notes.push_back(std::string(method) + " " + JsonText(params));
    });
    connection_.SetRequestHandler([](std::string_view method, JsonElement) {
        return method == "known" ? std::string("null") : std::string();
    });
    Receive(R"({"jsonrpc":"2.0","method":"note","params":{"a":1}})");
    Receive(R"({"jsonrpc":"2.0","id":"tok-1","method":"known","params":{}})");
    Receive(R"({"jsonrpc":"2.0","id":7,"method":"unknown"})");
    EXPECT_EQ(notes, std::vector<std::string>{R"(note {"a":1})"});
    ASSERT_EQ(sent_.bodies.size(), 2u);
    EXPECT_EQ(sent_.bodies[0], R"({"jsonrpc":"2.0","id":"tok-1","result":null})");
    EXPECT_NE(sent_.bodies[1].find(R"("id":7,"error":{"code":-32601)"), std::string::npos);
}

TEST_F(RpcConnectionTest, MalformedMessagesAreDroppedAndTheRestRead) {
    std::vector<std::string> got;
    const auto id = connection_.Request("a", "{}", Record(got));
    for (std::string bad : {"{\"id\":", "[1,2]", "\"text\"", R"({"id":"x","result":1})",
                            R"({"result":1})", "\xff\xfe", R"({"id":1.5,"result":1})"})
        Receive(bad);
    EXPECT_EQ(connection_.Stats().malformedMessages, 7u);
    Receive(Reply(id, "true"));
    EXPECT_EQ(got, std::vector<std::string>{"true"});
}

TEST_F(RpcConnectionTest, CloseFailsEveryWaitingRequestOnce) {
    std::vector<std::string> a, b;
    connection_.Request("a", "{}", Record(a));
    connection_.Request("b", "{}", [&](const RpcReply& reply) {
        b.push_back("closed " + std::to_string(reply.errorCode));
        // A handler that asks again gets nothing started.
        EXPECT_EQ(connection_.Request("again", "{}", Record(b)), 0);
    });
    connection_.Close();
    connection_.Close();
    EXPECT_EQ(a, std::vector<std::string>{"error -32099"});
    EXPECT_EQ(b, std::vector<std::string>{"closed -32099"});
    EXPECT_FALSE(connection_.Receive(FrameMessage("{}")));
}

TEST_F(RpcConnectionTest, BrokenFramingIsReported) {
    EXPECT_FALSE(connection_.Receive("Content-Length: nope\r\n\r\n"));
}

} // namespace
} // namespace tn
