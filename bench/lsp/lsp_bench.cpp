// The client's own work on large inputs: a completion reply of thousands of items read with
// simdjson (and, for the choice of library, with nlohmann-json), framing and dispatch, and the
// change a keystroke in a large document makes.
#include "core/lsp/lsp_document.h"
#include "core/lsp/lsp_model_parse.h"
#include "core/lsp/rpc_connection.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using namespace tn;

// A reply like clangd's for a completion at the start of a word in a large C++ file: items
// with labels, details, sort texts, text edits and an include edit on some.
std::string CompletionReply(int items) {
    std::string text = R"({"jsonrpc":"2.0","id":7,"result":{"isIncomplete":true,"items":[)";
    for (int i = 0; i < items; ++i) {
        if (i)
            text += ',';
        const std::string name = "symbol_name_" + std::to_string(i);
        text += R"({"label":" )" + name + R"((int value, const char *text) const","kind":3,)"
                R"("detail":"std::vector<std::string>","sortText":"3f7a)" + std::to_string(i) +
                R"(","filterText":")" + name + R"(","insertTextFormat":1,"textEdit":{"range":)"
                R"({"start":{"line":120,"character":8},"end":{"line":120,"character":11}},)"
                R"("newText":")" + name + R"("},"score":0.51)";
        if (i % 4 == 0)
            text += R"(,"additionalTextEdits":[{"range":{"start":{"line":3,"character":0},)"
                    R"("end":{"line":3,"character":0}},"newText":"#include <header.h>\n"}])";
        text += '}';
    }
    return text + "]}}";
}

void ParseWithSimdjson(benchmark::State& state) {
    const std::string reply = CompletionReply(static_cast<int>(state.range(0)));
    CJsonParser parser;
    for (auto _ : state) {
        JsonElement root, result;
        parser.Parse(reply, root);
        GetMember(root, "result", result);
        CompletionList list = ReadCompletion(result);
        benchmark::DoNotOptimize(list.items.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
    state.counters["reply_bytes"] = static_cast<double>(reply.size());
}

void ParseWithNlohmann(benchmark::State& state) {
    const std::string reply = CompletionReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json root = nlohmann::json::parse(reply, nullptr, false);
        std::size_t labels = 0;
        for (const auto& item : root["result"]["items"])
            labels += item["label"].get_ref<const std::string&>().size();
        benchmark::DoNotOptimize(labels);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reply.size()));
}

// Framing, matching and reading together, the reply arriving in pieces of 64 KB.
void ReceiveCompletion(benchmark::State& state) {
    const std::string framed = FrameMessage(CompletionReply(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        CRpcConnection connection([](std::string_view) {});
        std::size_t items = 0;
        for (int i = 0; i < 6; ++i) // ids 1 to 7: the reply answers the last
            connection.Request("x", "{}", {});
        connection.Request("textDocument/completion", "{}", [&](const RpcReply& reply) {
            items = ReadCompletion(reply.result).items.size();
        });
        for (std::size_t at = 0; at < framed.size(); at += 65536)
            connection.Receive(std::string_view(framed).substr(at, 65536));
        benchmark::DoNotOptimize(items);
    }
}

// One typed character in the middle of a document of `range(0)` lines, and its didChange.
void KeystrokeChange(benchmark::State& state) {
    std::string text;
    for (int line = 0; line < state.range(0); ++line)
        text += "    value = compute(value, " + std::to_string(line) + ");\r\n";
    CLspDocument document("/p/big.cpp", "cpp", text, PositionEncoding::utf16);
    document.OpenParams();
    const std::size_t middle = text.size() / 2;
    for (auto _ : state) {
        document.Edit(middle, 0, "x");
        benchmark::DoNotOptimize(document.TakeChangeParams());
        document.Edit(middle, 1, "");
        benchmark::DoNotOptimize(document.TakeChangeParams());
    }
    state.SetItemsProcessed(state.iterations() * 2);
}

BENCHMARK(ParseWithSimdjson)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseWithNlohmann)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ReceiveCompletion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(KeystrokeChange)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
