// A large file loading beside its window: the start shown at once, the whole text byte-exact
// in the end, the window live meanwhile and unable to save, Escape, the questions and the
// failures, and what waits for the whole text.
#include "file_edit_fixture.h"

#include "core/recovery/recovery_record.h"
#include "core/resources/command_ids.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace tn::test {
namespace {

namespace fs = std::filesystem;

// Holds the worker before its pieces until the test lets it go (or the load is cancelled).
class WorkerGate {
public:
    void Hold() { open_ = false; }
    void Release() { open_ = true; }
    void Wait(const std::atomic<bool>& cancel) const {
        while (!open_ && !cancel)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

private:
    std::atomic<bool> open_ = true;
};

// Lines of C of about 40 bytes each, `lines` of them, joined by `eol`, the last one without.
std::string Lines(std::size_t lines, const std::string& eol) {
    std::string text;
    for (std::size_t n = 0; n < lines; ++n) {
        if (n > 0)
            text += eol;
        text += "static int value_" + std::to_string(n) + " = " + std::to_string(n * 7) + ";";
    }
    return text;
}

// The bytes in the editor's form: every lone LF or CR a CR LF.
std::string BufferForm(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            text += "\r\n";
            ++i;
        } else if (bytes[i] == '\r' || bytes[i] == '\n') {
            text += "\r\n";
        } else {
            text += bytes[i];
        }
    }
    return text;
}

class BackgroundLoadWindow : public FileEditTest {
protected:
    BackgroundLoadWindow() {
        ui::BackgroundLoadSettings settings;
        settings.thresholdBytes = 64 << 10;
        settings.previewBytes = 4 << 10;
        settings.pieceBytes = 16 << 10;
        settings.beforePiece = [this](const std::atomic<bool>& cancel) { gate.Wait(cancel); };
        factory.SetBackgroundLoad(settings);
    }
    ~BackgroundLoadWindow() override { gate.Release(); }

    // Opens `path`; the window while its load runs, or none.
    ui::CTnFileEdit* Open(const std::string& path) {
        if (!Frame().OpenFile(path, std::nullopt))
            return nullptr;
        return Active();
    }
    // Runs the events until the load of `window` ends; false when the window went.
    bool Finish(ui::CTnFileEdit* window) {
        QPointer<ui::CTnFileEdit> alive(window);
        gate.Release();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (alive && alive->IsLoading() && std::chrono::steady_clock::now() < deadline)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        Pump();
        return alive && !alive->IsLoading();
    }
    void KeyTo(QWidget& target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(&target, &release);
    }

    WorkerGate gate;
};

TEST_F(BackgroundLoadWindow, TheWholeTextArrivesByteExactInEveryConvention) {
    const struct {
        const char* name;
        std::string bytes;
        std::deque<int> answers; // to the questions of the load
        FileFormat format;
        bool utf8;
    } cases[] = {
        {"Unix, the last line without LF", Lines(20000, "\n"), {}, kFormatUnix, true},
        {"DOS", Lines(20000, "\r\n") + "\r\n", {}, kFormatDos, true},
        {"Mac", Lines(20000, "\r"), {}, kFormatMac, true},
        {"mixed, kept as they are", Lines(20000, "\n") + "\r\n" + Lines(10, "\r\n"), {IDYES},
         kFormatDos, true},
        {"one long line without any line end", std::string(200000, 'x'), {IDYES}, kFormatUnix,
         true},
        {"Latin-1", Lines(20000, "\n") + "\n/* caf\xe9 */\n", {}, kFormatUnix, false},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.Write("big.c", c.bytes);
        messages.answers = c.answers;
        messages.shown.clear();
        gate.Hold();
        ui::CTnFileEdit* window = Open(path);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->IsLoading());
        const std::string whole = c.format == kFormatDos ? c.bytes : BufferForm(c.bytes);
        const std::string shown(window->Edit().GetText());
        EXPECT_LT(shown.size(), whole.size()) << "only the start shows at once";
        EXPECT_EQ(BufferForm(whole).substr(0, shown.size()), shown);
        ASSERT_TRUE(Finish(window));
        EXPECT_EQ(window->Edit().GetText(), whole);
        EXPECT_EQ(window->Format(), c.format);
        EXPECT_EQ(window->Edit().ShowsUtf8(), c.utf8);
        EXPECT_FALSE(window->IsModified());
        EXPECT_EQ(messages.shown.size(), c.answers.size()) << "each question asked once";
        // Saved after one change at the start, the file is the same bytes behind it.
        window->Edit().Extensions().SetSelection(0, 0);
        Type("X");
        Command(kSave);
        EXPECT_EQ(ReadFileBytes(path), "X" + c.bytes);
        window->DestroyWindow();
        Pump();
    }
}

TEST_F(BackgroundLoadWindow, WhileLoadingTheWindowIsLiveButSavesNothing) {
    const std::string bytes = Lines(30000, "\n") + "\n";
    const std::string path = dir.Write("big.c", bytes);
    Start();
    gate.Hold();
    ui::CTnFileEdit* window = Open(path);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->IsLoading());
    Pump();
    EXPECT_EQ(StatusMessage(),
              FormatBounded(kMessageBufferSize, LoadString(str::kLoadingProgress).c_str(), 0,
                            path.c_str()));

    // It scrolls and moves through what is shown.
    ui::CTnEdit& edit = window->Edit();
    edit.LineScroll(20);
    EXPECT_EQ(edit.GetFirstVisibleLine(), 20u);
    edit.Extensions().SetSelection(edit.LineIndex(30) + 4, edit.LineIndex(30) + 4);

    // Nothing changes the text shown, and nothing writes it as the file.
    const std::string shown(edit.GetText());
    Type("typed");
    QGuiApplication::clipboard()->setText("pasted");
    Command(kCmdPaste);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Backspace);
    Command(kCmdReadOnly);
    Type("typed");
    EXPECT_EQ(std::string(edit.GetText()), shown);
    EXPECT_FALSE(window->IsModified());
    for (unsigned save : {kSave, kSaveAs}) {
        beeper.beeps.clear();
        dialogs.script.push_back(ChooseFile(dir / "copy.c"));
        Command(save);
        EXPECT_FALSE(beeper.beeps.empty());
    }
    EXPECT_EQ(dialogs.script.size(), 2u) << "no Save As dialog came up";
    EXPECT_EQ(StatusMessage(),
              FormatBounded(kMessageBufferSize, LoadString(str::kStillLoading).c_str(),
                            path.c_str()));
    EXPECT_FALSE(fs::exists(dir / "copy.c"));
    EXPECT_FALSE(window->SaveDocument(true));
    EXPECT_TRUE(window->QueryClose()) << "nothing to save: closing gives the load up";
    dialogs.script.clear();

    ASSERT_TRUE(Finish(window));
    EXPECT_EQ(std::string(edit.GetText()), BufferForm(bytes));
    EXPECT_EQ(edit.GetFirstVisibleLine(), 20u) << "the view stays where it was taken";
    TextPos start, end;
    edit.GetSel(start, end);
    EXPECT_EQ(end, edit.LineIndex(30) + 4);
    EXPECT_FALSE(edit.IsReadOnly()) << "Read Only was refused while loading";
    Type("x");
    EXPECT_TRUE(window->IsModified()) << "editable once whole";
    Command(kSave);
    EXPECT_EQ(ReadFileBytes(path).size(), bytes.size() + 1);
}

TEST_F(BackgroundLoadWindow, EscapeGivesTheLoadUpAndClosesTheWindow) {
    const std::string bytes = Lines(30000, "\n");
    const std::string path = dir.Write("big.c", bytes);
    Start();
    gate.Hold();
    QPointer<ui::CTnFileEdit> window = Open(path);
    ASSERT_TRUE(window);
    KeyTo(window->Edit(), Qt::Key_Escape);
    Finish(window);
    EXPECT_FALSE(window);
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(ReadFileBytes(path), bytes) << "the file is untouched";
    EXPECT_EQ(StatusMessage(),
              FormatBounded(kMessageBufferSize, LoadString(str::kLoadingCancelled).c_str(),
                            path.c_str()));
    // The same file opens again, whole.
    ui::CTnFileEdit* again = Open(path);
    ASSERT_TRUE(Finish(again));
    EXPECT_EQ(std::string(again->Edit().GetText()), BufferForm(bytes));
}

TEST_F(BackgroundLoadWindow, AnsweringNoOrAFailureLeavesNoWindow) {
    Start();
    {
        SCOPED_TRACE("control character: asked before any window shows");
        const std::string path = dir.Write("ctl.c", "\x01" + Lines(30000, "\n"));
        messages.answers = {IDNO};
        EXPECT_FALSE(Frame().OpenFile(path, std::nullopt));
        Pump();
        EXPECT_TRUE(Windows().empty());
    }
    {
        SCOPED_TRACE("mixed line ends: asked while the start shows");
        const std::string path = dir.Write("mixed.c", Lines(30000, "\n") + "\r\n");
        messages.answers = {IDNO};
        QPointer<ui::CTnFileEdit> window = Open(path);
        ASSERT_TRUE(window);
        EXPECT_FALSE(Finish(window));
        EXPECT_TRUE(Windows().empty());
    }
    {
        SCOPED_TRACE("the file goes before the worker reads it");
        const std::string path = dir.Write("gone.c", Lines(30000, "\n"));
        messages.shown.clear();
        gate.Hold();
        QPointer<ui::CTnFileEdit> window = Open(path);
        ASSERT_TRUE(window);
        fs::remove(path);
        EXPECT_FALSE(Finish(window));
        EXPECT_TRUE(Windows().empty());
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find("Error accessing"), std::string::npos);
    }
}

TEST_F(BackgroundLoadWindow, WhatNeedsTheWholeTextWaitsForIt) {
    recoveryRoot = dir / "state/tarnel/recovery";
    const std::string bytes = Lines(30000, "\n") + "\n";
    const std::string path = dir.Write("big.c", bytes);
    Start();
    gate.Hold();
    ui::CTnFileEdit* window = Open(path);
    ASSERT_NE(window, nullptr);
    // A jump, bookmarks and a recovered text, all past the start shown.
    window->JumpTo(25001, 3, false);
    window->SetBookmarks({20000, 29000});
    std::string recovered = BufferForm(bytes);
    recovered.insert(window->Edit().GetTextLength() + 100, "/* kept */");
    window->TakeRecoveredText(RecoveryRecord{path, false, kFormatUnix, 7, recovered});
    EXPECT_EQ(window->GetBookmarks(), (std::vector<std::size_t>{20000, 29000}))
        << "the session keeps the bookmarks that wait";
    EXPECT_FALSE(window->IsModified());

    ASSERT_TRUE(Finish(window));
    EXPECT_EQ(window->GetBookmarks(), (std::vector<std::size_t>{20000, 29000}));
    EXPECT_EQ(std::string(window->Edit().GetText()), recovered);
    EXPECT_TRUE(window->IsModified());
    TextPos start, end;
    window->Edit().GetSel(start, end);
    EXPECT_EQ(end, 7u) << "the recovered caret, the last of the actions";
    EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(BackgroundLoadWindow, ARecoveredTextWaitingForAGivenUpLoadStaysForTheNextStart) {
    recoveryRoot = dir / "state/tarnel/recovery";
    const std::string bytes = Lines(30000, "\n");
    const std::string path = dir.Write("big.c", bytes);
    Start();
    gate.Hold();
    QPointer<ui::CTnFileEdit> window = Open(path);
    ASSERT_TRUE(window);
    const RecoveryRecord record{path, false, kFormatUnix, 0, "changed\r\n"};
    window->TakeRecoveredText(record);
    window->CancelLoad();
    Finish(window);
    EXPECT_FALSE(window);
    std::vector<RecoveryRecord> copies;
    for (const auto& entry : fs::directory_iterator(App().recovery.Folder()))
        if (auto copy = DecodeRecoveryRecord(ReadFileBytes(entry.path().string())))
            copies.push_back(*copy);
    EXPECT_EQ(copies, std::vector<RecoveryRecord>{record});
}

// The session's second window on a file that loads beside its view opens once the whole text
// is in, on that text; meanwhile New Window is refused.
TEST_F(BackgroundLoadWindow, TheSessionsSecondWindowOnALoadingFileWaitsForTheText) {
    const std::string text = Lines(20000, "\n");
    const std::string path = dir.Write("big.c", text);
    std::ofstream(ini) << "[Session]\nEditCount=2\nEdit01=" << path << ",12\nEdit02=" << path
                       << ",65548\n";
    gate.Hold();
    Start();
    ASSERT_EQ(Windows().size(), 1u);
    ui::CTnFileEdit* first = Windows()[0];
    ASSERT_TRUE(first->IsLoading());
    beeper.beeps.clear();
    Command(kCmdNewWindow);
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    ASSERT_TRUE(Finish(first));
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(first->TextWindows().size(), 2u);
    for (ui::CTnFileEdit* window : Windows())
        EXPECT_EQ(window->Edit().GetText(), BufferForm(text));
}

} // namespace
} // namespace tn::test
