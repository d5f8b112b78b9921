// Two windows on one document (Window New Window): one text under every command, each window
// with its own caret, view and folds; saving, closing, the close questions, the titles, the
// window lists, the file on disk, the recovery copy and the session.
#include "file_edit_fixture.h"

#include "core/recovery/recovery_record.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/editor/display_breaks.h"
#include "core/editor/window_flags.h"
#include "ui/editor/tn_log.h"
#include "ui/frame/menu_bar.h"
#include "ui/macro/macro_controller.h"
#include "ui/tools/win_selector.h"

#include <QListWidget>
#include <QMenu>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace tn::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSource = "int a;\r\n{\r\n  int b;\r\n}\r\nlast\r\n";

// Public, so that the cases of a table reach it.
class SecondWindow : public FileEditTest {
public:
    using FileEditTest::Command;
    using FileEditTest::Type;
    using AppTest::Capability;
    using AppTest::Frame;
    using AppTest::Searching;

    SecondWindow() { recoveryRoot = dir / "state/tarnel/recovery"; }

    // The program on `name` with a second window on it, which is active; the first window's
    // caret is at the start of the text.
    void OpenTwice(const std::string& name = "a.c", const std::string& text = kSource) {
        path_ = dir.Write(name, text);
        Start({path_});
        ASSERT_NE(Active(), nullptr);
        first_ = Active();
        ASSERT_TRUE(Command(kCmdNewWindow));
        Pump();
        ASSERT_EQ(Windows().size(), 2u);
        second_ = Active();
        ASSERT_NE(second_, first_);
    }
    std::string Text(ui::CTnFileEdit& window) { return std::string(window.Edit().GetText()); }
    std::string Title(ui::CTnFileEdit& window) { return window.windowTitle().toStdString(); }
    TextPos Caret(ui::CTnFileEdit& window) {
        TextPos start, end;
        window.Edit().GetSel(start, end);
        return end;
    }
    void CaretAt(ui::CTnFileEdit& window, TextPos at) {
        window.Edit().Extensions().SetSelection(at, at);
    }
    void Select(ui::CTnFileEdit& window, TextPos from, TextPos to) {
        window.Edit().Extensions().SetSelection(from, to);
    }
    std::size_t PromptsShown() const { return messages.shown.size(); }

    std::string path_;
    ui::CTnFileEdit* first_ = nullptr;
    ui::CTnFileEdit* second_ = nullptr;
};

TEST_F(SecondWindow, TheTwoWindowsShowOneTextWithTheirOwnCaretsAndTitles) {
    OpenTwice();
    EXPECT_EQ(Title(*first_), path_ + ":1");
    EXPECT_EQ(Title(*second_), path_ + ":2");
    EXPECT_EQ(first_->GetDocumentName(), path_) << "the name stays the file's";
    EXPECT_EQ(second_->GetDocumentName(), path_);
    EXPECT_EQ(Text(*second_), Text(*first_));

    // Typing in the second window shows in the first, whose caret stays where it was.
    CaretAt(*first_, 0);
    CaretAt(*second_, 4); // "int |a;"
    Type("x");
    EXPECT_EQ(Text(*first_), "int xa;\r\n{\r\n  int b;\r\n}\r\nlast\r\n");
    EXPECT_EQ(Caret(*first_), 0u);
    EXPECT_EQ(Caret(*second_), 5u);
    EXPECT_TRUE(first_->IsModified());
    EXPECT_TRUE(second_->IsModified());

    // Undo is the text's: the first window undoes what was typed in the second, and both are
    // clean again.
    Frame().ActivateChild(*first_);
    ASSERT_TRUE(Command(kCmdUndo));
    EXPECT_EQ(Text(*second_), kSource);
    EXPECT_FALSE(first_->IsModified());
    EXPECT_FALSE(second_->IsModified());
    EXPECT_TRUE(messages.shown.empty());
}

// The new window opens at the first one's caret and top line, counted in the text's own
// rows: a long line shown in several rows above it moves nothing.
TEST_F(SecondWindow, TheNewWindowOpensWhereTheFirstStands) {
    const BreakLimits limits = ui::CTnEdit::GetDefaultBreakLimits();
    ui::CTnEdit::SetDefaultBreakLimits(BreakLimits{256, 64});
    std::string text = std::string(1000, 'x') + "\n"; // one line, shown in rows
    for (int n = 1; n < 300; ++n)
        text += "line " + std::to_string(n) + "\n";
    path_ = dir.Write("rows.txt", text);
    Start({path_});
    ui::CTnFileEdit* first = Active();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->Edit().HasDisplayBreaks());
    const TextPos caret = first->Edit().LineIndex(150) + 2;
    CaretAt(*first, caret);
    first->Edit().LineScroll(120);
    const std::size_t top = first->Edit().GetFirstVisibleLine();
    ASSERT_GT(top, 100u);
    ASSERT_TRUE(Command(kCmdNewWindow));
    Pump();
    ui::CTnFileEdit* second = Active();
    ASSERT_NE(second, first);
    EXPECT_EQ(second->Edit().GetFirstVisibleLine(), top);
    EXPECT_EQ(Caret(*second), caret);
    // Both read the same real text, whichever changes it, typing or a command.
    CaretAt(*second, 500);
    Type("ab");
    EXPECT_EQ(Text(*first), Text(*second));
    EXPECT_EQ(Text(*first).substr(499, 4), "xabx");
    Frame().ActivateChild(*first);
    Select(*first, 0, 10);
    ASSERT_TRUE(Command(kCmdUpperCase));
    EXPECT_EQ(Text(*second).substr(0, 11), "XXXXXXXXXXx");
    EXPECT_EQ(Text(*first), Text(*second));
    ui::CTnEdit::SetDefaultBreakLimits(limits);
}

// Each command runs in the second window; the first sees the text (or, for what belongs to a
// window, keeps its own).
TEST_F(SecondWindow, EveryCommandInTheSecondWindowActsOnTheSharedText) {
    const struct {
        const char* name;
        std::function<void(SecondWindow&)> act; // in the second window, which is active
        std::function<void(SecondWindow&)> check;
    } cases[] = {
        {"upper case of a selection",
         [](SecondWindow& t) {
             t.Select(*t.second_, 0, 3);
             t.Command(kCmdUpperCase);
         },
         [](SecondWindow& t) { EXPECT_EQ(t.Text(*t.first_).substr(0, 6), "INT a;"); }},
        {"shift right",
         [](SecondWindow& t) {
             t.CaretAt(*t.second_, 0);
             t.Command(kCmdShiftRight);
         },
         [](SecondWindow& t) {
             EXPECT_NE(t.Text(*t.first_).substr(0, 7), "int a;\r") << t.Text(*t.first_);
             EXPECT_TRUE(t.first_->IsModified());
         }},
        {"several carets typing",
         [](SecondWindow& t) {
             t.second_->Edit().SetSelections({{0, 0}, {8, 8}}, 0); // the starts of two lines
             t.Type("#");
         },
         [](SecondWindow& t) {
             EXPECT_EQ(t.Text(*t.first_).substr(0, 12), "#int a;\r\n#{\r");
         }},
        {"bookmark",
         [](SecondWindow& t) {
             t.CaretAt(*t.second_, 9); // line 2
             t.Command(kCmdMark);
         },
         [](SecondWindow& t) {
             EXPECT_EQ(t.first_->GetBookmarks(), std::vector<std::size_t>{1});
             EXPECT_EQ(t.second_->GetBookmarks(), std::vector<std::size_t>{1});
         }},
        {"find next",
         [](SecondWindow& t) {
             t.CaretAt(*t.first_, 0);
             t.CaretAt(*t.second_, 0);
             t.Searching().Find().findText = "int";
             t.Searching().Find().needsCompile = true;
             t.Command(kCmdFindNext);
             t.Command(kCmdFindNext);
         },
         [](SecondWindow& t) {
             TextPos start, end;
             t.second_->Edit().GetSel(start, end);
             EXPECT_EQ(start, 13u) << "the second match, in the second window";
             EXPECT_EQ(t.Caret(*t.first_), 0u) << "the first window's caret stays";
         }},
        {"fold all",
         [](SecondWindow& t) { t.Command(kCmdFoldAll); },
         [](SecondWindow& t) {
             EXPECT_FALSE(t.second_->Edit().IsLineShown(2));
             EXPECT_TRUE(t.first_->Edit().IsLineShown(2)) << "folds are each window's";
         }},
        {"replace all",
         [](SecondWindow& t) {
             FindState& find = t.Searching().Find();
             find.findText = "int";
             find.replaceText = "long";
             find.needsCompile = true;
             EXPECT_EQ(t.second_->ReplaceAll(find), 2);
         },
         [](SecondWindow& t) {
             EXPECT_EQ(t.Text(*t.first_), "long a;\r\n{\r\n  long b;\r\n}\r\nlast\r\n");
         }},
        {"read only",
         [](SecondWindow& t) { t.Command(kCmdReadOnly); },
         [](SecondWindow& t) {
             EXPECT_TRUE(t.first_->flags & kWindowReadOnly) << "the text's, not the window's";
             t.Frame().ActivateChild(*t.first_);
             t.CaretAt(*t.first_, 0);
             t.Type("x");
             EXPECT_EQ(t.Text(*t.first_), kSource);
         }},
        {"a macro recorded in the first, played in the second",
         [](SecondWindow& t) {
             t.Frame().ActivateChild(*t.first_);
             t.CaretAt(*t.first_, 0);
             ui::CMacroController& macros = t.Capability<ui::CMacroController>();
             macros.ToggleRecording();
             t.Type("/");
             macros.ToggleRecording();
             t.Frame().ActivateChild(*t.second_);
             t.CaretAt(*t.second_, 9); // the second line, after the "/" typed
             macros.Play(macros.LastMacro(), 2);
         },
         [](SecondWindow& t) {
             EXPECT_EQ(t.Text(*t.first_).substr(0, 12), "/int a;\r\n//{");
         }},
        {"save",
         [](SecondWindow& t) {
             t.CaretAt(*t.second_, 0);
             t.Type("// ");
             ASSERT_TRUE(t.first_->IsModified());
             t.Command(kSave);
         },
         [](SecondWindow& t) {
             EXPECT_EQ(ReadFileBytes(t.path_).substr(0, 9), "// int a;");
             EXPECT_FALSE(t.first_->IsModified());
             EXPECT_FALSE(t.second_->IsModified());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OpenTwice();
        c.act(*this);
        c.check(*this);
        messages.answers = {IDNO};
        ASSERT_TRUE(Exit());
        messages.answers.clear();
    }
}

TEST_F(SecondWindow, SaveAsInEitherWindowRenamesBoth) {
    OpenTwice();
    Type("x");
    // Its own name is not another window's.
    dialogs.script.push_back(ChooseFile(path_));
    ASSERT_TRUE(Command(kSaveAs));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(ReadFileBytes(path_).substr(0, 1), "x");
    Type("x");
    const std::string renamed = dir / "b.c";
    dialogs.script.push_back(ChooseFile(renamed));
    ASSERT_TRUE(Command(kSaveAs));
    EXPECT_EQ(ReadFileBytes(renamed).substr(0, 2), "xx");
    for (ui::CTnFileEdit* window : {first_, second_}) {
        EXPECT_EQ(window->GetDocumentName(), renamed);
        EXPECT_FALSE(window->IsModified());
    }
    EXPECT_EQ(Title(*first_), renamed + ":1");
    EXPECT_EQ(Title(*second_), renamed + ":2");
}

TEST_F(SecondWindow, AnUntitledTextSavedFromItsSecondWindowIsNamedInBoth) {
    Start();
    ASSERT_TRUE(Command(kNew));
    ui::CTnFileEdit* first = Active();
    ASSERT_TRUE(Command(kCmdNewWindow));
    ui::CTnFileEdit* second = Active();
    ASSERT_NE(second, first);
    EXPECT_EQ(Title(*first), "File1:1");
    EXPECT_EQ(Title(*second), "File1:2");
    Type("draft");
    const std::string named = dir / "draft.c";
    dialogs.script.push_back(ChooseFile(named));
    ASSERT_TRUE(Command(kSave)); // untitled: Save asks for a name
    EXPECT_EQ(ReadFileBytes(named), "draft");
    for (ui::CTnFileEdit* window : {first, second}) {
        EXPECT_EQ(window->GetDocumentName(), named);
        EXPECT_FALSE(window->flags & kWindowUntitled);
        EXPECT_FALSE(window->IsModified());
    }
    EXPECT_EQ(Title(*first), named + ":1");
}

// Opened again in hexadecimal, the file's text windows all go, asked about once.
TEST_F(SecondWindow, ViewingTheFileInHexadecimalClosesBothWindows) {
    OpenTwice();
    Type("x");
    messages.answers = {IDNO};
    ASSERT_TRUE(Frame().OpenFile(path_, ui::kOpenHexView | ui::kOpenReadOnly));
    Pump();
    EXPECT_EQ(PromptsShown(), 1u);
    EXPECT_TRUE(Windows().empty());
    ASSERT_EQ(Frame().Children().size(), 1u);
    EXPECT_TRUE(Frame().Children()[0]->flags & kWindowHexView);
}

TEST_F(SecondWindow, ClosingOneKeepsTheTextAndOnlyTheLastAsks) {
    OpenTwice();
    ASSERT_TRUE(Command(kCmdNewWindow)); // a third
    Pump();
    ASSERT_EQ(Windows().size(), 3u);
    ui::CTnFileEdit* third = Active();
    EXPECT_EQ(Title(*third), path_ + ":3");
    Type("x");

    // The middle one goes without a question; the others are numbered again.
    second_->close();
    Pump();
    EXPECT_EQ(PromptsShown(), 0u);
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Title(*first_), path_ + ":1");
    EXPECT_EQ(Title(*third), path_ + ":2");

    // Then the first: the one left is the file's only window again.
    first_->close();
    Pump();
    EXPECT_EQ(PromptsShown(), 0u);
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Title(*third), path_);
    EXPECT_EQ(Text(*third).substr(0, 1), "x") << "the text lives on in the last window";
    EXPECT_TRUE(third->IsModified());

    // The last asks; Cancel keeps it, No closes it unsaved.
    messages.answers = {IDCANCEL};
    third->close();
    Pump();
    ASSERT_EQ(PromptsShown(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "Save changes to '" + path_ + "'\nbefore closing?");
    ASSERT_EQ(Windows().size(), 1u);
    messages.answers = {IDNO};
    third->close();
    Pump();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(ReadFileBytes(path_), kSource);
}

// A round over every window (the end of the program, saving before a build) asks once for
// the text, and an answer of No is not asked again in the other window.
TEST_F(SecondWindow, ARoundOverAllWindowsAsksOncePerText) {
    OpenTwice();
    Type("x");
    messages.answers = {IDNO};
    EXPECT_TRUE(Frame().SaveAll(str::kSaveBeforeContinuing));
    EXPECT_EQ(PromptsShown(), 1u);
    EXPECT_EQ(ReadFileBytes(path_), kSource);

    messages.answers = {IDYES};
    ASSERT_TRUE(Exit());
    EXPECT_EQ(PromptsShown(), 2u);
    EXPECT_EQ(ReadFileBytes(path_).substr(0, 1), "x");
}

TEST_F(SecondWindow, TheWindowListsShowBothWindows) {
    OpenTwice();
    ui::CMenuBar* bar = Frame().CurrentMenuBar();
    QMenu* window = bar->Popup(kDocumentWindowListPopup);
    Frame().InitMenuPopup(window);
    std::vector<std::string> listed;
    for (QAction* action : window->actions())
        if (action->text().startsWith('&') && action->text().contains(QString::fromStdString(path_)))
            listed.push_back(action->text().toStdString());
    EXPECT_EQ(listed, (std::vector<std::string>{"&1 " + path_ + ":1", "&2 " + path_ + ":2"}));
    QAction* item = MenuItem(Frame(), kCmdNewWindow);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text().toStdString(), "&New Window");

    // The selector follows the numbers as windows come and go.
    ASSERT_TRUE(Command(kCmdSelector));
    ui::CWinSelector* selector = Capability<ui::CToolsController>().WindowSelector();
    ASSERT_NE(selector, nullptr);
    auto items = [&] {
        std::vector<std::string> texts;
        for (int row = 0; row < selector->List()->count(); ++row)
            texts.push_back(selector->List()->item(row)->text().toStdString());
        return texts;
    };
    EXPECT_EQ(items(), (std::vector<std::string>{path_ + ":1", path_ + ":2"}));
    second_->close();
    Pump();
    EXPECT_EQ(items(), std::vector<std::string>{path_});
}

TEST_F(SecondWindow, NewWindowTakesAKeyOfTheUsersOwn) {
    std::ofstream(ini) << "[Key Bindings]\nWindow:NewWindow=78,25\n"; // Ctrl+Alt+N
    path_ = dir.Write("a.c", kSource);
    Start({path_});
    ASSERT_NE(Active(), nullptr);
    QAction* item = MenuItem(Frame(), kCmdNewWindow);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().toStdString(), "&New Window\tCtrl+Alt+N");
    Key(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    Pump();
    ASSERT_EQ(Windows().size(), 2u);
    EXPECT_EQ(Title(*Active()), path_ + ":2");
}

// A view in hexadecimal and a log have no text of a file to show twice: the item is grey and
// the command (by its key, say) only beeps.
TEST_F(SecondWindow, AViewInHexadecimalAndALogHaveNoSecondWindow) {
    const std::string path = dir.Write("bytes.bin", "abc");
    Start();
    ASSERT_TRUE(Frame().OpenFile(path, ui::kOpenHexView | ui::kOpenReadOnly));
    Pump();
    ASSERT_NE(Frame().ActiveChild(), nullptr);
    ui::CTnLog::CreateForOutput(Frame(), 0, false);
    Pump();
    ASSERT_NE(dynamic_cast<ui::CTnLog*>(Frame().ActiveChild()), nullptr);
    for (ui::CTnChild* window : Frame().Children()) {
        SCOPED_TRACE(window->GetDocumentName());
        Frame().ActivateChild(*window);
        Pump();
        QAction* item = MenuItem(Frame(), kCmdNewWindow);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isEnabled());
        beeper.beeps.clear();
        Command(kCmdNewWindow);
        EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    }
    EXPECT_EQ(Frame().Children().size(), 2u);
}

TEST_F(SecondWindow, AChangeOnDiskIsTakenOnceForBothWindows) {
    OpenTwice();
    // Unchanged here: reloaded without a question, into both.
    dir.Write("a.c", "new text\n");
    second_->CheckFileOnDisk();
    first_->CheckFileOnDisk();
    EXPECT_EQ(PromptsShown(), 0u);
    EXPECT_EQ(Text(*first_), "new text\r\n");
    EXPECT_EQ(Text(*second_), "new text\r\n");
    CaretAt(*first_, 0);
    Frame().ActivateChild(*first_);
    Type("1");
    EXPECT_EQ(Text(*second_), "1new text\r\n") << "still one text after the reload";

    // Modified here: asked once, whichever window looks first.
    dir.Write("a.c", "newer text, and longer\n");
    messages.answers = {IDNO};
    second_->CheckFileOnDisk();
    first_->CheckFileOnDisk();
    EXPECT_EQ(PromptsShown(), 1u);
    EXPECT_EQ(Text(*first_), "1new text\r\n");
}

// A text grown past the size kept without styles is reloaded into a new document: the second
// window goes over to it with the first.
TEST_F(SecondWindow, AReloadIntoANewDocumentTakesBothWindowsAlong) {
    OpenTwice("notes.txt", "small\n");
    std::string large(ui::CTnEdit::kPlainDocumentBytes + 1000, 'z');
    large += "\n";
    dir.Write("notes.txt", large);
    first_->CheckFileOnDisk();
    ASSERT_EQ(first_->Edit().GetTextLength(), large.size() + 1);
    EXPECT_EQ(second_->Edit().GetTextLength(), large.size() + 1);
    Frame().ActivateChild(*second_);
    CaretAt(*second_, 0);
    Type("a");
    EXPECT_EQ(first_->Edit().GetText().substr(0, 3), "azz") << "still one text";
    EXPECT_TRUE(first_->IsModified());
}

TEST_F(SecondWindow, TheRecoveryCopyIsTheTextsAndGoesWithItsLastWindow) {
    OpenTwice();
    Type("x");
    ASSERT_TRUE(first_->FlushRecoveryCopy()) << "one copy for the text, whichever window typed";
    EXPECT_FALSE(second_->FlushRecoveryCopy());
    auto copies = [&] {
        std::size_t count = 0;
        for (const auto& entry : fs::directory_iterator(App().recovery.Folder()))
            count += entry.path().extension() == ".tnr";
        return count;
    };
    EXPECT_EQ(copies(), 1u);
    first_->close();
    Pump();
    EXPECT_EQ(copies(), 1u) << "the text is still unsaved in the second window";
    messages.answers = {IDNO};
    second_->close();
    Pump();
    EXPECT_EQ(copies(), 0u);
}

TEST_F(SecondWindow, TheSessionOpensTheFileOnceAndItsSecondWindowAgain) {
    OpenTwice();
    const std::string other = dir.Write("other.c", "other\r\n");
    ASSERT_TRUE(Frame().OpenFile(other, std::nullopt));
    ASSERT_TRUE(Exit());
    const std::string ini = Ini();
    EXPECT_NE(ini.find("EditCount=3"), std::string::npos) << ini;
    EXPECT_NE(ini.find(path_ + ",65"), std::string::npos) << "another window on the file: " << ini;

    Start();
    const std::vector<ui::CTnFileEdit*> windows = Windows();
    ASSERT_EQ(windows.size(), 3u);
    std::vector<ui::CTnFileEdit*> onFile;
    for (ui::CTnFileEdit* window : windows)
        if (window->GetDocumentName() == path_)
            onFile.push_back(window);
    ASSERT_EQ(onFile.size(), 2u);
    EXPECT_EQ(onFile[0]->TextWindows().size(), 2u) << "one text in both";
    Frame().ActivateChild(*onFile[0]);
    CaretAt(*onFile[0], 0);
    Type("z");
    EXPECT_EQ(Text(*onFile[1]).substr(0, 1), "z");
}

} // namespace
} // namespace tn::test
