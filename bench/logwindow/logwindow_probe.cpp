// Times Extract Strings or Compare Files run from the frame's command into a log window, the
// way a user runs them (the dialog answered with the files), until the command has returned
// and the log has painted its last lines.
#include "core/resources/command_ids.h"
#include "ui/compare/compare_dialog.h"
#include "ui/editor/tn_log.h"
#include "ui/frame/tn_frame.h"
#include "ui/tools/extract_dialog.h"

#include "common/probe_app.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using tn::bench::Clock;

// Answers the command's dialog with the files; every other dialog is rejected.
class FileAnswers final : public tn::ui::IDialogRunner {
public:
    FileAnswers(std::string first, std::string second) : first_(first), second_(second) {}
    int Run(QDialog& dialog) override {
        if (auto* extract = dynamic_cast<tn::ui::CExtractDialog*>(&dialog)) {
            extract->FilesField()->setText(QString::fromStdString(first_));
            extract->OkButton()->click();
        } else if (auto* compare = dynamic_cast<tn::ui::CCompareDialog*>(&dialog)) {
            compare->Field(0)->setText(QString::fromStdString(first_));
            compare->Field(1)->setText(QString::fromStdString(second_));
            compare->OkButton()->click();
        }
        return dialog.result();
    }

private:
    std::string first_, second_;
};

int Run(int argc, char** argv, unsigned command, const std::string& first,
        const std::string& second) {
    QApplication application(argc, argv);
    FileAnswers dialogs(first, second);
    tn::bench::ProbeApp probe(dialogs);
    if (!probe.Start())
        return 1;
    tn::ui::CTnApp& app = probe.App();
    const auto start = Clock::now();
    app.Frame()->OnCommand(command);
    // The log as the user sees it at the end: its last lines painted.
    QApplication::processEvents();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    auto* log = dynamic_cast<tn::ui::CTnLog*>(app.Frame()->ActiveChild());
    if (!log)
        return 1;
    std::printf("log %.1f ms, %zu lines\n", ms, log->Edit().GetLineCount() - 1);
    log->MarkClean();
    app.Frame()->CloseDown();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "strings" && argc == 3)
        return Run(argc, argv, tn::kCmdExtractStrings, argv[2], "");
    if (mode == "compare" && argc == 4)
        return Run(argc, argv, tn::kCmdCompare, argv[2], argv[3]);
    std::fprintf(stderr, "usage: logwindow_probe strings FILE | compare FIRST SECOND\n");
    return 2;
}
