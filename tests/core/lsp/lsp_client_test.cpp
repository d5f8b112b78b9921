// The client's life with a server it cannot see: a host that records what is written and lets
// the test answer, and a clock the test moves.
#include "core/lsp/lsp_client.h"
#include "core/lsp/message_framing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tn {
namespace {

class FakeHost final : public ILspHost {
public:
    bool StartServer(const std::vector<std::string>& arguments) override {
        started.push_back(arguments);
        running = canStart;
        return canStart;
    }
    void WriteToServer(std::string_view bytes) override { reader.Feed(bytes, sent); }
    void StopServer() override { stopRequests++; }
    void Schedule(int delayMs, std::function<void()> task) override {
        tasks.push_back({now + delayMs, std::move(task)});
    }
    std::int64_t NowMs() override { return now; }

    // Runs what is due once the clock has moved on by `ms`.
    void Advance(std::int64_t ms) {
        now += ms;
        for (bool ran = true; ran;) {
            ran = false;
            for (std::size_t i = 0; i < tasks.size(); ++i)
                if (tasks[i].first <= now) {
                    auto task = std::move(tasks[i].second);
                    tasks.erase(tasks.begin() + static_cast<std::ptrdiff_t>(i));
                    task();
                    ran = true;
                    break;
                }
        }
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> methods;
        for (const std::string& body : sent.bodies) {
            const auto at = body.find("\"method\":\"");
            methods.push_back(at == std::string::npos
                                  ? "reply"
                                  : body.substr(at + 10, body.find('"', at + 10) - at - 10));
        }
        return methods;
    }

    struct Sent final : IMessageSink {
        std::vector<std::string> bodies;
        void OnMessage(std::string_view body) override { bodies.emplace_back(body); }
        void OnMessageRefused(std::size_t) override {}
    } sent;
    CMessageReader reader;
    std::vector<std::vector<std::string>> started;
    std::vector<std::pair<std::int64_t, std::function<void()>>> tasks;
    std::int64_t now = 1000;
    bool canStart = true;
    bool running = false;
    int stopRequests = 0;
};

struct Events final : ILspEvents {
    void OnStateChanged(LspState state) override { states.push_back(state); }
    void OnDiagnostics(const std::string& path, const std::vector<Diagnostic>& list) override {
        diagnostics.emplace_back(path, list.size());
    }
    void OnProgress(const ProgressReport& report) override { progress.push_back(report.message); }
    void OnDocumentRefused(const std::string& path, DocumentRefusal reason) override {
        refused.emplace_back(path, reason);
    }
    std::vector<LspState> states;
    std::vector<std::pair<std::string, std::size_t>> diagnostics;
    std::vector<std::string> progress;
    std::vector<std::pair<std::string, DocumentRefusal>> refused;
};

class LspClientTest : public ::testing::Test {
protected:
    void StartAndInitialize(const std::string& capabilities = R"({"positionEncoding":"utf-8"})") {
        client_.Start({{"clangd", "--log=error"}, {}});
        Answer(1, R"({"capabilities":)" + capabilities + "}");
    }
    void Answer(int id, const std::string& result) {
        Server(R"({"jsonrpc":"2.0","id":)" + std::to_string(id) + R"(,"result":)" + result + "}");
    }
    void Server(const std::string& body) { client_.OnServerOutput(FrameMessage(body)); }
    std::string LastSent() const { return host_.sent.bodies.back(); }

    FakeHost host_;
    Events events_;
    CLspClient client_{host_, events_};
};

TEST_F(LspClientTest, InitializeThenOpenTheDocumentsInTheNegotiatedEncoding) {
    client_.OpenDocument("/p/a.c", "\xC3\xA9x");
    EXPECT_TRUE(host_.sent.bodies.empty()); // nothing before the server runs
    StartAndInitialize();
    EXPECT_EQ(host_.started[0], (std::vector<std::string>{"clangd", "--log=error"}));
    EXPECT_EQ(host_.Methods(), (std::vector<std::string>{"initialize", "initialized",
                                                         "textDocument/didOpen"}));
    EXPECT_NE(host_.sent.bodies[0].find(R"("positionEncodings":["utf-8","utf-16"])"),
              std::string::npos);
    EXPECT_EQ(client_.State(), LspState::running);
    EXPECT_EQ(client_.Encoding(), PositionEncoding::utf8);
    ASSERT_TRUE(client_.Hover("/p/a.c", 2, [](std::optional<HoverText>) {}));
    EXPECT_NE(LastSent().find(R"("position":{"line":0,"character":2})"), std::string::npos);
}

TEST_F(LspClientTest, WithoutUtf8ThePositionsCountUtf16Units) {
    StartAndInitialize("{}");
    client_.OpenDocument("/p/a.c", "\xF0\x9F\x98\x80x");
    ASSERT_TRUE(client_.Hover("/p/a.c", 5, [](std::optional<HoverText>) {}));
    EXPECT_NE(LastSent().find(R"("character":3)"), std::string::npos) << LastSent();
}

TEST_F(LspClientTest, EditsGoTogetherAndBeforeARequest) {
    StartAndInitialize();
    client_.OpenDocument("/p/a.c", "int x;");
    client_.EditDocument("/p/a.c", 6, 0, "\n");
    client_.EditDocument("/p/a.c", 7, 0, "y");
    ASSERT_TRUE(client_.Complete("/p/a.c", 8, ".", [](std::optional<CompletionList>) {}));
    const auto methods = host_.Methods();
    ASSERT_GE(methods.size(), 2u);
    EXPECT_EQ(methods[methods.size() - 2], "textDocument/didChange");
    EXPECT_EQ(methods.back(), "textDocument/completion");
    EXPECT_NE(host_.sent.bodies[methods.size() - 2].find(R"("version":2)"), std::string::npos);
    // Later edits wait for the loop to be idle, then go as one notification.
    const std::size_t before = host_.sent.bodies.size();
    client_.EditDocument("/p/a.c", 8, 0, "z");
    client_.EditDocument("/p/a.c", 9, 0, "w");
    EXPECT_EQ(host_.sent.bodies.size(), before);
    host_.Advance(0);
    ASSERT_EQ(host_.sent.bodies.size(), before + 1);
    EXPECT_NE(LastSent().find(R"("text":"z"},{"range")"), std::string::npos) << LastSent();
}

TEST_F(LspClientTest, InvalidUtf8DocumentIsWithdrawnOnceAndSentAgainWhenMended) {
    StartAndInitialize();
    client_.OpenDocument("/p/a.c", "ok");
    client_.EditDocument("/p/a.c", 2, 0, "\xE9");
    client_.EditDocument("/p/a.c", 3, 0, "z");
    host_.Advance(0);
    EXPECT_EQ(host_.Methods().back(), "textDocument/didClose");
    ASSERT_EQ(events_.refused.size(), 1u);
    EXPECT_EQ(events_.refused[0].second, DocumentRefusal::invalidUtf8);
    EXPECT_FALSE(client_.Complete("/p/a.c", 1, "", [](std::optional<CompletionList>) {}));
    client_.EditDocument("/p/a.c", 2, 1, "");
    host_.Advance(0);
    EXPECT_EQ(host_.Methods().back(), "textDocument/didOpen");
    EXPECT_NE(LastSent().find(R"("text":"okz")"), std::string::npos);
    EXPECT_EQ(events_.refused.size(), 1u);
}

TEST_F(LspClientTest, CrashesRestartWithTheDocumentsUntilThreeInAMinute) {
    StartAndInitialize();
    client_.OpenDocument("/p/a.c", "int a;");
    bool failed = false;
    client_.Definition("/p/a.c", 4, [&](std::optional<std::vector<Location>> result) {
        failed = !result;
    });
    client_.OnServerEnded();
    EXPECT_TRUE(failed); // the waiting request hears of the end
    EXPECT_EQ(client_.State(), LspState::restarting);
    host_.Advance(CRestartPolicy::kRestartDelayMs);
    EXPECT_EQ(host_.started.size(), 2u);
    host_.sent.bodies.clear();
    Answer(1, R"({"capabilities":{}})");
    EXPECT_EQ(host_.Methods(), (std::vector<std::string>{"initialized", "textDocument/didOpen"}));
    EXPECT_NE(LastSent().find(R"("text":"int a;")"), std::string::npos);

    client_.OnServerEnded();
    host_.Advance(30'000);
    EXPECT_EQ(host_.started.size(), 3u);
    client_.OnServerEnded(); // the third within a minute
    EXPECT_EQ(client_.State(), LspState::failed);
    host_.Advance(60'000);
    EXPECT_EQ(host_.started.size(), 3u);
}

TEST_F(LspClientTest, CrashesFarApartAlwaysRestart) {
    StartAndInitialize();
    for (int crash = 0; crash < 5; ++crash) {
        client_.OnServerEnded();
        host_.Advance(40'000);
    }
    EXPECT_EQ(host_.started.size(), 6u);
    EXPECT_EQ(client_.State(), LspState::starting);
}

TEST_F(LspClientTest, AMissingProgramIsToldOnceAndNotRetried) {
    host_.canStart = false;
    client_.Start({{"no-such-clangd"}, {}});
    EXPECT_EQ(events_.states, std::vector<LspState>{LspState::missing});
    host_.Advance(10'000);
    EXPECT_EQ(host_.started.size(), 1u);
    EXPECT_FALSE(client_.Complete("/p/a.c", 0, "", [](std::optional<CompletionList>) {}));
}

TEST_F(LspClientTest, StopShutsDownAndEndsOff) {
    StartAndInitialize();
    client_.Stop();
    EXPECT_EQ(host_.Methods().back(), "shutdown");
    Answer(2, "null");
    EXPECT_EQ(host_.Methods().back(), "exit");
    client_.OnServerEnded();
    EXPECT_EQ(client_.State(), LspState::off);
    host_.Advance(5000);
    EXPECT_EQ(host_.started.size(), 1u); // no restart after a stop
}

TEST_F(LspClientTest, FilesChangedOnDiskAreToldAndTheDocumentsSentAnew) {
    StartAndInitialize();
    client_.OpenDocument("/p/a.c", "int a;");
    host_.sent.bodies.clear();
    client_.FilesChanged({"/p/a.h"});
    EXPECT_EQ(host_.Methods(), (std::vector<std::string>{"workspace/didChangeWatchedFiles",
                                                         "textDocument/didClose",
                                                         "textDocument/didOpen"}));
    EXPECT_NE(host_.sent.bodies[0].find(R"({"uri":"file:///p/a.h","type":2})"), std::string::npos);
}

TEST_F(LspClientTest, NotificationsAndServerRequests) {
    StartAndInitialize();
    Server(R"({"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":"file:///p/a.c","diagnostics":[{"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}},"message":"m"}]}})");
    Server(R"({"jsonrpc":"2.0","method":"$/progress","params":{"token":"t","value":{"kind":"begin","title":"indexing","message":"1/4"}}})");
    Server(R"({"jsonrpc":"2.0","id":5,"method":"workspace/configuration","params":{"items":[{},{}]}})");
    EXPECT_EQ(events_.diagnostics,
              (std::vector<std::pair<std::string, std::size_t>>{{"/p/a.c", 1}}));
    EXPECT_EQ(events_.progress, std::vector<std::string>{"1/4"});
    EXPECT_EQ(LastSent(), R"({"jsonrpc":"2.0","id":5,"result":[null,null]})");
}

} // namespace
} // namespace tn
