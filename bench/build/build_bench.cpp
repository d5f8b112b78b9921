// The build output parser on 100,000 lines of GCC output as a recursive make -j8 prints it:
// colours, Entering and Leaving lines interleaved, include chains, notes, warnings and errors
// in twenty folders of real files, every position resolved.
#include "core/build/build_output_parser.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 25;
constexpr std::size_t kLines = 100000;

struct Tree {
    Tree() {
        root = fs::temp_directory_path() / ("tarnel-bench-build-" + std::to_string(getpid()));
        for (int f = 0; f < kFolders; ++f) {
            fs::create_directories(root / ("dir" + std::to_string(f)));
            for (int n = 0; n < kFilesPerFolder; ++n)
                std::ofstream(root / ("dir" + std::to_string(f)) / ("file" + std::to_string(n) + ".c"));
        }
        fs::create_directories(root / "include");
        std::ofstream(root / "include/common.h");
    }
    ~Tree() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
};

std::vector<std::string> Output(const fs::path& root) {
    std::vector<std::string> lines;
    lines.reserve(kLines);
    int folder = 0;
    while (lines.size() < kLines) {
        const std::string dir = (root / ("dir" + std::to_string(folder % kFolders))).string();
        lines.push_back("make[2]: Entering directory '" + dir + "'");
        for (int n = 0; n < kFilesPerFolder && lines.size() < kLines; ++n) {
            const std::string file = "file" + std::to_string(n) + ".c";
            lines.push_back("In file included from " + file + ":1:");
            lines.push_back("../include/common.h:" + std::to_string(n + 3) +
                            ":5: \x1b[01;35m\x1b[Kwarning: \x1b[m\x1b[Kunused variable 'x'");
            lines.push_back("\x1b[01m\x1b[K" + file + ":" + std::to_string(n + 10) +
                            ":12:\x1b[m\x1b[K \x1b[01;31m\x1b[Kerror: \x1b[m\x1b[Kexpected ';'");
            lines.push_back("   " + std::to_string(n + 10) + " |     int y = 2");
            lines.push_back("      |            ^");
            lines.push_back(file + ":" + std::to_string(n + 4) + ":1: note: declared here");
        }
        // Under -j the next folder is entered before this one is left.
        lines.push_back("make[2]: Leaving directory '" + dir + "'");
        ++folder;
    }
    lines.resize(kLines);
    return lines;
}

void BM_ParseHundredThousandLines(benchmark::State& state) {
    Tree tree;
    const std::vector<std::string> lines = Output(tree.root);
    std::size_t messages = 0;
    for (auto _ : state) {
        tn::CBuildMessages index;
        tn::CBuildOutputParser parser(index);
        parser.StartCommand(tree.root.string());
        std::size_t n = 0;
        for (const std::string& line : lines)
            benchmark::DoNotOptimize(parser.AddLine(line, n++));
        messages = index.All().size();
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["positions"] = static_cast<double>(messages);
}
BENCHMARK(BM_ParseHundredThousandLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
