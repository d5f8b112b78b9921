// Times printing a file to a PDF file through the Print command of its file edit window, or
// loading it with LoadTextFile alone.
#include "core/resources/command_ids.h"
#include "ui/frame/tn_frame.h"
#include "ui/print/print_settings.h"

#include "common/probe_app.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using tn::bench::Clock;
using tn::bench::Milliseconds;
using tn::bench::PeakKb;

// The Print dialog is answered with OK on the PDF file named on the command line.
class PrintToFile final : public tn::ui::IDialogRunner {
public:
    explicit PrintToFile(QString pdf) : pdf_(std::move(pdf)) {}
    int Run(QDialog& dialog) override {
        auto* print = dynamic_cast<QPrintDialog*>(&dialog);
        if (!print)
            return QDialog::Rejected;
        print->printer()->setOutputFileName(pdf_);
        return QDialog::Accepted;
    }

private:
    QString pdf_;
};

int Print(int argc, char** argv, const std::string& file, const std::string& pdf) {
    QApplication application(argc, argv);
    PrintToFile dialogs(QString::fromStdString(pdf));
    tn::bench::ProbeApp probe(dialogs);
    if (!probe.Start())
        return 1;
    tn::ui::CTnApp& app = probe.App();
    if (!app.Frame()->OpenFile(file, std::nullopt))
        return 1;
    tn::bench::ProbeApp::WaitUntilLoaded(
        dynamic_cast<tn::ui::CTnFileEdit*>(app.Frame()->ActiveChild()));
    QApplication::processEvents();
    const long openedKb = PeakKb();
    const auto start = Clock::now();
    app.Frame()->OnCommand(tn::kCmdPrint);
    const double ms = Milliseconds(start, Clock::now());
    const long endKb = PeakKb();
    std::printf("print %.1f ms, peak %ld kB after opening, %ld kB after printing\n", ms, openedKb,
                endKb);
    const bool printed = app.printSettings->lastOutcome == tn::PrintOutcome::printed;
    return printed ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "load")
        return tn::bench::LoadOnly(argv[2]);
    if (argc == 4 && std::string(argv[1]) == "print")
        return Print(argc, argv, argv[2], argv[3]);
    std::fprintf(stderr, "usage: print_probe load FILE | print FILE PDF\n");
    return 2;
}
