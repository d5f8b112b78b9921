// The comparison pass over two generated texts, the formatting of dump lines and the
// extraction of strings from generated binary bytes.
#include "core/compare/file_compare.h"
#include "core/platform/user_interface.h"
#include "core/tools/extract_strings.h"
#include "core/viewer/hex_dump.h"

#include "common/quiet_ui.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

namespace {

class NullLog final : public tn::ILogSink {
public:
    void AppendLine(std::string_view line) override { bytes += line.size(); }
    std::size_t bytes = 0;
};

// `lines` lines of varied text; with `changeEvery` set, every so many lines on average one is
// changed, at scattered places.
std::string MakeText(int lines, int changeEvery, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::mt19937 changes(seed + 1);
    std::string text;
    for (int i = 0; i < lines; ++i) {
        std::uint32_t word = random();
        bool changed = changeEvery > 0 && changes() % static_cast<unsigned>(changeEvery) == 0;
        text += changed ? "changed line " : "line ";
        text += std::to_string(i) + " of the text, value " + std::to_string(word % 100000) + "\n";
    }
    return text;
}

void RunComparison(benchmark::State& state, const std::string& first, const std::string& second) {
    for (auto _ : state) {
        NullLog log;
        tn::CNoYield yield;
        tn::CMemorySource a(first), b(second);
        tn::CFileCompare(log, yield).Run(a, b);
        benchmark::DoNotOptimize(log.bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(first.size() + second.size()));
}

void CompareChangedFiles(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    RunComparison(state, MakeText(lines, 0, 1), MakeText(lines, 100, 1));
}
BENCHMARK(CompareChangedFiles)->Arg(100000)->Unit(benchmark::kMillisecond);

void CompareDifferentFiles(benchmark::State& state) {
    // Nothing in common: every line stays unsettled until the memory limit flushes it.
    const int lines = static_cast<int>(state.range(0));
    RunComparison(state, MakeText(lines, 0, 1), MakeText(lines, 0, 2));
}
BENCHMARK(CompareDifferentFiles)->Arg(100000)->Unit(benchmark::kMillisecond);

void FormatDumpLines(benchmark::State& state) {
    unsigned char bytes[16];
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<unsigned char>(i * 37);
    char line[tn::kDumpLineCapacity];
    std::int64_t record = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tn::FormatDumpLine(line, record++, bytes, 16));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 16);
}
BENCHMARK(FormatDumpLines);

void ExtractDefaultPattern(benchmark::State& state) {
    // Like object code: mostly zeros and small values, with printable runs of varied length.
    std::mt19937 random(3);
    std::string bytes;
    while (bytes.size() < 8u << 20) {
        std::uint32_t kind = random() % 4;
        std::size_t length = 1 + random() % 24;
        for (std::size_t i = 0; i < length; ++i)
            bytes += kind == 0 ? static_cast<char>(' ' + random() % 95)
                               : static_cast<char>(kind == 1 ? 0 : random() % 256);
    }
    tn::CompiledRegex pattern;
    tn::CompileExtractPattern(tn::kDefaultExtractPattern, pattern);
    tn::bench::QuietUi quiet;
    for (auto _ : state) {
        NullLog log;
        tn::CNoYield yield;
        tn::CMemorySource source(bytes);
        tn::ExtractFromFile("bench.bin", source, pattern, log, yield, quiet.ui);
        benchmark::DoNotOptimize(log.bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(ExtractDefaultPattern)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
