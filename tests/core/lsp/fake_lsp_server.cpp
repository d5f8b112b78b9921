// A language server that plays a script, for the protocol tests. Usage: fake_lsp_server SCRIPT
// LOG [LATER]: every start after the first plays LATER instead, when given. Every message it
// receives is appended to LOG, one line each. Script lines:
//   expect METHOD          read until a message with this method has come
//   reply K JSON           the result JSON for the K-th request received (1-based)
//   reply-last JSON        the result JSON for the latest request
//   error-last CODE        an error reply to the latest request
//   send JSON              a framed message
//   send-split JSON        the same, written one byte at a time
//   raw TEXT               bytes as written, with \r and \n as escapes
//   big-reply-last BYTES   a completion list of at least BYTES for the latest request
//   half-reply-last JSON   the header and half the body of a reply, then the end
//   die                    ends at once with status 3
//   sleep MS
#include "core/lsp/json_reader.h"
#include "core/lsp/message_framing.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace tn;

std::ofstream logFile;
std::vector<std::string> requestIds; // raw JSON of each request id, in arrival order
std::vector<std::string> arrived;    // methods received and not yet expected
CMessageReader reader;
CJsonParser parser;

struct Collector final : IMessageSink {
    void OnMessage(std::string_view body) override {
        logFile << body << "\n" << std::flush;
        JsonElement message, id;
        if (!parser.Parse(body, message))
            return;
        if (GetMember(message, "id", id) && !StringMember(message, "method").empty())
            requestIds.push_back(JsonText(id));
        arrived.emplace_back(StringMember(message, "method"));
    }
    void OnMessageRefused(std::size_t) override {}
};

void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t done = ::write(1, bytes.data(), bytes.size());
        if (done <= 0)
            _exit(4);
        bytes.remove_prefix(static_cast<std::size_t>(done));
    }
}

void Expect(const std::string& method) {
    Collector collector;
    for (;;) {
        for (auto it = arrived.begin(); it != arrived.end(); ++it)
            if (*it == method) {
                arrived.erase(it); // what came before it may still be expected
                return;
            }
        char buffer[65536];
        const ssize_t got = ::read(0, buffer, sizeof buffer);
        if (got <= 0)
            _exit(5); // the client went away
        reader.Feed(std::string_view(buffer, static_cast<std::size_t>(got)), collector);
    }
}

std::string Reply(const std::string& id, const std::string& result) {
    return R"({"jsonrpc":"2.0","id":)" + id + R"(,"result":)" + result + "}";
}

std::string LastId() {
    return requestIds.empty() ? "null" : requestIds.back();
}

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'r' || text[i + 1] == 'n')) {
            out += text[i + 1] == 'r' ? '\r' : '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string BigCompletion(std::size_t bytes) {
    std::string items;
    std::size_t count = 0;
    while (items.size() < bytes) {
        if (count)
            items += ',';
        items += R"({"label":"item)" + std::to_string(count++) + R"(","kind":6,"detail":")" +
                 std::string(200, 'd') + R"("})";
    }
    return R"({"isIncomplete":false,"items":[)" + items + "]}";
}

void Run(const std::string& command, const std::string& argument) {
    if (command == "expect") {
        Expect(argument);
    } else if (command == "reply") {
        const std::size_t space = argument.find(' ');
        const std::size_t index = std::stoul(argument.substr(0, space));
        const std::string id = index >= 1 && index <= requestIds.size() ? requestIds[index - 1]
                                                                       : "null";
        WriteAll(FrameMessage(Reply(id, argument.substr(space + 1))));
    } else if (command == "reply-last") {
        WriteAll(FrameMessage(Reply(LastId(), argument)));
    } else if (command == "error-last") {
        WriteAll(FrameMessage(R"({"jsonrpc":"2.0","id":)" + LastId() + R"(,"error":{"code":)" +
                              argument + R"(,"message":"scripted"}})"));
    } else if (command == "send") {
        WriteAll(FrameMessage(argument));
    } else if (command == "send-split") {
        for (char c : FrameMessage(argument)) {
            WriteAll(std::string_view(&c, 1));
            ::usleep(100);
        }
    } else if (command == "raw") {
        WriteAll(Unescape(argument));
    } else if (command == "big-reply-last") {
        WriteAll(FrameMessage(Reply(LastId(), BigCompletion(std::stoul(argument)))));
    } else if (command == "half-reply-last") {
        const std::string framed = FrameMessage(Reply(LastId(), argument));
        WriteAll(std::string_view(framed).substr(0, framed.size() / 2 + 10));
        _exit(3);
    } else if (command == "die") {
        _exit(3);
    } else if (command == "sleep") {
        ::usleep(static_cast<useconds_t>(std::stoul(argument)) * 1000);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3)
        return 2;
    // The starts are counted in a file beside the log, so that a restarted server knows.
    const std::string counter = std::string(argv[2]) + ".starts";
    int starts = 0;
    std::ifstream(counter) >> starts;
    std::ofstream(counter) << starts + 1;
    std::ifstream script(starts > 0 && argc > 3 ? argv[3] : argv[1]);
    logFile.open(argv[2], std::ios::app);
    std::string line;
    while (std::getline(script, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t space = line.find(' ');
        Run(line.substr(0, space), space == std::string::npos ? "" : line.substr(space + 1));
    }
    // The script is over: wait for the client to go, answering nothing more.
    char buffer[4096];
    while (::read(0, buffer, sizeof buffer) > 0) {
    }
    return 0;
}
