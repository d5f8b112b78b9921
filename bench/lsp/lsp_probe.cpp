// The client against clangd on Tarnel's own sources: for completion (a member list, and the
// largest list: everything in std::) and Go to Definition, the time clangd takes (from the
// request written to its reply read) beside the time the client adds (building and writing
// the request, then reading the reply and making its records). Also the memory the client
// holds with the sources open. Usage: lsp_probe CLANGD BUILD_FOLDER SOURCE_ROOT [ROUNDS]
#include "core/lsp/lsp_client.h"
#include "core/lsp/pipe_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace tn;

std::int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

long RssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Quiet final : ILspEvents {
    void OnStateChanged(LspState) override {}
    void OnDiagnostics(const std::string& path, const std::vector<Diagnostic>&) override {
        published.push_back(path);
    }
    void OnProgress(const ProgressReport&) override {}
    void OnDocumentRefused(const std::string&, DocumentRefusal) override {}
    std::vector<std::string> published;
};

struct Sample {
    double clangdMs;
    double clientMs;
};

void Report(const char* name, std::vector<Sample> samples, std::size_t items) {
    auto percentile = [&](auto member, double p) {
        std::vector<double> values;
        for (const Sample& s : samples)
            values.push_back(s.*member);
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
    };
    std::printf("%-28s items %6zu  clangd p50 %8.2f ms p95 %8.2f ms   client adds p50 %6.3f ms p95 %6.3f ms\n",
                name, items, percentile(&Sample::clangdMs, 0.5), percentile(&Sample::clangdMs, 0.95),
                percentile(&Sample::clientMs, 0.5), percentile(&Sample::clientMs, 0.95));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: lsp_probe CLANGD BUILD_FOLDER SOURCE_ROOT [ROUNDS]\n");
        return 2;
    }
    const std::string root = argv[3];
    const int rounds = argc > 4 ? std::stoi(argv[4]) : 30;
    test::CPipeHost host;
    Quiet events;
    CLspClient client(host, events);
    host.Attach(client);
    const long rssBefore = RssKb();
    client.Start({{argv[1], "--log=error", "--limit-results=0", "--background-index=false",
                   std::string("--compile-commands-dir=") + argv[2]},
                  {0, root, {}}});
    if (!host.RunUntil([&] { return client.State() == LspState::running; }))
        return 1;
    const std::string path = root + "/src/core/lsp/lsp_client_requests.cpp";
    std::string text = ReadFile(path);
    client.OpenDocument(path, text);
    // The rest of the client's sources open as well, for the memory figure.
    for (const char* other : {"lsp_client.cpp", "rpc_connection.cpp", "lsp_document.cpp",
                              "lsp_model_parse.cpp", "compile_database.cpp", "text_positions.cpp"})
        client.OpenDocument(root + "/src/core/lsp/" + other, ReadFile(root + "/src/core/lsp/" + other));
    if (!host.RunUntil([&] { return !events.published.empty(); }, 120000))
        return 1;

    // A member list: after "connection_->" in a function body; the largest: after "std::".
    const std::size_t body = text.find("    Entry* entry = ReadyDocument(path);");
    const std::string member = "    connection_->\n";
    client.EditDocument(path, body, 0, member);
    const std::size_t memberAt = body + member.size() - 1;
    const std::string everything = "    std::\n";
    client.EditDocument(path, memberAt + 1, 0, everything);
    const std::size_t everythingAt = memberAt + 1 + everything.size() - 1;
    const std::string& now = client.Document(path)->Text();
    const std::size_t definitionAt = now.find("ReadCompletion(result)") + 3;

    struct Case {
        const char* name;
        std::size_t offset;
        bool definition;
    } cases[] = {{"completion (member list)", memberAt, false},
                 {"completion (all of std::)", everythingAt, false},
                 {"go to definition", definitionAt, true}};
    for (const Case& test : cases) {
        std::vector<Sample> samples;
        std::size_t items = 0;
        for (int round = 0; round < rounds + 2; ++round) {
            bool done = false;
            std::int64_t finished = 0;
            const std::int64_t start = NowMicros();
            std::int64_t sent = 0;
            if (test.definition) {
                client.Definition(path, test.offset, [&](std::optional<std::vector<Location>> found) {
                    items = found ? found->size() : 0;
                    finished = NowMicros();
                    done = true;
                });
            } else {
                client.Complete(path, test.offset, "", [&](std::optional<CompletionList> list) {
                    items = list ? list->items.size() : 0;
                    finished = NowMicros();
                    done = true;
                });
            }
            sent = NowMicros();
            if (!host.RunUntil([&] { return done; }, 120000))
                return 1;
            const std::int64_t arrived = host.LastReadMicros();
            if (round >= 2) // the first rounds warm clangd's caches
                samples.push_back({(arrived - sent) / 1000.0,
                                   ((sent - start) + (finished - arrived)) / 1000.0});
        }
        Report(test.name, samples, items);
    }
    std::printf("client memory with 7 documents open and the replies read: %ld KB more than before\n",
                RssKb() - rssBefore);
    client.Stop();
    host.RunUntil([&] { return client.State() == LspState::off; }, 5000);
    return 0;
}
