// The file edit window in a running program: loading and saving, names and titles, closing,
// the hexadecimal view's place, the command line and the session.
#include "file_edit_fixture.h"

#include "core/editor/edit_window_limits.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/global_flags.h"
#include "ui/editor/file_edit_factory.h"

#include <QFontMetrics>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace tn::test {
namespace {

class FileEditWindow : public FileEditTest {};

TEST_F(FileEditWindow, EachFormatLoadsAndSavesInItsOwnConvention) {
    const struct {
        const char* format;
        std::string bytes;
        std::string expected; // after typing "X" at the start of the second line
        FileFormat detected;
    } cases[] = {
        {"DOS", "one\r\ntwo\r\n", "one\r\nXtwo\r\n", kFormatDos},
        {"Unix", "one\ntwo\n", "one\nXtwo\n", kFormatUnix},
        {"Mac", "one\rtwo\r", "one\rXtwo\r", kFormatMac},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string path = dir.Write(std::string(c.format) + ".c", c.bytes);
        ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
        ui::CTnFileEdit* window = Active();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Format(), c.detected);
        EXPECT_EQ(window->Edit().GetText(), "one\r\ntwo\r\n") << "the buffer holds CR LF";
        window->Edit().Extensions().SetSelection(5, 5);
        Type("X");
        Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ReadFileBytes(path), c.expected);
        EXPECT_FALSE(window->IsModified());
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FileEditWindow, SaveAsUnixWritesTheSameBytesAsWereLoaded) {
    std::string unix;
    for (int n = 0; n < 1000; ++n)
        unix += "line " + std::to_string(n) + "\n";
    const std::string path = dir.Write("unix.txt", unix);
    Start({path});
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->Edit().GetTextLength(), unix.size() + 1000);
    dialogs.script.push_back(ChooseFile(dir / "copy.txt", kFormatUnix));
    Command(kSaveAs);
    EXPECT_EQ(ReadFileBytes(dir / "copy.txt"), unix) << "Save As writes even when unchanged";
    EXPECT_EQ(Active()->GetDocumentName(), dir / "copy.txt");
    dialogs.script.push_back(ChooseFile(dir / "mac.txt", kFormatMac));
    Command(kSaveAs);
    std::string mac = unix;
    for (char& c : mac)
        if (c == '\n')
            c = '\r';
    EXPECT_EQ(ReadFileBytes(dir / "mac.txt"), mac);
    EXPECT_EQ(Active()->Format(), kFormatMac) << "the chosen format stays the window's";
}

TEST_F(FileEditWindow, SavingAnUnchangedDocumentOnlyBeeps) {
    const std::string path = dir.Write("same.c", "same\r\n");
    Start({path});
    beeper.beeps.clear();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    EXPECT_TRUE(dialogs.titles.empty());
    EXPECT_EQ(ReadFileBytes(path), "same\r\n");
}

TEST_F(FileEditWindow, CtrlSOnAModifiedUntitledDocumentSavesAs) {
    Start();
    Command(kCmdNew);
    Type("new");
    const std::string path = dir / "named.c";
    dialogs.script.push_back(ChooseFile(path));
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(Active()->GetDocumentName(), path);
}

TEST_F(FileEditWindow, NewDocumentsAndFilesWithoutLineEndsAreSavedWithLf) {
    const std::string single = dir.Write("one line.c", "abc");
    const std::string empty = dir.Write("empty.c", "");
    const std::string dos = dir.Write("dos.c", "x\r\n");
    Start();
    Command(kCmdNew);
    EXPECT_EQ(Active()->Format(), kFormatUnix);
    Type("a");
    Key(Qt::Key_Return);
    Type("b");
    const std::string path = dir / "new (1).c";
    dialogs.script.push_back(ChooseFile(path));
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFileBytes(path), "a\nb");

    // Without any line end: LF, once the file has lines; a CR LF file keeps CR LF.
    const struct {
        std::string path;
        std::string saved;
    } cases[] = {{single, "abc\n"}, {empty, "\n"}, {dos, "x\r\n\r\n"}};
    for (const auto& c : cases) {
        messages.answers = {IDYES}; // "abc" has no line end: open it anyway
        ASSERT_TRUE(Frame().OpenFile(c.path, std::nullopt)) << c.path;
        ui::CTnFileEdit* window = Active();
        const TextPos end = window->Edit().GetTextLength();
        window->Edit().Extensions().SetSelection(end, end);
        Key(Qt::Key_Return);
        Key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ReadFileBytes(c.path), c.saved) << c.path;
    }
}

TEST_F(FileEditWindow, SaveAsToANameOpenElsewhereIsRefused) {
    const std::string first = dir.Write("first.c", "1\r\n");
    const std::string second = dir.Write("second.c", "2\r\n");
    Start({first, second});
    ui::CTnFileEdit* window = Active();
    ASSERT_EQ(window->GetDocumentName(), second);
    dialogs.script.push_back(ChooseFile(first));
    EXPECT_FALSE(window->SaveDocument(true));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot save '" + first + "' whilst open in another window");
    EXPECT_EQ(messages.shown[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);
    EXPECT_EQ(window->GetDocumentName(), second) << "the window keeps its name";
    EXPECT_EQ(ReadFileBytes(first), "1\r\n");
    dialogs.script.push_back(ChooseFile(second));
    EXPECT_TRUE(window->SaveDocument(true)) << "its own name is allowed";
}

TEST_F(FileEditWindow, AFailedSaveAsLeavesTheWindowAsItWas) {
    const std::string path = dir.Write("kept.txt", "kept\n");
    Start({path});
    Type("more ");
    // A directory where no file can be made, whoever runs the test.
    dialogs.script.push_back(ChooseFile("/proc/tarnel-cannot-save.txt", kFormatMac));
    EXPECT_FALSE(Active()->SaveDocument(true));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("Error accessing '", 0), 0u) << messages.shown[0].text;
    EXPECT_EQ(Active()->GetDocumentName(), path);
    EXPECT_EQ(Active()->Format(), kFormatUnix);
    EXPECT_TRUE(Active()->IsModified());
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFileBytes(path), "more kept\n") << "still saved under its own name";
}

TEST_F(FileEditWindow, OpeningAnOpenFileActivatesItsWindow) {
    const std::string a = dir.Write("a.c", "a\r\n");
    const std::string b = dir.Write("b.c", "b\r\n");
    Start({a, b});
    ASSERT_EQ(Windows().size(), 2u);
    ASSERT_EQ(Active()->GetDocumentName(), b);
    Active()->Edit().Extensions().SetSelection(1, 1);
    ASSERT_TRUE(Frame().OpenFile(dir / "./a.c", std::nullopt));
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Active()->GetDocumentName(), a);
    ASSERT_TRUE(Frame().OpenFile(b, ui::kOpenReadOnly | ui::kOpenVScroll));
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_FALSE(Active()->flags & ui::kOpenReadOnly) << "the read-only request is not applied";
}

TEST_F(FileEditWindow, ViewInHexReplacesTheTextWindowAfterAsking) {
    const std::string path = dir.Write("data.bin", "hex\r\n");
    Start({path});
    Type("changed ");
    messages.answers = {IDNO};
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenReadOnly | ui::kOpenHexView));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Save changes to '" + path + "'\nbefore closing?");
    Pump();
    ASSERT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(Active(), nullptr) << "a hexadecimal view, not a text window";
    EXPECT_TRUE(Frame().ActiveChild()->flags & ui::kOpenHexView);
    EXPECT_EQ(ReadFileBytes(path), "hex\r\n");
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenReadOnly | ui::kOpenHexView));
    EXPECT_EQ(Frame().Children().size(), 1u) << "the same kind is only brought to the top";
    ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
    Pump();
    ASSERT_NE(Active(), nullptr) << "text again";
    EXPECT_EQ(Frame().Children().size(), 1u);
}

// A file the edit window cannot hold is never read into one; the user may take the
// hexadecimal view instead, or nothing.
TEST_F(FileEditWindow, AFileTooLargeForAnEditWindowIsOfferedInTheHexView) {
    const std::string huge = dir / "huge.log";
    std::filesystem::resize_file(dir.Write("huge.log", ""), std::uint64_t{1600} << 20); // sparse
    const std::string small = dir.Write("small.c", std::string(4000, 'x') + "\r\n");
    Start();
    const struct {
        std::string path;
        std::optional<std::uint64_t> free;
        int answer;
        std::string question;
        bool hexView;
    } cases[] = {
        {huge, std::nullopt, IDNO,
         "The file '" + huge + "' is 1.6 GiB, more than an edit window can hold (1.4 GiB).",
         false},
        {huge, std::nullopt, IDYES, "", true},
        {small, 10000, IDNO,
         "Editing the file '" + small +
             "' (3.9 KiB) takes about 11.7 KiB of memory, and 9.8 KiB "
             "is free.",
         false},
        {small, 10000, IDYES, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + (c.answer == IDYES ? " yes" : " no"));
        factory.SetMemoryProbe([&] { return c.free; });
        messages.shown.clear();
        messages.answers = {c.answer};
        EXPECT_EQ(Frame().OpenFile(c.path, std::nullopt), c.hexView);
        Pump();
        ASSERT_EQ(messages.shown.size(), 1u);
        if (!c.question.empty()) {
            EXPECT_EQ(messages.shown[0].text,
                      c.question + "\nOpen it read-only in the hexadecimal view instead?");
        }
        EXPECT_EQ(messages.shown[0].style, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(Active(), nullptr) << "never an edit window";
        ASSERT_EQ(Frame().Children().size(), c.hexView ? 1u : 0u);
        if (c.hexView) {
            EXPECT_TRUE(Frame().ActiveChild()->flags & ui::kOpenHexView);
            EXPECT_TRUE(Frame().ActiveChild()->flags & ui::kOpenReadOnly);
            Frame().ActiveChild()->DestroyWindow();
            Pump();
        }
    }
    factory.SetMemoryProbe([] { return std::optional<std::uint64_t>(3 * 4002); });
    messages.shown.clear();
    ASSERT_TRUE(Frame().OpenFile(small, std::nullopt)) << "exactly enough memory";
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(Active(), nullptr);
}

TEST_F(FileEditWindow, WithoutTheHexViewViewInHexOpensReadOnlyText) {
    const std::string path = dir.Write("data.bin", "abc\r\n");
    factory.SetHexViewOpener(nullptr);
    Start();
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenHexView));
    ASSERT_NE(Active(), nullptr);
    EXPECT_TRUE(Active()->Edit().IsReadOnly());
}

TEST_F(FileEditWindow, UntitledNamesAreNeverReused) {
    Start();
    Command(kNew);
    Command(kNew);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"File2", "File1"}));
    ui::CTnFileEdit* first = Windows()[1];
    first->close();
    Pump();
    Command(kNew);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"File3", "File2"}));
    EXPECT_TRUE(Active()->flags & ui::kOpenMaintainIndent) << "the defaults of new windows";
}

TEST_F(FileEditWindow, ClosingAsksToSaveChanges) {
    const std::string path = dir.Write("notes.txt", "notes\n");
    Start({path});
    Type("new ");
    const struct {
        int answer;
        bool closed;
        std::string onDisk;
    } cases[] = {
        {IDCANCEL, false, "notes\n"},
        {IDYES, true, "new notes\n"},
    };
    for (const auto& c : cases) {
        messages.shown.clear();
        messages.answers = {c.answer};
        Active()->close();
        Pump();
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Save changes to '" + path + "'\nbefore closing?");
        EXPECT_EQ(messages.shown[0].style, unsigned{MB_YESNOCANCEL | MB_ICONQUESTION});
        EXPECT_EQ(Windows().empty(), c.closed);
        EXPECT_EQ(ReadFileBytes(path), c.onDisk);
    }
}

TEST_F(FileEditWindow, ClosingAndAnsweringNoDiscardsTheChanges) {
    const std::string path = dir.Write("keep.txt", "keep\r\n");
    Start({path});
    Type("lost ");
    messages.answers = {IDNO};
    Active()->close();
    Pump();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(ReadFileBytes(path), "keep\r\n");
}

TEST_F(FileEditWindow, AutoSaveClosesAnUntitledDocumentThroughSaveAs) {
    Start();
    App().settings.flags |= kFlagAutoSave;
    Command(kNew);
    Type("draft");
    dialogs.script.push_back(Cancel());
    Active()->close();
    Pump();
    EXPECT_TRUE(messages.shown.empty()) << "no question first";
    EXPECT_EQ(dialogs.titles, std::vector<std::string>{"Save As"});
    EXPECT_EQ(Windows().size(), 1u) << "cancelling keeps the window";
    dialogs.script.push_back(ChooseFile(dir / "draft.txt"));
    Active()->close();
    Pump();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(ReadFileBytes(dir / "draft.txt"), "draft");
    EXPECT_EQ(App().settings.mruFiles[0], dir / "draft.txt");
}

TEST_F(FileEditWindow, MissingFilesAreOfferedOrRefused) {
    Start();
    const std::string missing = dir / "new.c";
    messages.answers = {IDNO};
    EXPECT_FALSE(Frame().OpenFile(missing, std::nullopt));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "OK to create new\n'" + missing + "'");
    messages.shown.clear();
    EXPECT_FALSE(Frame().OpenFile(missing, ui::kOpenReadOnly));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("The file could not be located"), std::string::npos);
    messages.answers = {IDYES};
    EXPECT_TRUE(Frame().OpenFile(missing, std::nullopt));
    EXPECT_EQ(Titles(), std::vector<std::string>{missing});
    EXPECT_EQ(ReadFileBytes(missing), "");
}

TEST_F(FileEditWindow, AFailedLoadLeavesNoWindow) {
    const std::string path = dir.Write("binary.dat", std::string("\x01\x02zz", 4));
    Start();
    messages.answers = {IDNO};
    EXPECT_FALSE(Frame().OpenFile(path, std::nullopt));
    Pump();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(Frame().CurrentMenu(), 3u);
}

TEST_F(FileEditWindow, TheSessionKeepsPathsAndOptions) {
    const std::string a = dir.Write("a,b.c", "a\r\n");
    const std::string b = dir.Write("b.c", "b\r\n");
    Start();
    ASSERT_TRUE(Frame().OpenFile(a, ui::kOpenReadOnly | ui::kOpenVScroll));
    ASSERT_TRUE(
        Frame().OpenFile(b, ui::kOpenHScroll | ui::kOpenMaintainIndent | ui::kOpenBlockIndent));
    Command(kNew);
    ASSERT_TRUE(Exit());
    const std::string ini = Ini();
    EXPECT_NE(ini.find("EditCount=2"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Edit01=" + b + ",52"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Edit02=" + a + ",9"), std::string::npos) << ini;
    Start();
    ASSERT_EQ(Titles().size(), 2u);
    std::vector<unsigned> options;
    for (ui::CTnFileEdit* window : Windows())
        options.push_back(window->flags & 0x3F);
    // Opened in the stored order, so the last entry ends on top.
    EXPECT_EQ(Titles(), (std::vector<std::string>{a, b}));
    EXPECT_EQ(options, (std::vector<unsigned>{9, 52}));
    EXPECT_TRUE(Windows()[0]->Edit().IsReadOnly());
}

TEST_F(FileEditWindow, ExitAsksEveryModifiedWindow) {
    const std::string path = dir.Write("x.c", "x\r\n");
    Start({path});
    Type("y");
    messages.answers = {IDCANCEL};
    EXPECT_FALSE(Exit());
    EXPECT_EQ(Windows().size(), 1u);
    messages.answers = {IDYES};
    EXPECT_TRUE(Exit());
    EXPECT_EQ(ReadFileBytes(path), "yx\r\n");
}

TEST_F(FileEditWindow, CommandLineFilesAreArrangedAsAsked) {
    const std::string a = dir.Write("a.c", "a\r\n");
    const std::string b = dir.Write("b.c", "b\r\n");
    Start({"-ac", a, b});
    ASSERT_EQ(Titles(), (std::vector<std::string>{b, a}));
    EXPECT_EQ(App().settings.arrange, 1);
    for (ui::CTnFileEdit* window : Windows())
        EXPECT_FALSE(window->isMaximized()) << "cascaded";
}

TEST_F(FileEditWindow, CascadedWindowsKeepAUsefulSize) {
    const std::string a = dir.Write("a.c", "a\r\n");
    const std::string b = dir.Write("b.c", "b\r\n");
    const std::string bin = dir.Write("c.bin", std::string(4096, '\x01'));
    Start();
    Frame().resize(1000, 800);
    App().settings.arrange = 1;
    ASSERT_TRUE(Frame().OpenFile(a, std::nullopt));
    ASSERT_TRUE(Frame().OpenFile(bin, ui::kOpenReadOnly | ui::kOpenHexView));
    ui::CTnChild* view = Frame().ActiveChild();
    EXPECT_GE(view->height(), view->MinimumUsefulSize().height()) << "a new view shows lines";
    ASSERT_TRUE(Frame().OpenFile(b, std::nullopt));
    Pump();
    Command(kCmdCascade);
    Pump();
    const QRect area = Frame().MdiArea()->viewport()->rect();
    std::vector<ui::CTnChild*> windows = Frame().Children(); // the top first
    ASSERT_EQ(windows.size(), 3u);
    const int step = windows[0]->y() - windows[1]->y();
    EXPECT_GT(step, 0);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(i);
        const QRect r = windows[i]->geometry();
        EXPECT_TRUE(area.contains(r)) << "inside the document area";
        EXPECT_EQ(r.topLeft(), QPoint(2 - int(i), 2 - int(i)) * step);
        EXPECT_EQ(r.size(), area.size() - QSize(2 * step, 2 * step))
            << "as large as the area allows after the offsets";
    }
    EXPECT_EQ(windows[0], Frame().ActiveChild()) << "the active window stays in front";
    const QFontMetrics metrics(view->windowFont);
    EXPECT_GE(view->widget()->height(), 3 * metrics.lineSpacing()) << "the view shows lines";

    Command(kCmdTileHorz); // twenty windows one above the other would leave titles alone
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(
            Frame().OpenFile(dir.Write("t" + std::to_string(i) + ".c", "t\r\n"), std::nullopt));
    Command(kCmdTileHorz);
    Pump();
    EXPECT_GE(view->widget()->height(), 3 * metrics.lineSpacing()) << "tiled, still lines";
    view->showMinimized(); // an icon is a title alone all the same
    Pump();
    EXPECT_LT(view->height(), view->MinimumUsefulSize().height());
    view->showNormal();
    Pump();
    EXPECT_GE(view->widget()->height(), 3 * metrics.lineSpacing()) << "restored with lines";
}

// A window opened after Cascade takes the next cascade place at the cascade's size; one
// opened after a Tile joins the tiles.
TEST_F(FileEditWindow, NewWindowsTakeTheNextPlaceOfTheArrangement) {
    Start();
    Frame().resize(1000, 800);
    for (const char* name : {"a.c", "b.c"})
        ASSERT_TRUE(Frame().OpenFile(dir.Write(name, "x\r\n"), std::nullopt));
    Command(kCmdCascade);
    Pump();
    const QRect area = Frame().MdiArea()->viewport()->rect();
    const QRect top = Frame().Children().front()->geometry();
    const int step = top.top() - Frame().Children()[1]->geometry().top();
    ASSERT_GT(step, 0);
    ASSERT_TRUE(Frame().OpenFile(dir.Write("c.c", "x\r\n"), std::nullopt));
    Pump();
    ASSERT_EQ(Active()->GetDocumentName(), dir / "c.c");
    EXPECT_EQ(Active()->geometry(), top.translated(step, step).intersected(area));
    // Each next window a step further, inside the area, until too little is left: then the
    // places start again at the top left.
    bool wrapped = false;
    for (int i = 0; i < 40; ++i) {
        const QRect before = Active()->geometry();
        ASSERT_TRUE(Frame().OpenFile(dir.Write("d" + std::to_string(i) + ".c", "x\r\n"),
                                     std::nullopt));
        Pump();
        const QRect now = Active()->geometry();
        EXPECT_TRUE(area.contains(now)) << i;
        EXPECT_GE(now.height(), Active()->MinimumUsefulSize().height()) << i;
        if (now.topLeft() == area.topLeft())
            wrapped = true;
        else
            EXPECT_EQ(now.topLeft(), before.topLeft() + QPoint(step, step)) << i;
    }
    EXPECT_TRUE(wrapped);
    Command(kCmdCloseAll);
    Pump();
    for (const char* name : {"a.c", "b.c"})
        ASSERT_TRUE(Frame().OpenFile(dir / name, std::nullopt));
    Command(kCmdTileVert); // across: side by side
    ASSERT_TRUE(Frame().OpenFile(dir / "c.c", std::nullopt));
    Pump();
    ASSERT_EQ(Windows().size(), 3u);
    for (ui::CTnChild* window : Frame().Children()) {
        EXPECT_NEAR(window->width(), area.width() / 3, 1) << window->GetDocumentName();
        EXPECT_EQ(window->height(), area.height()) << window->GetDocumentName();
    }
}

TEST_F(FileEditWindow, MinimisedTitlesBreakBeforeTheFileName) {
    const std::string path = dir.Write("my main.c", "m\r\n");
    Start();
    App().settings.arrange = 1;
    ASSERT_TRUE(Frame().OpenFile(path, std::nullopt));
    ui::CTnFileEdit* window = Active();
    window->showMinimized();
    Pump();
    std::string shown = path;
    shown[shown.rfind('/')] = ' ';
    EXPECT_EQ(window->windowTitle().toStdString(), shown);
    const ui::CTnChild& child = *window;
    EXPECT_EQ(child.GetDocumentName(), path) << "names compare as the real path, blanks and all";
    EXPECT_EQ(ui::FindFileWindow(Frame(), path), window);
    EXPECT_EQ(Frame().DocumentWindows().at(0).path, path) << "as the session stores it";
    window->showNormal();
    Pump();
    EXPECT_EQ(window->windowTitle().toStdString(), path);
}

TEST_F(FileEditWindow, SaveAllAsksBeforeContinuing) {
    const std::string path = dir.Write("go.c", "go\r\n");
    Start({path});
    Type("x");
    messages.answers = {IDYES};
    EXPECT_TRUE(Frame().SaveAll(str::kSaveBeforeContinuing));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Save changes to '" + path + "'\nbefore continuing?");
    EXPECT_EQ(ReadFileBytes(path), "xgo\r\n");
    EXPECT_TRUE(Frame().SaveAll(str::kSaveBeforeContinuing)) << "nothing left to ask";
    EXPECT_EQ(messages.shown.size(), 1u);
}

} // namespace
} // namespace tn::test
