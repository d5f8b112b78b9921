// Code intelligence in the windows, with the real clangd on a project of two C files and a
// header: diagnostics painted and gone, completion inserted, jumps into files not yet open and
// back, references in a log, rename across the files, and the faults of the server.
#include "file_edit_fixture.h"
#include "support/point_project.h"

#include "core/resources/command_ids.h"
#include "ui/editor/tn_log.h"
#include "ui/lsp/lsp_binding.h"
#include "ui/lsp/lsp_controller.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

namespace tn::test {
namespace {


class LspWindowTest : public FileEditTest {
protected:
    void SetUp() override {
        if (ui::FindServerProgram("clangd").empty())
            GTEST_SKIP() << "clangd is not installed";
        root_ = std::filesystem::canonical(dir.path()).string();
        header_ = dir.Write("point.h", kPointHeader);
        main_ = dir.Write("main.c", kPointMain);
        other_ = dir.Write("other.c", kPointOther);
        // The project's own database, as CMake would leave it.
        dir.Write("compile_commands.json",
                  "[{\"directory\":\"" + root_ + "\",\"file\":\"main.c\",\"arguments\":[\"gcc\",\"-c\",\"main.c\"]},"
                  "{\"directory\":\"" + root_ + "\",\"file\":\"other.c\",\"arguments\":[\"gcc\",\"-c\",\"other.c\"]}]");
        languageServer = true;
    }
    void StartWith(const std::string& settings = {}) {
        dir.Write("tarnel.ini", "[Project]\r\nProject=" + root_ + "\r\n" + settings);
        Start({main_});
        ASSERT_TRUE(Active());
    }
    bool Until(const std::function<bool()>& done, int limitMs = 60000) {
        for (int waited = 0; !done(); waited += 20) {
            if (waited > limitMs)
                return false;
            QTest::qWait(20);
        }
        return true;
    }
    ui::CLspController& Controller() { return *Frame().FindController<ui::CLspController>(); }
    ui::CLspBinding* Binding() { return Controller().BindingOf(Active()); }
    bool Running() { return Controller().Client().State() == LspState::running; }
    void WaitReady() {
        ASSERT_TRUE(Until([&] { return Running() && Binding(); }));
        // Parsed once: before that clangd answers completion from the words of the file only.
        ASSERT_TRUE(Until([&] { return Binding()->Publications() > 0; }));
    }
    // The background index has taken in the project: references in files not open come from it.
    void WaitIndexed() { ASSERT_TRUE(Until([&] { return Controller().FinishedWork() > 0; })); }
    void PutCaret(const std::string& before, std::size_t plus = 0) {
        const std::string_view text = Active()->Edit().GetText();
        const std::size_t at = text.find(before);
        ASSERT_NE(at, std::string::npos) << before;
        Active()->Edit().Extensions().SetSelection(static_cast<TextPos>(at + plus),
                                                   static_cast<TextPos>(at + plus));
    }
    std::string Text() { return std::string(Active()->Edit().GetText()); }
    // Leaves a dangling "+" in the call of square in the active window: an error the server reports.
    void TypeAnError() {
        PutCaret("square(s.x);", 11);
        Type(" +");
    }
    long Sci(unsigned message, unsigned long w = 0, long l = 0) {
        return Active()->Edit().SendScintilla(message, w, l);
    }

    std::string root_, header_, main_, other_;
};

TEST_F(LspWindowTest, AnErrorIsPaintedAndGoesWhenFixed) {
    StartWith();
    WaitReady();
    TypeAnError();
    ASSERT_TRUE(Until([&] { return !Binding()->Diagnostics().empty(); }));
    const Diagnostic error = Binding()->Diagnostics()[0];
    EXPECT_EQ(error.severity, kSeverityError);
    EXPECT_EQ(error.range.start.line, 3);
    // A squiggle under the range and a mark in the margin of its line.
    const std::size_t at = Text().find("square(s.x) +") + 13;
    bool squiggled = false;
    for (std::size_t offset = at - 3; offset <= at + 2; ++offset)
        squiggled = squiggled || Sci(QsciScintillaBase::SCI_INDICATORVALUEAT, 20, static_cast<long>(offset)) != 0;
    EXPECT_TRUE(squiggled);
    EXPECT_NE(Sci(QsciScintillaBase::SCI_MARKERGET, 3) & (1L << 16), 0);
    // The message shows in the status bar while the caret is on it.
    const std::size_t start = Controller().Client().Document(main_)->OffsetOf(error.range.start);
    Active()->Edit().Extensions().SetSelection(static_cast<TextPos>(start), static_cast<TextPos>(start));
    QTest::qWait(50);
    EXPECT_EQ(StatusMessage(), error.message);
    PutCaret("square(s.x) +", 13);
    QTest::keyClick(&Active()->Edit(), Qt::Key_Backspace);
    QTest::keyClick(&Active()->Edit(), Qt::Key_Backspace);
    ASSERT_TRUE(Until([&] { return Binding()->Diagnostics().empty(); }));
    EXPECT_EQ(Sci(QsciScintillaBase::SCI_MARKERGET, 3) & (1L << 16), 0);
}

// Two windows on one file are one document to the server: opened once, edited from either,
// its diagnostics shown in both, closed only with the last window.
TEST_F(LspWindowTest, TwoWindowsOnAFileAreOneDocumentToTheServer) {
    StartWith();
    WaitReady();
    ui::CTnFileEdit* first = Active();
    ASSERT_TRUE(Frame().OnCommand(kCmdNewWindow));
    Pump();
    ui::CTnFileEdit* second = Active();
    ASSERT_NE(second, first);
    ui::CLspBinding* secondBinding = Binding();
    ASSERT_NE(secondBinding, nullptr);
    EXPECT_EQ(secondBinding->Path(), main_);
    EXPECT_EQ(Controller().OpenDocuments().Users(main_), 2);

    // An error typed in the second window reaches the server and shows in both.
    TypeAnError();
    ASSERT_TRUE(Until([&] { return !secondBinding->Diagnostics().empty(); }));
    ui::CLspBinding* firstBinding = Controller().BindingOf(first);
    ASSERT_NE(firstBinding, nullptr);
    EXPECT_EQ(firstBinding->Diagnostics().size(), secondBinding->Diagnostics().size());
    EXPECT_EQ(Controller().Client().Document(main_)->Text(), Text());

    // The first window goes: the document stays open for the second.
    first->close();
    Pump();
    EXPECT_EQ(Controller().OpenDocuments().Users(main_), 1);
    EXPECT_TRUE(Controller().Client().IsSent(main_));
    Type(";");
    ASSERT_TRUE(Until([&] { return Controller().Client().Document(main_)->Text() == Text(); }));
    messages.answers = {IDNO};
    second->close();
    Pump();
    EXPECT_EQ(Controller().OpenDocuments().Users(main_), 0);
    EXPECT_EQ(Controller().Client().Document(main_), nullptr);
}

// An error and a warning on one line: one mark, the error's.
TEST_F(LspWindowTest, AFileThatIsNotCOrCppIsNotGivenToTheServer) {
    const std::string notes = dir.Write("notes.txt", "struct s { int x; };\n");
    dir.Write("tarnel.ini", "[Project]\r\nProject=" + root_ + "\r\n");
    Start({notes});
    ASSERT_TRUE(Active());
    Pump();
    EXPECT_EQ(Binding(), nullptr);
    EXPECT_EQ(Controller().Client().Document(notes), nullptr);
}

TEST_F(LspWindowTest, ATextTooLargeToSendIsCaughtUpOnceItFits) {
    const std::string big = dir.Write("big.c", std::string(kMaxDocumentBytes, '/') + "\n");
    dir.Write("tarnel.ini", "[Project]\r\nProject=" + root_ + "\r\n");
    Start({big});
    ASSERT_TRUE(Active());
    ASSERT_TRUE(Until([&] { return Running() && Binding(); }));
    Type("x");
    Pump();
    EXPECT_FALSE(Controller().Client().IsSent(big));
    // Cut down to a size the server takes, the copy follows and is sent.
    Active()->Edit().Extensions().SetSelection(0, static_cast<TextPos>(kMaxDocumentBytes - 2));
    Type("int v;");
    ASSERT_TRUE(Until([&] { return Controller().Client().Document(big)->Text() == Text(); }));
    EXPECT_TRUE(Controller().Client().IsSent(big));
}

TEST_F(LspWindowTest, ALineShowsTheMarkOfItsWorstDiagnostic) {
    StartWith();
    WaitReady();
    PutCaret("  return");
    Type("int *p = 1; int q = ;\n");
    auto severities = [&] {
        std::set<int> seen;
        for (const Diagnostic& diagnostic : Binding()->Diagnostics())
            if (diagnostic.range.start.line == 3)
                seen.insert(diagnostic.severity);
        return seen;
    };
    ASSERT_TRUE(Until([&] { return severities() == std::set<int>{kSeverityError, kSeverityWarning}; }))
        << Binding()->Diagnostics().size();
    EXPECT_EQ(Sci(QsciScintillaBase::SCI_MARKERGET, 3) & (7L << 16), 1L << 16);
    // The number and fold margins show none of them.
    for (unsigned long margin : {1UL, 2UL})
        EXPECT_EQ(Sci(QsciScintillaBase::SCI_GETMARGINMASKN, margin) & (7L << 16), 0) << margin;
}

// Tool tips show the text as it stands, even when it looks like markup.
TEST(LspToolTipTest, TextThatLooksLikeMarkupShowsAsItStands) {
    for (const std::string text : {"no member named 'x' in 'vector<int>'", "<b>a</b> & <br>",
                                   "int f(int a,\n      int b)"}) {
        QTextDocument shown;
        shown.setHtml(ui::PlainToolTip(text));
        QString plain = shown.toPlainText();
        plain.replace(QChar::LineSeparator, '\n');
        EXPECT_EQ(plain.toStdString(), text);
    }
}

TEST_F(LspWindowTest, CompletionAfterADotListsTheMembersAndInsertsTheChosen) {
    StartWith();
    WaitReady();
    PutCaret("  return");
    Type("s.");
    ASSERT_TRUE(Until([&] { return Binding()->ShownCompletions().size() == 2; }));
    EXPECT_TRUE(Sci(QsciScintillaBase::SCI_AUTOCACTIVE));
    Type("y");
    ASSERT_TRUE(Until([&] { return Binding()->ShownCompletions().size() == 1; }));
    EXPECT_EQ(Binding()->ShownCompletions()[0].filterText, "y");
    QTest::keyClick(&Active()->Edit(), Qt::Key_Return);
    EXPECT_NE(Text().find("\ns.y  return"), std::string::npos) << Text();
    EXPECT_FALSE(Sci(QsciScintillaBase::SCI_AUTOCACTIVE));
}

// A server that cuts lists short (here to one item): what is typed asks again, so that the
// member left out the first time is offered.
TEST_F(LspWindowTest, AListCutShortIsAskedForAgainAsTheUserTypes) {
    const std::string wrapper = dir.Write("short-clangd", "#!/bin/sh\nexec " +
                                          ui::FindServerProgram("clangd") +
                                          " --limit-results=1 \"$@\"\n");
    std::filesystem::permissions(wrapper, std::filesystem::perms::owner_all);
    StartWith("[Settings]\r\nClangdProgram=" + wrapper + "\r\n");
    WaitReady();
    PutCaret("  return");
    Type("s.");
    ASSERT_TRUE(Until([&] { return Binding()->ShownCompletions().size() == 1; }));
    const std::string first = Binding()->ShownCompletions()[0].filterText;
    const std::string other = first == "x" ? "y" : "x";
    Type(other);
    ASSERT_TRUE(Until([&] {
        return Binding()->ShownCompletions().size() == 1 &&
               Binding()->ShownCompletions()[0].filterText == other;
    }));
    QTest::keyClick(&Active()->Edit(), Qt::Key_Return);
    EXPECT_NE(Text().find("\ns." + other + "  return"), std::string::npos) << Text();
}

TEST_F(LspWindowTest, TheServersCopyFollowsTypingAndTheEditorsOwnCommands) {
    StartWith();
    WaitReady();
    const std::string& copy = Controller().Client().Document(main_)->Text();
    PutCaret("  return");
    Type("\n");
    QTest::keyClick(&Active()->Edit(), Qt::Key_Up);
    Type("  s.\xC3\xA9");
    ASSERT_TRUE(Until([&] { return copy == Text(); }));
    // The editing commands change the text without reporting each change.
    Active()->Edit().Extensions().SetSelection(0, static_cast<TextPos>(Text().size()));
    ASSERT_TRUE(Command(kCmdShiftRight));
    ASSERT_TRUE(Command(kCmdUpperCase));
    ASSERT_TRUE(Until([&] { return copy == Text(); }));
    EXPECT_NE(Text().find("INT MAIN"), std::string::npos);
}

TEST_F(LspWindowTest, GoToDefinitionOpensTheHeaderAndBackReturns) {
    StartWith();
    WaitReady();
    PutCaret("square(s", 2);
    ASSERT_TRUE(Command(kCmdGotoDefinition));
    ASSERT_TRUE(Until([&] { return Active()->GetDocumentName() == header_; }));
    TextPos start = 0, end = 0;
    Active()->Edit().GetSel(start, end);
    EXPECT_EQ(static_cast<std::size_t>(start), Text().find("square"));
    ASSERT_TRUE(Command(kCmdNavigateBack));
    EXPECT_EQ(Active()->GetDocumentName(), main_);
    ASSERT_TRUE(Command(kCmdNavigateForward));
    EXPECT_EQ(Active()->GetDocumentName(), header_);
}

TEST_F(LspWindowTest, ReferencesFillALogWhoseLinesJump) {
    StartWith();
    WaitReady();
    WaitIndexed();
    PutCaret("square(s");
    ASSERT_TRUE(Command(kCmdFindReferences));
    ui::CTnLog* log = nullptr;
    ASSERT_TRUE(Until([&] {
        log = dynamic_cast<ui::CTnLog*>(Frame().ActiveChild());
        return log && std::string(log->Edit().GetText()).find("other.c") != std::string::npos;
    }));
    const std::string text(log->Edit().GetText());
    EXPECT_NE(text.find(main_ + "(4,10): return square(s.x);"), std::string::npos) << text;
    EXPECT_NE(text.find(other_ + "(2,"), std::string::npos) << text;
    EXPECT_EQ(log->windowTitle().toStdString().find("REFERENCES square"), 0u);
    // The line of other.c jumps into it.
    const std::size_t line = std::count(text.begin(), text.begin() + text.find(other_), '\n');
    RightClickLine(*log, line);
    EXPECT_EQ(Active()->GetDocumentName(), other_);
}

TEST_F(LspWindowTest, RenameListsTheFilesThenChangesThemAll) {
    StartWith();
    WaitReady();
    WaitIndexed();
    PutCaret("square(s");
    dialogs.script.push_back([](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("newName")->setText("squared");
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Command(kCmdRenameSymbol));
    ASSERT_TRUE(Until([&] { return Text().find("squared(") != std::string::npos; }));
    ASSERT_FALSE(messages.shown.empty());
    const std::string question = messages.shown.back().text;
    EXPECT_NE(question.find(header_), std::string::npos) << question;
    EXPECT_NE(question.find(other_), std::string::npos) << question;
    EXPECT_NE(ReadFileBytes(other_).find("squared(p.x) + squared(p.y)"), std::string::npos);
    EXPECT_NE(ReadFileBytes(header_).find("int squared(int v)"), std::string::npos);
    // clangd reads the header anew: the renamed call is no undeclared function.
    const int before = Binding()->Publications();
    ASSERT_TRUE(Until([&] { return Binding()->Publications() > before; }));
    EXPECT_TRUE(Binding()->Diagnostics().empty()) << Binding()->Diagnostics()[0].message;
    // The open document changed as one step: one undo brings it back.
    ASSERT_TRUE(Command(kCmdUndo));
    EXPECT_NE(Text().find("return square(s.x);"), std::string::npos) << Text();
}

TEST_F(LspWindowTest, AnotherProjectStartsTheServerAgainWithItsOwnFlags) {
    StartWith();
    WaitReady();
    EXPECT_EQ(Controller().ServerCommand().arguments.back(), "--compile-commands-dir=" + root_);
    // A project without a database of its own gets one written from its preset, into the
    // cache folder, here inside the test's own folder.
    const char* savedCache = std::getenv("XDG_CACHE_HOME");
    const std::string saved = savedCache ? savedCache : "";
    ::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
    std::filesystem::create_directories(dir.path() / "second");
    const std::string file = dir.Write("second/lone.c", "int lone(void) { return 1; }\n");
    App().settings.projectDir = root_ + "/second";
    ASSERT_TRUE(Frame().OpenFile(file, std::nullopt));
    Pump();
    ASSERT_TRUE(Until([&] { return Controller().Client().Starts() == 2 && Running(); }));
    const std::string last = Controller().ServerCommand().arguments.back();
    ASSERT_EQ(last.rfind("--compile-commands-dir=", 0), 0u) << last;
    const std::string database = last.substr(23) + "/compile_commands.json";
    EXPECT_EQ(database.rfind(dir / "cache/tarnel/", 0), 0u) << database;
    EXPECT_NE(ReadFileBytes(database).find(file), std::string::npos) << database;
    if (savedCache)
        ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}

// The cache folder of a test is inside its own folder; the old one comes back after it.
class CacheInside {
public:
    explicit CacheInside(const std::string& folder) {
        if (const char* old = std::getenv("XDG_CACHE_HOME"))
            saved_ = old;
        had_ = std::getenv("XDG_CACHE_HOME") != nullptr;
        ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    }
    ~CacheInside() {
        if (had_)
            ::setenv("XDG_CACHE_HOME", saved_.c_str(), 1);
        else
            ::unsetenv("XDG_CACHE_HOME");
    }

private:
    std::string saved_;
    bool had_ = false;
};

// A file that compiles only with -DWANTED, in a project without a database of its own.
class LspFlagsTest : public LspWindowTest {
protected:
    void SetUp() override {
        LspWindowTest::SetUp();
        if (IsSkipped())
            return;
        std::filesystem::remove(dir.path() / "compile_commands.json");
        wanted_ = dir.Write("wanted.c", "#ifndef WANTED\n#error WANTED is not defined\n#endif\n"
                                        "int wanted(void) { return 0; }\n");
    }
    void StartOn(const std::string& settings) {
        dir.Write("tarnel.ini", "[Project]\r\nProject=" + root_ + "\r\n" + settings);
        Start({wanted_});
        ASSERT_TRUE(Active());
        WaitReady();
    }
    bool Complains() {
        for (const Diagnostic& diagnostic : Binding()->Diagnostics())
            if (diagnostic.message.find("WANTED is not defined") != std::string::npos)
                return true;
        return false;
    }
    std::string DatabaseFolder() {
        const std::string last = Controller().ServerCommand().arguments.back();
        return last.rfind("--compile-commands-dir=", 0) == 0 ? last.substr(23) : std::string();
    }

    CacheInside cache_{(dir / "cache")};
    std::string wanted_;
};

TEST_F(LspFlagsTest, ConfigureProjectWritesTheFlagsAgainAndTheServerTakesThem) {
    StartOn("[GNU C]\r\nCompileArgs=-c\r\n");
    ASSERT_TRUE(Until([&] { return Complains(); }));
    EXPECT_EQ(DatabaseFolder().rfind(dir / "cache/tarnel/", 0), 0u) << DatabaseFolder();
    // Configure Project: CompileArgs gets -DWANTED, with the dialog's own Set button.
    dialogs.script.push_back([](QDialog& dialog) {
        auto* options = dialog.findChild<QListWidget*>("231");
        options->setCurrentItem(options->findItems("CompileArgs=", Qt::MatchStartsWith).value(0));
        auto* setting = dialog.findChild<QLineEdit*>("204");
        setting->selectAll();
        QTest::keyClicks(setting, "-c -DWANTED");
        dialog.findChild<QPushButton*>("251")->click();
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(Command(kCmdConfigureProject));
    ASSERT_TRUE(Until([&] { return Controller().Client().Starts() == 2 && Running(); }));
    EXPECT_NE(ReadFileBytes(DatabaseFolder() + "/compile_commands.json").find("-DWANTED"),
              std::string::npos);
    ASSERT_TRUE(Until([&] { return Binding()->Publications() > 0 && !Complains(); }));
    // Nothing changed: the server is left as it runs.
    dialogs.script.push_back([](QDialog& dialog) {
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(Command(kCmdConfigureProject));
    Pump();
    EXPECT_EQ(Controller().Client().Starts(), 2);
    // The build mode chooses the other options: Debug Build off drops the -D of the debug ones.
    App().settings.SetCompilerValue("CompileArgs", "-c");
    App().settings.SetCompilerValue("CompileDebug", "-g -DWANTED");
    App().settings.debugBuild = true;
    Controller().CheckCompileFlags();
    ASSERT_TRUE(Until([&] { return Controller().Client().Starts() == 3 && Running(); }));
    ASSERT_TRUE(Until([&] { return Binding()->Publications() > 0 && !Complains(); }));
    App().settings.debugBuild = false;
    Controller().CheckCompileFlags();
    ASSERT_TRUE(Until([&] { return Controller().Client().Starts() == 4 && Running(); }));
    ASSERT_TRUE(Until([&] { return Complains(); }));
}

// A build folder named in the settings, holding the database a build leaves there after the
// server started: the server is started again on it.
TEST_F(LspFlagsTest, ADatabaseLeftInTheBuildFolderLaterIsTaken) {
    StartOn("BuildDir=out/debug\r\n");
    ASSERT_TRUE(Until([&] { return Complains(); }));
    std::filesystem::create_directories(dir.path() / "out/debug");
    dir.Write("out/debug/compile_commands.json",
              "[{\"directory\":\"" + root_ + "\",\"file\":\"wanted.c\","
              "\"arguments\":[\"gcc\",\"-DWANTED\",\"-c\",\"wanted.c\"]}]");
    ASSERT_TRUE(Until([&] { return Controller().Client().Starts() == 2 && Running(); }));
    EXPECT_EQ(DatabaseFolder(), root_ + "/out/debug");
    ASSERT_TRUE(Until([&] { return Binding()->Publications() > 0 && !Complains(); }));
}

TEST_F(LspWindowTest, AKilledServerComesBackWithTheDocuments) {
    StartWith();
    WaitReady();
    const qint64 pid = Controller().Host().ServerPid();
    ASSERT_GT(pid, 0);
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ASSERT_TRUE(Until([&] { return Controller().Client().Starts() == 2 && Running(); }));
    PutCaret("square(s", 2);
    ASSERT_TRUE(Command(kCmdGotoDefinition));
    ASSERT_TRUE(Until([&] { return Active()->GetDocumentName() == header_; }));
}

// The message of the error under the caret stays while the server comes and goes: its news
// ("starting", "restarted", "ready") does not replace what the user is reading.
TEST_F(LspWindowTest, TheServersNewsLeavesTheMessageUnderTheCaret) {
    StartWith();
    WaitReady();
    TypeAnError();
    ASSERT_TRUE(Until([&] { return !Binding()->Diagnostics().empty(); }));
    const Diagnostic error = Binding()->Diagnostics()[0];
    const std::size_t start = Controller().Client().Document(main_)->OffsetOf(error.range.start);
    Active()->Edit().Extensions().SetSelection(static_cast<TextPos>(start), static_cast<TextPos>(start));
    ASSERT_TRUE(Until([&] { return StatusMessage() == error.message; }));
    const int before = Binding()->Publications();
    ::kill(static_cast<pid_t>(Controller().Host().ServerPid()), SIGKILL);
    std::set<std::string> shown;
    ASSERT_TRUE(Until([&] {
        shown.insert(StatusMessage());
        return Controller().Client().Starts() == 2 && Running() && Binding()->Publications() > before;
    }));
    shown.erase(error.message);
    EXPECT_TRUE(shown.empty()) << *shown.begin();
}

TEST_F(LspWindowTest, AMissingProgramIsToldOnceAndEditingGoesOn) {
    StartWith("[Settings]\r\nClangdProgram=" + root_ + "/no-such-clangd\r\n");
    ASSERT_TRUE(Until([&] { return Controller().Client().State() == LspState::missing; }));
    ASSERT_TRUE(Frame().OpenFile(other_, std::nullopt));
    Pump();
    ASSERT_TRUE(Active());
    int told = 0;
    for (const ShownMessage& shown : messages.shown)
        told += shown.text.find("apt-get install clangd") != std::string::npos;
    EXPECT_EQ(told, 1);
    Type("x");
    EXPECT_EQ(Text().substr(0, 1), "x");
}

TEST_F(LspWindowTest, TheGlobalSwitchKeepsTheServerOffAndTurnsItOn) {
    StartWith("[Settings]\r\nCodeIntelligence=0\r\n");
    QTest::qWait(200);
    EXPECT_EQ(Controller().Client().State(), LspState::off);
    EXPECT_EQ(Binding(), nullptr);
    // Global Settings turns it on: the open window is bound and the server starts.
    dialogs.script.push_back([](QDialog& dialog) {
        dialog.findChild<QCheckBox*>("278")->setChecked(true);
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(Command(kCmdGlobalSettings));
    WaitReady();
    // And off again: the server stops, the window's marks go.
    dialogs.script.push_back([](QDialog& dialog) {
        dialog.findChild<QCheckBox*>("278")->setChecked(false);
        dialog.accept();
        return dialog.result();
    });
    ASSERT_TRUE(Command(kCmdGlobalSettings));
    EXPECT_EQ(Binding(), nullptr);
    ASSERT_TRUE(Until([&] { return Controller().Client().State() == LspState::off; }));
    ASSERT_TRUE(Exit());
    EXPECT_NE(Ini().find("CodeIntelligence=0"), std::string::npos);
}

} // namespace
} // namespace tn::test
