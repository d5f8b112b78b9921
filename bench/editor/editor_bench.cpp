// Benchmarks of the editor: text file load and save, Shift Right and Upper Case on a large
// buffer, and a keystroke's replacement in it.
#include "core/editor/edit_commands.h"
#include "core/editor/memory_text_buffer.h"
#include "core/editor/text_file.h"

#include "common/quiet_ui.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace tn {
namespace {

class NoClipboard final : public IClipboard {
public:
    bool GetText(std::string&) override { return false; }
    bool SetText(const std::string&) override { return true; }
};
class QuietOwner final : public IEditOwner {
public:
    void Alert(unsigned) override {}
    void PostCaretMoved() override {}
    unsigned GetFlags() const override { return 0; }
    bool IsMinimized() const override { return false; }
    void SetWaitCursor(bool) override {}
};

struct Quiet : bench::QuietUi {
    NoClipboard clipboard;
};

class Document final : public ITextDocument {
public:
    Document(std::string name, std::string text, FileFormat format)
        : name_(std::move(name)), buffer_(std::move(text)), format_(format) {}
    ITextBuffer& GetTextBuffer() override { return buffer_; }
    std::string GetDocumentName() const override { return name_; }
    FileFormat GetFileFormat() const override { return format_; }
    bool IsModified() const override { return modified_; }
    void ClearModified() override { modified_ = false; }

private:
    std::string name_;
    CMemoryTextBuffer buffer_;
    FileFormat format_;
    bool modified_ = true;
};

class NoRecentFiles final : public IRecentFiles {
public:
    void AddRecentFile(const std::string&) override {}
};

// 1,000,000 lines of some 40 bytes, CR LF terminated, lower case with a few indented.
std::string MillionLines() {
    std::string text;
    text.reserve(48'000'000);
    char line[96];
    for (int n = 0; n < 1'000'000; ++n) {
        int length = std::snprintf(line, sizeof line, "%sint value_%d = compute(%d); // note\r\n",
                                   n % 4 == 0 ? "    " : (n % 4 == 1 ? "\t" : ""), n, n % 977);
        text.append(line, static_cast<std::size_t>(length));
    }
    return text;
}

const std::string& LargeText() {
    static const std::string text = MillionLines();
    return text;
}

void RunOnWholeText(benchmark::State& state, void (*command)(const EditContext&)) {
    Quiet quiet;
    QuietOwner owner;
    CMemoryTextBuffer buffer;
    CTnEdit edit(buffer, owner);
    EditContext context{edit, quiet.ui, quiet.clipboard, EditSettings{}};
    for (auto _ : state) {
        state.PauseTiming();
        buffer.SetText(LargeText());
        buffer.SetSel(0, kNoPos);
        state.ResumeTiming();
        command(context);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LargeText().size()));
}

void BM_ShiftRightMillionLines(benchmark::State& state) {
    RunOnWholeText(state, ShiftRight);
}
void BM_UpperCaseMillionLines(benchmark::State& state) {
    RunOnWholeText(state, UpperCase);
}
BENCHMARK(BM_ShiftRightMillionLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpperCaseMillionLines)->Unit(benchmark::kMillisecond);

// One typed character at the start of the large buffer: every later line start moves.
void BM_KeystrokeAtStartOfMillionLines(benchmark::State& state) {
    CMemoryTextBuffer buffer(LargeText());
    for (auto _ : state) {
        buffer.SetSel(0, 0);
        buffer.ReplaceSel("x");
    }
}
BENCHMARK(BM_KeystrokeAtStartOfMillionLines)->Unit(benchmark::kMicrosecond);

double Seconds(std::chrono::steady_clock::duration elapsed) {
    return std::chrono::duration<double>(elapsed).count();
}

void Report(const char* what, std::uintmax_t bytes, double seconds) {
    std::printf("%s %.4f s %.1f MB/s\n", what, seconds, static_cast<double>(bytes) / 1e6 / seconds);
}

// --load FILE, or --save FILE OUT (after a load of its own); rates count the file's bytes.
int TimeTextFile(int argc, char** argv) {
    Quiet quiet;
    std::string text;
    FileFormat format;
    auto start = std::chrono::steady_clock::now();
    if (!LoadTextFile(quiet.ui, argv[2], kNoLoadLimit, text, format))
        return 1;
    Report("load", std::filesystem::file_size(argv[2]),
           Seconds(std::chrono::steady_clock::now() - start));
    if (std::strcmp(argv[1], "--save") != 0 || argc < 4)
        return 0;
    Document document(argv[3], std::move(text), format);
    NoRecentFiles recent;
    start = std::chrono::steady_clock::now();
    if (!WriteTextFile(quiet.ui, document, false, recent))
        return 1;
    Report("save", std::filesystem::file_size(argv[3]),
           Seconds(std::chrono::steady_clock::now() - start));
    return 0;
}

} // namespace
} // namespace tn

int main(int argc, char** argv) {
    if (argc >= 3 && (std::strcmp(argv[1], "--load") == 0 || std::strcmp(argv[1], "--save") == 0))
        return tn::TimeTextFile(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
