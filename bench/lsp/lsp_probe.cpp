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
#include <ctime>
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

std::int64_t CpuMicros() {
    timespec cpu{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
    return static_cast<std::int64_t>(cpu.tv_sec) * 1000000 + cpu.tv_nsec / 1000;
}

// One request: clangd's time, the client's wall time, and of that the processor time the
// client's thread really spent (the rest is the thread waiting for a processor), and how many
// other messages were read in between (diagnostics that came with the reply).
struct Sample {
    double clangdMs;
    double clientMs;
    double clientCpuMs;
    double otherMessages;
    double beforeMs; // of the client's time, building and writing the request
};

double Percentile(const std::vector<Sample>& samples, double Sample::*member, double p) {
    std::vector<double> values;
    for (const Sample& s : samples)
        values.push_back(s.*member);
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(p * values.size()))];
}

void Report(const char* name, const std::vector<Sample>& samples, std::size_t items) {
    std::printf("%-28s items %6zu  clangd p50 %8.2f ms p95 %8.2f ms   client adds p50 %6.3f ms "
                "p95 %6.3f ms (processor p50 %6.3f p95 %6.3f ms), other messages p95 %.0f\n",
                name, items, Percentile(samples, &Sample::clangdMs, 0.5),
                Percentile(samples, &Sample::clangdMs, 0.95), Percentile(samples, &Sample::clientMs, 0.5),
                Percentile(samples, &Sample::clientMs, 0.95), Percentile(samples, &Sample::clientCpuMs, 0.5),
                Percentile(samples, &Sample::clientCpuMs, 0.95),
                Percentile(samples, &Sample::otherMessages, 0.95));
    // The rounds where the client took longest, with what was in them.
    std::vector<Sample> sorted = samples;
    std::sort(sorted.begin(), sorted.end(),
              [](const Sample& a, const Sample& b) { return a.clientMs > b.clientMs; });
    for (std::size_t i = 0; i < std::min<std::size_t>(3, sorted.size()); ++i)
        std::printf("    slowest %zu: client %.3f ms (request %.3f ms), processor %.3f ms, clangd %.1f ms, "
                    "other messages %.0f\n",
                    i + 1, sorted[i].clientMs, sorted[i].beforeMs, sorted[i].clientCpuMs,
                    sorted[i].clangdMs, sorted[i].otherMessages);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: lsp_probe CLANGD BUILD_FOLDER SOURCE_ROOT [ROUNDS]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as it comes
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
    const long rssRunning = RssKb();
    const std::string path = root + "/src/core/lsp/lsp_client_requests.cpp";
    std::string text = ReadFile(path);
    client.OpenDocument(path, text);
    // The rest of the client's sources open as well, for the memory figure.
    for (const char* other : {"lsp_client.cpp", "rpc_connection.cpp", "lsp_document.cpp",
                              "lsp_model_parse.cpp", "compile_database.cpp", "text_positions.cpp"})
        client.OpenDocument(root + "/src/core/lsp/" + other, ReadFile(root + "/src/core/lsp/" + other));
    if (!host.RunUntil([&] { return !events.published.empty(); }, 120000))
        return 1;
    const long rssOpen = RssKb();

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
        bool memberList;
    } cases[] = {{"completion (member list)", memberAt, false, true},
                 {"completion (all of std::)", everythingAt, false, false},
                 {"go to definition", definitionAt, true, false}};
    for (const Case& test : cases) {
        std::vector<Sample> samples;
        // Until clangd has parsed the edited file it answers a completion with every global
        // symbol it knows (its fallback), whatever the place: those replies are kept apart.
        std::vector<Sample> fallback;
        std::size_t items = 0, fallbackItems = 0;
        for (int round = 0; round < rounds + 2; ++round) {
            bool done = false;
            std::int64_t finished = 0, finishedCpu = 0;
            const std::size_t messagesBefore = events.published.size();
            const std::int64_t start = NowMicros();
            const std::int64_t startCpu = CpuMicros();
            if (test.definition) {
                client.Definition(path, test.offset, [&](std::optional<std::vector<Location>> found) {
                    items = found ? found->size() : 0;
                    finished = NowMicros();
                    finishedCpu = CpuMicros();
                    done = true;
                });
            } else {
                client.Complete(path, test.offset, "", [&](std::optional<CompletionList> list) {
                    items = list ? list->items.size() : 0;
                    finished = NowMicros();
                    finishedCpu = CpuMicros();
                    done = true;
                });
            }
            const std::int64_t sent = NowMicros();
            const std::int64_t sentCpu = CpuMicros();
            if (!host.RunUntil([&] { return done; }, 120000))
                return 1;
            const std::int64_t arrived = host.LastReadMicros();
            const std::int64_t arrivedCpu = host.LastReadCpuMicros();
            const Sample sample{(arrived - sent) / 1000.0,
                                ((sent - start) + (finished - arrived)) / 1000.0,
                                ((sentCpu - startCpu) + (finishedCpu - arrivedCpu)) / 1000.0,
                                static_cast<double>(events.published.size() - messagesBefore),
                                (sent - start) / 1000.0};
            if (test.memberList && items > 1000) {
                fallback.push_back(sample);
                fallbackItems = items;
                --round; // a member list is still to be measured
            } else if (round >= 2) { // the first rounds warm clangd's caches
                samples.push_back(sample);
            }
        }
        Report(test.name, samples, items);
        if (!fallback.empty())
            Report("  before the parse (fallback)", fallback, fallbackItems);
    }
    const long rssEnd = RssKb();
    // The client gives back the room of large replies once the server has been quiet a second.
    const int releases = host.Releases();
    host.RunUntil([&] { return host.Releases() > releases; }, 3000);
    const long rssQuiet = RssKb();
    std::printf("client memory: %ld KB more than before once running, %ld KB with 7 documents open, "
                "%ld KB after the replies were read, %ld KB once the server was quiet\n",
                rssRunning - rssBefore, rssOpen - rssBefore, rssEnd - rssBefore, rssQuiet - rssBefore);
    client.Stop();
    host.RunUntil([&] { return client.State() == LspState::off; }, 5000);
    return 0;
}
