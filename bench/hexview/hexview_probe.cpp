// Times the hexadecimal view's steps on a file of any size and reports the peak memory.
#include "core/resources/virtual_keys.h"
#include "core/viewer/fixed_record_file.h"
#include "core/viewer/hex_dump.h"
#include "ui/app/clock.h"
#include "ui/viewer/file_view_text.h"
#include "ui/viewer/hex_record_layout.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration elapsed) {
    return std::chrono::duration<double, std::milli>(elapsed).count();
}

// A field of /proc/self/status in kilobytes ("VmRSS", "VmHWM").
long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return -1;
}

void Report(const char* step, double totalMs, double worstMs) {
    std::printf("%-28s %10.2f ms  worst step %8.3f ms  rss %6ld kB  peak %6ld kB\n", step, totalMs,
                worstMs, StatusKilobytes("VmRSS"), StatusKilobytes("VmHWM"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_hexview FILE\n");
        return 2;
    }
    QApplication app(argc, argv);
    tn::ui::QtClock clock;
    tn::ui::CFileViewText view(clock);
    view.resize(800, 600);
    view.show();
    QApplication::processEvents();
    Report("window", 0, 0);

    auto start = Clock::now();
    auto file = std::make_unique<tn::CFixedRecordFile>(tn::kHexRecordSize);
    tn::CFileException error(0, "");
    if (!file->Open(argv[1], tn::RecordOpenMode::read, &error)) {
        std::fprintf(stderr, "cannot open %s (cause %d)\n", argv[1], error.cause);
        return 1;
    }
    auto layout = std::make_unique<tn::ui::CHexRecordLayout>(file->GetFileLength());
    std::int64_t records = file->GetRecordCount();
    view.Open(std::move(file), std::move(layout));
    view.repaint();
    double openMs = Milliseconds(Clock::now() - start);
    std::printf("file: %lld records of 16 bytes, %d lines a page\n",
                static_cast<long long>(records), view.Model().VisibleLines());
    Report("open and paint", openMs, openMs);

    double worst = 0;
    start = Clock::now();
    for (int i = 0; i < 1000; ++i) {
        auto step = Clock::now();
        view.Model().OnKeyDown(tn::vk::kPageDown, false, false);
        view.repaint();
        worst = std::max(worst, Milliseconds(Clock::now() - step));
    }
    Report("1000 x Page Down and paint", Milliseconds(Clock::now() - start), worst);

    start = Clock::now();
    view.Model().OnKeyDown(tn::vk::kEnd, true, false);
    view.repaint();
    double endMs = Milliseconds(Clock::now() - start);
    Report("Ctrl+End and paint", endMs, endMs);

    std::string last;
    view.ForEachVisibleLine([&](int, std::string_view text) {
        if (!text.empty())
            last.assign(text);
    });
    std::printf("last line: %s\n", last.c_str());
    std::printf("caret: record %lld\n", static_cast<long long>(view.Model().Caret().record));
    return 0;
}
