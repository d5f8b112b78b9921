// Times opening a file in a file edit window until its first page is painted (with C
// colouring, or plain), or loading it with LoadTextFile alone.
#include "core/editor/text_file.h"
#include "core/files/regional_settings.h"
#include "ui/app/app_services.h"
#include "ui/app/clock.h"
#include "ui/app/tn_app.h"
#include "ui/bars/lock_keys.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"

#include "common/quiet_ui.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Nothing waits for a person: messages are answered (tn::bench::QuietUi), dialogs rejected.
class NoDialogs final : public tn::ui::IDialogRunner {
public:
    int Run(QDialog&) override { return QDialog::Rejected; }
};

// Notes the first paint of the edit control's view.
class PaintWatch final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            at = Clock::now();
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
    bool painted = false;
    Clock::time_point at;
};

// The peak resident memory so far, in MB, from /proc.
long PeakMb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    std::fclose(status);
    return kb < 0 ? -1 : kb / 1024;
}

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

int LoadOnly(const std::string& file) {
    tn::bench::QuietUi quiet;
    std::string text;
    tn::FileFormat format;
    const auto start = Clock::now();
    if (!tn::LoadTextFile(quiet.ui, file, tn::kNoLoadLimit, text, format))
        return 1;
    std::printf("load %.1f ms, %zu bytes\n", Milliseconds(start, Clock::now()), text.size());
    return 0;
}

int OpenInWindow(int argc, char** argv, const std::string& file, bool colouring) {
    QApplication application(argc, argv);
    QTemporaryDir settings;
    tn::bench::QuietUi quiet;
    tn::ui::QtClock clock;
    tn::ui::SystemLockKeys locks;
    tn::CFixedRegionalSettings regional;
    NoDialogs dialogs;
    tn::ui::CFileEditFactory documents;
    const std::string ini = settings.filePath("tarnel.ini").toStdString();
    if (std::FILE* out = std::fopen(ini.c_str(), "w")) {
        std::fprintf(out, "[Settings]\nSyntaxColouring=%d\n", colouring ? 1 : 0);
        std::fclose(out);
    }
    tn::ui::AppServices services{quiet.messages,
                                 quiet.beeper,
                                 clock,
                                 locks,
                                 regional,
                                 dialogs,
                                 nullptr,
                                 &documents,
                                 settings.filePath("tarnel").toStdString(),
                                 ini};
    tn::ui::CTnApp app(services);
    if (!app.InitInstance({"-i", ini}))
        return 1;
    QApplication::processEvents();
    const long beforeMb = PeakMb();
    const auto start = Clock::now();
    if (!app.Frame()->OpenFile(file, std::nullopt))
        return 1;
    auto* window = dynamic_cast<tn::ui::CTnFileEdit*>(app.Frame()->ActiveChild());
    if (!window)
        return 1;
    PaintWatch watch;
    window->Edit().viewport()->installEventFilter(&watch);
    const auto opened = Clock::now();
    const long openedMb = PeakMb();
    application.exec();
    std::printf("window %.1f ms (opened in %.1f ms, peak %ld MB before opening, %ld MB after "
                "opening, %ld MB at the end), %zu lines\n",
                Milliseconds(start, watch.at), Milliseconds(start, opened), beforeMb, openedMb,
                PeakMb(), window->Edit().GetLineCount());
    app.ExitInstance();
    return watch.painted ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: editwindow_probe load|window|plain FILE\n");
        return 2;
    }
    const std::string mode = argv[1], file = argv[2];
    if (mode == "load")
        return LoadOnly(file);
    if (mode == "window" || mode == "plain")
        return OpenInWindow(argc, argv, file, mode == "window");
    std::fprintf(stderr, "editwindow_probe: unknown mode %s\n", mode.c_str());
    return 2;
}
