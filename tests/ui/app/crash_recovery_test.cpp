// The program killed (SIGKILL) in the middle of edits, with folders of its own: the real
// program keeps its session on disk from the first window on; a run typing into two documents
// is killed while it types; the next start offers both texts, and a clean end leaves the
// recovery folder empty. The runs that type are child processes running the program's
// application object, as an offscreen program takes no keys from outside.
#include "core/app/program_location.h"
#include "core/files/regional_settings.h"
#include "core/recovery/recovery_folder.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "ui/app/tn_app.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/frame/recovery_dialog.h"
#include "ui/frame/tn_frame.h"
#include "ui_fakes.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace tn::test {
namespace {

namespace fs = std::filesystem;

// The environment of every run: its own home, settings and state folders.
void UseFolders(const TempDir& dir) {
    ::setenv("HOME", (dir / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (dir / "state").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// A child process running `body` (its result is the exit status).
pid_t Fork(const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    return pid;
}

int ExitStatus(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Pump() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The program as its entry point makes it, with questions and dialogs answered by the run.
struct Program {
    Program()
        : services{messages,
                   beeper,
                   clock,
                   locks,
                   regional,
                   dialogs,
                   &help,
                   &documents,
                   "/usr/bin/tarnel",
                   UserSettingsFileFromEnvironment(),
                   false},
          app(services) {
        app.SetRecoveryRoot(RecoveryRootFromEnvironment());
    }
    ui::CTnFileEdit* Active() { return dynamic_cast<ui::CTnFileEdit*>(app.Frame()->ActiveChild()); }
    void Type(const char* text) {
        QTest::keyClicks(&Active()->Edit(), text);
        Pump();
    }

    FakeMessageBox messages;
    FakeBeeper beeper;
    FakeClock clock;
    FakeLockKeys locks;
    CFixedRegionalSettings regional;
    ScriptedDialogs dialogs;
    FakeHelp help;
    ui::CFileEditFactory documents;
    ui::AppServices services;
    ui::CTnApp app;
};

int Fail(const char* what) {
    std::fprintf(stderr, "crash recovery run: %s\n", what);
    return 1;
}

std::size_t SessionFolders(const std::string& root) {
    std::size_t count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root, error))
        count += entry.is_directory();
    return count;
}

TEST(CrashRecovery, KilledInTheMiddleOfEditsTheNextStartRecoversAndACleanEndLeavesNothing) {
    TempDir dir;
    const std::string source = dir.Write("work.c", "int a;\n");
    UseFolders(dir);
    const std::string ini = UserSettingsFileFromEnvironment();
    const std::string root = RecoveryRootFromEnvironment();

    // 1. The real program opens the file; once its session is on disk it is killed.
    const pid_t real = Fork([&] {
        ::execl(TARNEL_PROGRAM, TARNEL_PROGRAM, source.c_str(), static_cast<char*>(nullptr));
        return 127;
    });
    bool written = false;
    for (int wait = 0; wait < 600 && !written; ++wait) {
        written = ReadFileBytes(ini).find("Edit01=" + source) != std::string::npos;
        if (!written)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(real, SIGKILL);
    EXPECT_EQ(ExitStatus(real), 128 + SIGKILL);
    ASSERT_TRUE(written) << "the session was written when the window opened:\n"
                         << ReadFileBytes(ini);
    EXPECT_TRUE(FindRecoverable(root, "").documents.empty()) << "nothing was changed, nothing to recover";

    // 2. A run restores that session, types into the file and a new document, and is killed
    // while it goes on typing.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t typing = Fork([&] {
        ::close(ready[0]);
        int argc = 1;
        char name[] = "tarnel";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        Program program;
        if (!program.app.InitInstance({}))
            return Fail("no start");
        Pump();
        if (!program.Active() || program.Active()->GetDocumentName() != source)
            return Fail("the session did not reopen the file");
        program.Type("/* edited */ ");
        program.app.Frame()->OnCommand(1001); // File New
        Pump();
        program.Type("draft text");
        for (ui::CTnChild* child : program.app.Frame()->Children())
            if (auto* window = dynamic_cast<ui::CTnFileEdit*>(child))
                window->FlushRecoveryCopy();
        if (::write(ready[1], "R", 1) != 1)
            return Fail("no pipe");
        for (;;)
            program.Type("x");
    });
    ::close(ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the typing run ended early";
    ::close(ready[0]);
    ::kill(typing, SIGKILL);
    EXPECT_EQ(ExitStatus(typing), 128 + SIGKILL);
    ASSERT_EQ(FindRecoverable(root, "").documents.size(), 2u);
    EXPECT_EQ(ReadFileBytes(source), "int a;\n") << "the file itself is untouched";

    // 3. The next start offers both; recovered, they are modified documents again. A clean
    // end, discarding them, leaves the recovery folder empty.
    const pid_t next = Fork([&] {
        int argc = 1;
        char name[] = "tarnel";
        char* argv[] = {name, nullptr};
        QApplication application(argc, argv);
        Program program;
        std::vector<std::string> offered;
        program.dialogs.script.push_back([&](QDialog& dialog) {
            auto& recovery = static_cast<ui::CRecoveryDialog&>(dialog);
            for (int n = 0; n < recovery.List()->count(); ++n)
                offered.push_back(recovery.List()->item(n)->text().toStdString());
            return static_cast<int>(QDialog::Accepted);
        });
        if (!program.app.InitInstance({}))
            return Fail("no start");
        Pump();
        if (offered.size() != 2 || offered[0] != source + ", line 1" ||
            offered[1].rfind("File1 (untitled), line 1", 0) != 0)
            return Fail("the offer is not the two documents");
        int found = 0;
        for (ui::CTnChild* child : program.app.Frame()->Children()) {
            auto* window = dynamic_cast<ui::CTnFileEdit*>(child);
            if (!window || !window->IsModified())
                continue;
            const std::string text(window->Edit().GetText());
            if (window->GetDocumentName() == source && text.rfind("/* edited */ int a;", 0) == 0)
                ++found;
            else if (text.rfind("draft text", 0) == 0)
                ++found;
        }
        if (found != 2)
            return Fail("the recovered texts are not in modified windows");
        for (int n = 0; n < 4; ++n)
            program.messages.answers.push_back(IDNO); // their changes are not saved
        if (!program.app.Frame()->CloseDown())
            return Fail("the close was refused");
        Pump();
        program.app.ExitInstance();
        return 0;
    });
    EXPECT_EQ(ExitStatus(next), 0);
    EXPECT_EQ(SessionFolders(root), 0u) << "a clean end leaves the folder empty";
    EXPECT_EQ(ReadFileBytes(source), "int a;\n");
}

} // namespace
} // namespace tn::test
