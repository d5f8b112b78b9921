// Unsaved work kept safe: each modified document's copy in the recovery folder, the session
// written as windows come and go, and the offer of what a program that died left.
#include "file_edit_fixture.h"

#include "core/recovery/recovery_folder.h"
#include "core/resources/command_ids.h"
#include "ui/files/copy_rename_dialog.h"
#include "ui/files/files_controller.h"
#include "ui/files/manage_files_dialog.h"
#include "ui/frame/recovery_dialog.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <QListWidget>

#include <filesystem>
#include <fstream>

namespace tn::test {
namespace {

namespace fs = std::filesystem;

class FileEditRecovery : public FileEditTest {
protected:
    FileEditRecovery() { recoveryRoot = dir / "state/tarnel/recovery"; }
    // The copies in this program's session folder.
    std::vector<RecoveryRecord> Copies() {
        std::vector<RecoveryRecord> copies;
        for (const auto& entry : fs::directory_iterator(App().recovery.Folder())) {
            if (entry.path().extension() != ".tnr")
                continue;
            if (auto record = DecodeRecoveryRecord(ReadFileBytes(entry.path().string())))
                copies.push_back(*record);
        }
        return copies;
    }
    std::size_t EntriesUnderRoot() {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(recoveryRoot))
            ++count;
        return count;
    }
};

TEST_F(FileEditRecovery, AModifiedDocumentIsCopiedUntilItIsCleanOrClosed) {
    const std::string path = dir.Write("a.c", "int a;\n");
    Start({path});
    ui::CTnFileEdit* window = Active();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(App().recovery.IsOpen());
    EXPECT_FALSE(window->FlushRecoveryCopy()) << "nothing changed, nothing to copy";
    window->Edit().Extensions().SetSelection(6, 6);
    Type(" int b;");
    ASSERT_TRUE(window->FlushRecoveryCopy());
    std::vector<RecoveryRecord> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0], (RecoveryRecord{path, false, kFormatUnix, 13, "int a; int b;\r\n"}));
    EXPECT_EQ(ReadFileBytes(path), "int a;\n") << "never in the document's own place";

    // Undone back to the saved text, the copy goes; changed again, it comes back.
    while (window->Edit().CanUndo())
        Command(kCmdUndo);
    EXPECT_FALSE(window->IsModified());
    EXPECT_EQ(window->Edit().GetText(), "int a;\r\n");
    EXPECT_TRUE(Copies().empty());
    Type("x");
    ASSERT_TRUE(window->FlushRecoveryCopy());
    EXPECT_EQ(Copies().size(), 1u);
    ASSERT_TRUE(Command(kSave));
    EXPECT_TRUE(Copies().empty()) << "saved";

    // An untitled document too; closing it without saving leaves nothing.
    Command(kNew);
    Type("draft");
    ASSERT_TRUE(Active()->FlushRecoveryCopy());
    copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0].untitled);
    EXPECT_EQ(copies[0].name, "File1");
    messages.answers.push_back(IDNO); // do not save
    Active()->close();
    Pump();
    EXPECT_TRUE(Copies().empty());

    // A clean end leaves the folder empty.
    Type("y");
    messages.answers.push_back(IDNO);
    ASSERT_TRUE(Exit());
    EXPECT_EQ(EntriesUnderRoot(), 0u);
}

TEST_F(FileEditRecovery, TheNextStartOffersWhatADeadProgramLeft) {
    const std::string kept = dir.Write("kept.c", "old text\r\n");
    const std::string gone = dir / "gone.c";
    {
        // A session whose program died: its lock went with it, its copies stayed.
        CRecoverySession dead;
        ASSERT_TRUE(dead.Open(recoveryRoot));
        ASSERT_TRUE(
            dead.Write(dead.NewKey(), {kept, false, kFormatUnix, 5, "new text\r\nmore\r\n"}));
        ASSERT_TRUE(dead.Write(dead.NewKey(), {"File2", true, kFormatDos, 0, "scratch"}));
        ASSERT_TRUE(dead.Write(dead.NewKey(), {gone, false, kFormatDos, 0, "orphan"}));
    }
    std::vector<std::string> listed;
    dialogs.script.push_back([&](QDialog& dialog) {
        auto& recovery = static_cast<ui::CRecoveryDialog&>(dialog);
        for (int n = 0; n < recovery.List()->count(); ++n)
            listed.push_back(recovery.List()->item(n)->text().toStdString());
        recovery.SetChecked(2, false); // "File2": discarded
        return static_cast<int>(QDialog::Accepted);
    });
    Start();
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"RecoveryDialog"});
    EXPECT_EQ(listed, (std::vector<std::string>{gone + ", line 1", kept + ", line 1",
                                                "File2 (untitled), line 1"}));
    ASSERT_EQ(Windows().size(), 2u);
    ui::CTnFileEdit* file = nullptr;
    ui::CTnFileEdit* orphan = nullptr;
    for (ui::CTnFileEdit* window : Windows())
        (window->GetDocumentName() == kept ? file : orphan) = window;
    ASSERT_TRUE(file && orphan);
    EXPECT_EQ(file->Edit().GetText(), "new text\r\nmore\r\n");
    EXPECT_TRUE(file->IsModified());
    EXPECT_EQ(file->Format(), kFormatUnix);
    TextPos start, end;
    file->Edit().GetSel(start, end);
    EXPECT_EQ(end, 5u) << "the caret where it was";
    ASSERT_TRUE(file->Edit().Undo());
    EXPECT_EQ(file->Edit().GetText(), "old text\r\n") << "Undo goes back to the file's text";
    EXPECT_EQ(orphan->Edit().GetText(), "orphan");
    EXPECT_EQ(orphan->GetDocumentName(), gone) << "a file that is gone keeps its name";
    EXPECT_TRUE(orphan->IsModified());
    EXPECT_EQ(ReadFileBytes(kept), "old text\r\n");
    // Nothing of the dead session is left; the recovered texts are this program's copies now.
    std::size_t sessions = 0;
    for (const auto& entry : fs::directory_iterator(recoveryRoot))
        sessions += entry.is_directory();
    EXPECT_EQ(sessions, 1u);
    EXPECT_TRUE(FindRecoverable(recoveryRoot, App().recovery.Folder()).documents.empty());
}

// Edited, copied, the program killed, the file removed: the next start's session does not ask
// to create the file, and the recovered window keeps its name; Save writes it there.
TEST_F(FileEditRecovery, ADeletedFilesCopyComesBackUnderItsNameWithoutTheSessionsQuestion) {
    const std::string path = dir.Write("a.c", "int a;\n");
    // The session's options (a horizontal scroll bar alone) are not those of new windows.
    std::ofstream(ini) << "[Session]\nEditCount=1\nEdit01=" << path << ",4\n";
    {
        CRecoverySession dead;
        ASSERT_TRUE(dead.Open(recoveryRoot));
        ASSERT_TRUE(dead.Write(dead.NewKey(), {path, false, kFormatUnix, 9, "int a, b;\r\n"}));
    }
    fs::remove(path);
    dialogs.script.push_back([](QDialog&) { return static_cast<int>(QDialog::Accepted); });
    Start();
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.at(0).text;
    ASSERT_EQ(Windows().size(), 1u);
    ui::CTnFileEdit* window = Windows()[0];
    EXPECT_EQ(window->GetDocumentName(), path);
    EXPECT_EQ(window->windowTitle().toStdString(), path);
    EXPECT_EQ(window->Edit().GetText(), "int a, b;\r\n");
    EXPECT_TRUE(window->IsModified());
    EXPECT_FALSE(fs::exists(path)) << "nothing written before Save";
    EXPECT_EQ(window->flags & 0x3Fu, 0x04u) << "with the session's options";
    Frame().MdiArea()->setActiveSubWindow(window);
    Pump();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(dialogs.shown.size() == 1u) << "no Save As dialog";
    EXPECT_EQ(ReadFileBytes(path), "int a, b;\n");
    EXPECT_FALSE(window->IsModified());
}

TEST_F(FileEditRecovery, DecideLaterKeepsTheCopiesAndDiscardAllRemovesThem) {
    {
        CRecoverySession dead;
        ASSERT_TRUE(dead.Open(recoveryRoot));
        ASSERT_TRUE(dead.Write(dead.NewKey(), {"File1", true, kFormatDos, 0, "keep"}));
    }
    dialogs.script.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    Start();
    EXPECT_TRUE(Windows().empty());
    Stop();
    EXPECT_EQ(FindRecoverable(recoveryRoot, "").documents.size(), 1u) << "offered again next time";
    dialogs.shown.clear();
    dialogs.script.push_back(
        [](QDialog&) { return static_cast<int>(ui::CRecoveryDialog::kDiscardAll); });
    Start();
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(Windows().empty());
    EXPECT_TRUE(FindRecoverable(recoveryRoot, "").documents.empty());
}

// Nothing in the state folder stops the start: a bad copy is named once and the others are
// offered; a recovery folder that cannot be made is told once, and editing goes on.
TEST_F(FileEditRecovery, BadCopiesAndAnUnusableFolderAreToldOnce) {
    std::string deadFolder;
    {
        CRecoverySession dead;
        ASSERT_TRUE(dead.Open(recoveryRoot));
        ASSERT_TRUE(dead.Write(dead.NewKey(), {"File1", true, kFormatDos, 0, "keep"}));
        deadFolder = dead.Folder();
    }
    std::ofstream(deadFolder + "/huge.tnr") << "Tarnel recovery 1\nname=/x\nlength=99999999999\n\n";
    dialogs.script.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    Start();
    EXPECT_EQ(dialogs.shown, std::vector<std::string>{"RecoveryDialog"});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text,
              "These recovery copies could not be read and were set aside:\n" + deadFolder +
                  "/huge.tnr.bad");
    Stop();

    // A session folder that goes away while the program runs: told at the first copy only.
    messages.shown.clear();
    Start();
    const std::string folder = App().recovery.Folder();
    fs::remove_all(folder);
    dir.Write(folder.substr(dir.path().string().size() + 1), "in the way");
    Command(kNew);
    Type("a");
    ASSERT_TRUE(Active()->FlushRecoveryCopy());
    Type("b");
    ASSERT_TRUE(Active()->FlushRecoveryCopy());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Unsaved documents cannot be kept for recovery in\n'" +
                                          folder + "'\nAll or part of the path is invalid");
    messages.answers.push_back(IDNO);
    Stop();

    messages.shown.clear();
    dialogs.shown.clear();
    fs::remove_all(dir / "state");
    dir.Write("state", "a file where the folder belongs");
    const std::string path = dir.Write("a.c", "a\n");
    Start({path});
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Unsaved documents cannot be kept for recovery in\n'" +
                                          recoveryRoot + "'\nAll or part of the path is invalid");
    EXPECT_FALSE(App().recovery.IsOpen());
    Type("x");
    EXPECT_FALSE(Active()->FlushRecoveryCopy());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(FileEditRecovery, TheSessionIsWrittenAsWindowsOpenAndClose) {
    const std::string a = dir.Write("a.c", "a\r\n");
    const std::string b = dir.Write("b.c", "b\r\n");
    Start();
    ASSERT_TRUE(Frame().OpenFile(a, std::nullopt));
    Pump();
    EXPECT_NE(Ini().find("Edit01=" + a + ",24"), std::string::npos) << Ini();
    ASSERT_TRUE(Frame().OpenFile(b, std::nullopt));
    Pump();
    EXPECT_NE(Ini().find("EditCount=2"), std::string::npos) << Ini();
    Active()->close();
    Pump();
    EXPECT_NE(Ini().find("EditCount=1"), std::string::npos) << Ini();
    EXPECT_EQ(Ini().find(b + ",24"), std::string::npos) << Ini();
}

// Renamed in Manage Files, an open document's window follows: its title, the session, its
// recovery copy, and what Save writes; modified or not.
TEST_F(FileEditRecovery, AWindowFollowsItsFileRenamedInManageFiles) {
    const std::string a = dir.Write("a.c", "int a;\n");
    const std::string b = dir.Write("b.c", "int b;\n");
    fs::create_directory(dir / "sub");
    const std::string moved = dir / "sub/moved.c";
    const std::string renamedB = dir / "b.txt";
    const std::string bin = dir.Write("c.bin", std::string(64, '\x01'));
    const std::string renamedBin = dir / "sub/c.dat";
    Start({a, b});
    ASSERT_TRUE(Frame().OpenFile(bin, ui::kOpenReadOnly | ui::kOpenHexView));
    ui::CTnChild* hexView = Frame().ActiveChild();
    ASSERT_NE(hexView, nullptr);
    ASSERT_TRUE(ChangeDir(dir.path().string()));
    ui::CTnFileEdit* windowA = nullptr;
    ui::CTnFileEdit* windowB = nullptr;
    for (ui::CTnFileEdit* window : Windows())
        (window->GetDocumentName() == a ? windowA : windowB) = window;
    ASSERT_TRUE(windowA && windowB);
    Frame().MdiArea()->setActiveSubWindow(windowA);
    Pump();
    Type("x");
    ASSERT_TRUE(windowA->FlushRecoveryCopy());

    Key(Qt::Key_F4);
    ui::CManageFilesDialog* manage = Capability<ui::CFilesController>().ManageFilesDialog();
    ASSERT_NE(manage, nullptr);
    for (auto [from, to] :
         {std::pair{a, moved}, std::pair{b, renamedB}, std::pair{bin, renamedBin}}) {
        dialogs.script.push_back([to = to](QDialog& dialog) {
            auto& rename = static_cast<ui::CCopyRenameDialog&>(dialog);
            rename.ToField()->setText(QString::fromStdString(to));
            rename.accept();
            return rename.result();
        });
        manage->FilesField()->setText(QString::fromStdString(from));
        manage->Button(ui::CManageFilesDialog::kRename)->click();
        Pump();
    }
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(windowA->GetDocumentName(), moved);
    EXPECT_EQ(windowA->windowTitle().toStdString(), moved);
    EXPECT_EQ(windowA->directory, dir / "sub");
    EXPECT_EQ(windowB->GetDocumentName(), renamedB);
    EXPECT_EQ(hexView->GetDocumentName(), renamedBin) << "a hexadecimal view follows too";
    EXPECT_TRUE(windowA->IsModified());
    EXPECT_NE(Ini().find("=" + moved + ","), std::string::npos) << Ini();
    EXPECT_NE(Ini().find("=" + renamedB + ","), std::string::npos) << Ini();
    EXPECT_EQ(Ini().find("=" + a + ","), std::string::npos) << Ini();
    std::vector<RecoveryRecord> copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].name, moved);

    Frame().MdiArea()->setActiveSubWindow(windowA);
    Pump();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown.at(0).text;
    EXPECT_FALSE(windowA->IsModified());
    EXPECT_EQ(ReadFileBytes(moved), "xint a;\n");
    EXPECT_FALSE(fs::exists(a)) << "the old name is not written again";
    EXPECT_FALSE(fs::exists(b));
}

} // namespace
} // namespace tn::test
