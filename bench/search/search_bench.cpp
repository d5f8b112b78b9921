// The regular-expression engine on a 10 MB text: every match found from the start to the end,
// for literal, set, star, anchored, back-reference and case-folded patterns.
#include "core/search/compiled_regex.h"
#include "core/search/global_search.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// C-like lines with CR LF breaks, from a fixed pseudo-random sequence.
const std::string& Text() {
    static const std::string text = [] {
        std::string out;
        out.reserve(10'500'000);
        std::uint32_t x = 4242;
        char line[160];
        while (out.size() < 10'000'000) {
            x = x * 1103515245u + 12345u;
            unsigned pick = (x >> 16) % 16;
            unsigned n = (x >> 4) % 9973;
            int length;
            if (pick == 0)
                length = std::snprintf(line, sizeof line, "#include <module%u.h>", n % 97);
            else if (pick < 3)
                length =
                    std::snprintf(line, sizeof line, "    QString name%u = label(%u);", n, n % 101);
            else if (pick < 5)
                length =
                    std::snprintf(line, sizeof line, "    QPushWidget* w%u = makeWidget();", n);
            else if (pick == 5)
                length = std::snprintf(line, sizeof line, "    // see %u%u for the details", n % 7,
                                       n % 7);
            else
                length = std::snprintf(line, sizeof line,
                                       "    value_%u = compute(%u, \"text of the line\"); /* %u */",
                                       n, n % 101, x % 100000);
            out.append(line, static_cast<std::size_t>(length));
            out += "\r\n";
        }
        return out;
    }();
    return text;
}

// Searches the whole text for every match, each search starting after the previous match.
void SearchAll(benchmark::State& state, const char* pattern, bool fold) {
    const std::string& text = Text();
    tn::CompiledRegex re;
    re.caseFold = fold;
    if (tn::CompileRegex(pattern, re) != tn::kRegexOk) {
        state.SkipWithError("pattern does not compile");
        return;
    }
    tn::BuildFirstByteMap(re);
    auto size = static_cast<std::int64_t>(text.size());
    std::int64_t matches = 0;
    for (auto _ : state) {
        matches = 0;
        tn::MatchSpans spans;
        for (std::int64_t pos = 0; pos < size;) {
            std::int64_t found = tn::SearchRegex(re, text.data(), size, pos, size - pos, &spans);
            if (found < 0)
                break;
            ++matches;
            pos = spans.end[0] > found ? spans.end[0] : found + 1;
        }
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
}

void Literal(benchmark::State& state) {
    SearchAll(state, "makeWidget", false);
}
void RareLiteral(benchmark::State& state) {
    SearchAll(state, "name4711 ", false);
}
void Set(benchmark::State& state) {
    SearchAll(state, "[0-9][0-9][0-9][0-9][0-9] \\*/", false);
}
void Star(benchmark::State& state) {
    SearchAll(state, "Q[A-Z][a-z]*Widget", false);
}
void AnyStar(benchmark::State& state) {
    SearchAll(state, "label(.*);", false);
}
void Anchored(benchmark::State& state) {
    SearchAll(state, "^#include", false);
}
void BackReference(benchmark::State& state) {
    SearchAll(state, "\\([0-9]\\)\\1 for", false);
}
void CaseFolded(benchmark::State& state) {
    SearchAll(state, "QSTRING NAME", true);
}
void WholeWord(benchmark::State& state) {
    SearchAll(state, "\\<compute\\>", false);
}

// One 10 MB file searched as the global search reads it: CR LF as LF, line by line.
void FileInPieces(benchmark::State& state, const char* pattern) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "tarnel-bench-search.txt").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(Text().data(), static_cast<std::streamsize>(Text().size()));
    }
    tn::CompiledRegex re;
    tn::CompileRegex(pattern, re);
    tn::BuildFirstByteMap(re);
    tn::CSearchFile file;
    std::int64_t lines = 0;
    for (auto _ : state) {
        tn::FileSearchResult result = tn::SearchFile(path, "f", true, re, file);
        lines = result.matchingLines;
        benchmark::DoNotOptimize(result.lines.data());
    }
    std::filesystem::remove(path);
    state.counters["lines"] = static_cast<double>(lines);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Text().size()));
}

void FileLiteral(benchmark::State& state) {
    FileInPieces(state, "makeWidget");
}
void FileAnchored(benchmark::State& state) {
    FileInPieces(state, "^#include");
}
void FileEveryLine(benchmark::State& state) {
    FileInPieces(state, "$");
}

} // namespace

BENCHMARK(FileLiteral)->Unit(benchmark::kMillisecond);
BENCHMARK(FileAnchored)->Unit(benchmark::kMillisecond);
BENCHMARK(FileEveryLine)->Unit(benchmark::kMillisecond);
BENCHMARK(Literal)->Unit(benchmark::kMillisecond);
BENCHMARK(RareLiteral)->Unit(benchmark::kMillisecond);
BENCHMARK(Set)->Unit(benchmark::kMillisecond);
BENCHMARK(Star)->Unit(benchmark::kMillisecond);
BENCHMARK(AnyStar)->Unit(benchmark::kMillisecond);
BENCHMARK(Anchored)->Unit(benchmark::kMillisecond);
BENCHMARK(BackReference)->Unit(benchmark::kMillisecond);
BENCHMARK(CaseFolded)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeWord)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
