// Times the editing power of a file edit window in the running program: typing at 1,000 carets
// in a 100,000-line file (alone, or in the second window on the file, the first shown beside
// it), a macro of 10 commands played over 10,000 lines, and fold all and
// unfold all of a 50,000-line C file. Each prints the median of its runs in milliseconds.
#include "core/editor/multi_selection.h"
#include "core/macro/macro.h"
#include "core/resources/command_ids.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/tn_frame.h"
#include "ui/macro/macro_controller.h"

#include "common/probe_app.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

using tn::bench::Clock;
using tn::bench::Milliseconds;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

tn::ui::CTnFileEdit* Open(tn::bench::ProbeApp& probe, const std::string& file) {
    if (!probe.App().Frame()->OpenFile(file, std::nullopt))
        return nullptr;
    auto* window = dynamic_cast<tn::ui::CTnFileEdit*>(probe.App().Frame()->ActiveChild());
    tn::bench::ProbeApp::WaitUntilLoaded(window);
    return window;
}

void TypeKey(QWidget& target, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &release);
}

// 1,000 carets spread over 100,000 lines; each key typed at all of them, then painted.
int Carets(tn::ui::CTnFileEdit& window) {
    tn::ui::CTnEdit& edit = window.Edit();
    std::vector<tn::SelectionRange> carets;
    for (std::size_t line = 0; line < 100000; line += 100) {
        const tn::TextPos at = edit.LineIndex(line) + 4;
        carets.push_back({at, at});
    }
    edit.SetSelections(carets, 0);
    std::vector<double> times;
    for (int key = 0; key < 30; ++key) {
        const auto start = Clock::now();
        TypeKey(edit, QStringLiteral("x"));
        edit.viewport()->repaint();
        times.push_back(Milliseconds(start, Clock::now()));
    }
    std::printf("typing at %zu carets: %.2f ms a key (median of %zu keys)\n",
                edit.GetSelections().size(), Median(times), times.size());
    return 0;
}

// A macro of 10 commands and keys, played 10,000 times down the lines of the text.
int Macro(tn::bench::ProbeApp& probe, tn::ui::CTnFileEdit& window) {
    tn::CMacro macro;
    macro.AddCommand(tn::kCmdMoveFwdStart);
    macro.AddCommand(tn::kCmdSelFwdEnd);
    macro.AddCommand(tn::kCmdUpperCase);
    macro.AddCommand(tn::kCmdMoveFwdStart);
    macro.AddCommand(tn::kCmdSelFwdEnd);
    macro.AddCommand(tn::kCmdLowerCase);
    macro.AddCommand(tn::kCmdShiftRight);
    macro.AddCommand(tn::kCmdShiftLeft);
    macro.AddKey("Home");
    macro.AddKey("Down Arrow");
    auto* macros = probe.App().Frame()->FindController<tn::ui::CMacroController>();
    window.Edit().SetSel(0, 0);
    const auto start = Clock::now();
    macros->Play(macro, 10000);
    const auto played = Clock::now();
    // What the playing left for the event loop (painting, the status bar) is part of the wait.
    QApplication::processEvents();
    std::printf("macro of %zu steps over 10,000 lines: %.1f ms (%.1f ms of it after the"
                " playing)\n",
                macro.Steps().size(), Milliseconds(start, Clock::now()),
                Milliseconds(played, Clock::now()));
    return 0;
}

int Fold(tn::ui::CTnFileEdit& window) {
    // A user reads a moment before folding: the idle time styles the text beyond the view.
    const auto idleEnd = Clock::now() + std::chrono::milliseconds(500);
    while (Clock::now() < idleEnd)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    std::vector<double> fold, unfold;
    for (int run = 0; run < 7; ++run) {
        auto start = Clock::now();
        window.OnCommand(tn::kCmdFoldAll);
        fold.push_back(Milliseconds(start, Clock::now()));
        start = Clock::now();
        window.OnCommand(tn::kCmdUnfoldAll);
        unfold.push_back(Milliseconds(start, Clock::now()));
    }
    // The first fold all styles the text as well, which the later ones find done.
    std::printf("fold all %.1f ms, unfold all %.1f ms (medians of 7; the first %.1f and %.1f) over"
                " %zu lines\n",
                Median(fold), Median(unfold), fold.front(), unfold.front(),
                window.Edit().GetLineCount());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: editing_probe carets|carets2|macro|fold FILE\n");
        return 2;
    }
    const std::string mode = argv[1], file = argv[2];
    QApplication application(argc, argv);
    tn::bench::NoDialogs dialogs;
    tn::bench::ProbeApp probe(dialogs);
    if (!probe.Start())
        return 1;
    tn::ui::CTnFileEdit* window = Open(probe, file);
    if (!window)
        return 1;
    window->show();
    QApplication::processEvents();
    if (mode == "carets")
        return Carets(*window);
    if (mode == "carets2") {
        // The first window hears of every change too, and paints it.
        tn::ui::CTnFileEdit* second = window->NewWindow();
        if (!second)
            return 1;
        probe.App().Frame()->OnCommand(tn::kCmdTileVert);
        QApplication::processEvents();
        const int result = Carets(*second);
        window->Edit().viewport()->repaint();
        return result;
    }
    if (mode == "macro")
        return Macro(probe, *window);
    if (mode == "fold")
        return Fold(*window);
    return 2;
}
