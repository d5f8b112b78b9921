// The client against a server process that plays a script: framing split at every byte,
// replies out of order, cancellation, a server that dies mid-reply, malformed JSON, a 50 MB
// message, and positions in UTF-8 and UTF-16 with characters of several bytes.
#include "core/lsp/lsp_client.h"

#include "core/lsp/pipe_host.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace tn {
namespace {

const std::string kInitialized = R"(expect initialize
reply-last {"capabilities":{"positionEncoding":"utf-8","completionProvider":{"triggerCharacters":[".",">",":"]}}}
expect initialized
)";

struct Events final : ILspEvents {
    void OnStateChanged(LspState state) override { states.push_back(state); }
    void OnDiagnostics(const std::string& path, const std::vector<Diagnostic>& list) override {
        diagnostics[path] = list;
    }
    void OnProgress(const ProgressReport&) override {}
    void OnDocumentRefused(const std::string&, DocumentRefusal) override {}
    std::vector<LspState> states;
    std::map<std::string, std::vector<Diagnostic>> diagnostics;
};

class ScriptedServerTest : public ::testing::Test {
protected:
    ScriptedServerTest() { host_.Attach(client_); }

    void Start(const std::string& script, const std::string& later = {}) {
        std::vector<std::string> arguments = {TARNEL_FAKE_LSP_SERVER,
                                              dir_.Write("script", script), dir_ / "log"};
        if (!later.empty())
            arguments.push_back(dir_.Write("later", later));
        client_.Start({arguments, {}});
    }
    bool WaitRunning() {
        return host_.RunUntil([&] { return client_.State() == LspState::running; });
    }
    // The log of what the server received: one message per line.
    std::string Log() { return test::ReadFileBytes(dir_ / "log"); }
    bool WaitLogged(const std::string& text) {
        return host_.RunUntil([&] { return Log().find(text) != std::string::npos; });
    }

    test::TempDir dir_;
    test::CPipeHost host_;
    Events events_;
    CLspClient client_{host_, events_};
};

TEST_F(ScriptedServerTest, RepliesWrittenOneByteAtATimeAreRead) {
    Start(R"(expect initialize
send-split {"jsonrpc":"2.0","id":1,"result":{"capabilities":{}}}
expect initialized
send-split {"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":"file:///p/a.c","diagnostics":[{"range":{"start":{"line":0,"character":0},"end":{"line":0,"character":3}},"message":"split"}]}}
)");
    ASSERT_TRUE(WaitRunning());
    ASSERT_TRUE(host_.RunUntil([&] { return events_.diagnostics.count("/p/a.c") == 1; }));
    EXPECT_EQ(events_.diagnostics["/p/a.c"][0].message, "split");
}

TEST_F(ScriptedServerTest, RepliesOutOfOrderAndCancelledRequests) {
    Start(kInitialized + R"(expect textDocument/didOpen
expect textDocument/hover
expect textDocument/completion
expect textDocument/completion
expect $/cancelRequest
reply 4 {"items":[{"label":"new"}]}
reply 2 {"contents":"hover text"}
reply 3 {"items":[{"label":"old"}]}
)");
    ASSERT_TRUE(WaitRunning());
    client_.OpenDocument("/p/a.c", "struct s x;");
    std::string hover, completion;
    int completions = 0;
    ASSERT_TRUE(client_.Hover("/p/a.c", 7, [&](std::optional<HoverText> text) {
        hover = text ? text->text : "failed";
    }));
    ASSERT_TRUE(client_.Complete("/p/a.c", 1, "", [&](std::optional<CompletionList> list) {
        ++completions;
        completion = "superseded " + (list ? list->items[0].label : "failed");
    }));
    ASSERT_TRUE(client_.Complete("/p/a.c", 2, "", [&](std::optional<CompletionList> list) {
        ++completions;
        completion = list ? list->items[0].label : "failed";
    }));
    ASSERT_TRUE(host_.RunUntil([&] { return completions == 1 && !hover.empty(); }));
    EXPECT_EQ(hover, "hover text");
    EXPECT_EQ(completion, "new");
    EXPECT_NE(Log().find(R"("method":"$/cancelRequest","params":{"id":3})"), std::string::npos);
    EXPECT_EQ(client_.WaitingRequests(), 0u);
}

TEST_F(ScriptedServerTest, AServerThatDiesMidReplyIsRestartedWithItsDocuments) {
    Start(kInitialized + R"(expect textDocument/didOpen
expect textDocument/definition
half-reply-last [{"uri":"file:///p/a.h","range":{"start":{"line":0,"character":0},"end":{"line":0,"character":1}}}]
)",
          kInitialized + "expect textDocument/didOpen\n");
    ASSERT_TRUE(WaitRunning());
    client_.OpenDocument("/p/a.c", "int f(void);");
    bool answered = false, failed = false;
    ASSERT_TRUE(client_.Definition("/p/a.c", 4, [&](std::optional<std::vector<Location>> found) {
        answered = true;
        failed = !found;
    }));
    ASSERT_TRUE(host_.RunUntil([&] { return answered; }));
    EXPECT_TRUE(failed);
    ASSERT_TRUE(host_.RunUntil([&] { return client_.Starts() == 2 && client_.State() == LspState::running; }));
    // The restarted server was given the document again.
    ASSERT_TRUE(host_.RunUntil([&] {
        const std::string log = Log();
        const auto first = log.find("didOpen");
        return first != std::string::npos && log.find("didOpen", first + 1) != std::string::npos;
    }));
}

TEST_F(ScriptedServerTest, ThreeCrashesInAMinuteKeepTheServerOff) {
    Start(kInitialized + "die\n");
    ASSERT_TRUE(host_.RunUntil([&] { return client_.State() == LspState::failed; }));
    EXPECT_EQ(client_.Starts(), 3);
}

TEST_F(ScriptedServerTest, MalformedJsonIsDroppedAndTheStreamGoesOn) {
    Start(kInitialized + R"(raw Content-Length: 9\r\n\r\n{"id": 2,
raw Content-Length: 4\r\n\r\n{{{{
send {"jsonrpc":"2.0","method":"textDocument/publishDiagnostics","params":{"uri":"file:///p/b.c","diagnostics":[]}}
)");
    ASSERT_TRUE(WaitRunning());
    ASSERT_TRUE(host_.RunUntil([&] { return events_.diagnostics.count("/p/b.c") == 1; }));
    EXPECT_EQ(client_.MalformedMessages(), 2u);
    EXPECT_EQ(client_.State(), LspState::running);
}

TEST_F(ScriptedServerTest, BrokenFramingEndsTheServerAndItComesBack) {
    Start(kInitialized + "raw Content-Length: banana\\r\\n\\r\\n{}\n", kInitialized);
    ASSERT_TRUE(host_.RunUntil([&] { return client_.Starts() == 2 && client_.State() == LspState::running; }));
}

TEST_F(ScriptedServerTest, AFiftyMegabyteCompletionListIsRead) {
    Start(kInitialized + R"(expect textDocument/didOpen
expect textDocument/completion
big-reply-last 52428800
)");
    ASSERT_TRUE(WaitRunning());
    client_.OpenDocument("/p/a.c", "x");
    std::size_t items = 0;
    ASSERT_TRUE(client_.Complete("/p/a.c", 1, "", [&](std::optional<CompletionList> list) {
        items = list ? list->items.size() : 1;
    }));
    ASSERT_TRUE(host_.RunUntil([&] { return items != 0; }));
    EXPECT_GT(items, 200000u);
}

// Large replies one after another reuse the room of the first; once the server is quiet the
// room goes back, and the replies after that are read as well.
TEST_F(ScriptedServerTest, TheRoomOfLargeRepliesGoesBackWhenTheServerIsQuiet) {
    Start(kInitialized + R"(expect textDocument/didOpen
expect textDocument/completion
big-reply-last 3000000
expect textDocument/completion
big-reply-last 2000000
expect textDocument/completion
big-reply-last 3000000
)");
    ASSERT_TRUE(WaitRunning());
    client_.OpenDocument("/p/a.c", "x");
    std::vector<std::size_t> items;
    auto complete = [&] {
        const std::size_t before = items.size();
        ASSERT_TRUE(client_.Complete("/p/a.c", 1, "", [&](std::optional<CompletionList> list) {
            items.push_back(list ? list->items.size() : 0);
        }));
        ASSERT_TRUE(host_.RunUntil([&] { return items.size() > before; }));
    };
    complete();
    complete();
    EXPECT_EQ(host_.Releases(), 0);
    ASSERT_TRUE(host_.RunUntil([&] { return host_.Releases() == 1; }));
    complete();
    ASSERT_EQ(items.size(), 3u);
    for (std::size_t count : items)
        EXPECT_GT(count, 5000u);
    EXPECT_EQ(client_.MalformedMessages(), 0u);
}

TEST_F(ScriptedServerTest, PositionsCountTheNegotiatedUnits) {
    // e acute, a face (four bytes, two UTF-16 units), then "x".
    const std::string text = "\xC3\xA9\xF0\x9F\x98\x80x";
    for (const bool utf8 : {true, false}) {
        test::TempDir dir;
        std::ofstream(dir / "script") << "expect initialize\nreply-last {\"capabilities\":"
                                      << (utf8 ? R"({"positionEncoding":"utf-8"})" : "{}")
                                      << "}\nexpect textDocument/didOpen\nexpect textDocument/hover\n"
                                      << R"(reply-last {"contents":"h","range":{"start":{"line":0,"character":)"
                                      << (utf8 ? 6 : 3) << R"(},"end":{"line":0,"character":)"
                                      << (utf8 ? 7 : 4) << "}}}\n";
        test::CPipeHost host;
        Events events;
        CLspClient client(host, events);
        host.Attach(client);
        client.Start({{TARNEL_FAKE_LSP_SERVER, dir / "script", dir / "log"}, {}});
        ASSERT_TRUE(host.RunUntil([&] { return client.State() == LspState::running; }));
        client.OpenDocument("/p/a.c", text);
        std::optional<HoverText> hover;
        ASSERT_TRUE(client.Hover("/p/a.c", 6, [&](std::optional<HoverText> got) { hover = got; }));
        ASSERT_TRUE(host.RunUntil([&] { return hover.has_value(); }));
        const std::string log = test::ReadFileBytes(dir / "log");
        EXPECT_NE(log.find(utf8 ? R"("character":6)" : R"("character":3)"), std::string::npos)
            << log;
        // The reply's range comes back to the same bytes: the "x".
        ASSERT_TRUE(hover->hasRange);
        EXPECT_EQ(client.Document("/p/a.c")->OffsetOf(hover->range.start), 6u);
        EXPECT_EQ(client.Document("/p/a.c")->OffsetOf(hover->range.end), 7u);
    }
}

} // namespace
} // namespace tn
