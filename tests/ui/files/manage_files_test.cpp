// The Manage Files dialog on real files in a temporary working directory: F4, the buttons,
// the Delete, Touch, Copy and Rename flows with their confirmation dialogs, Browse with names
// holding blanks, an open document as a target, and a long list.
#include "app_fixture.h"

#include "core/resources/command_ids.h"
#include "support/dir_entries.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/files/copy_rename_dialog.h"
#include "ui/files/delete_touch_dialog.h"
#include "ui/files/manage_files_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>
#include <set>

namespace tn::test {
namespace {

using ui::CCopyRenameDialog;
using ui::CDeleteTouchDialog;
using ui::CManageFilesDialog;

class ManageFilesTest : public AppTest {
protected:
    ManageFilesTest() { documents = &factory; }
    ~ManageFilesTest() override { Stop(); }

    void SetUp() override {
        ASSERT_TRUE(Start());
        work = (dir.path() / "work").string();
        std::filesystem::create_directory(work);
        ASSERT_TRUE(ChangeDir(work));
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = work + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::set<std::string> Files() { return DirectoryEntries(work); }
    CManageFilesDialog* Open() {
        Key(Qt::Key_F4);
        return Capability<ui::CFilesController>().ManageFilesDialog();
    }
    // Types the Files text and clicks a button of the dialog.
    void Do(CManageFilesDialog* dialog, const std::string& files, int button) {
        dialog->FilesField()->setText(QString::fromStdString(files));
        dialog->Button(button)->click();
        Pump();
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const ShownMessage& message : messages.shown)
            texts.push_back(message.text);
        messages.shown.clear();
        return texts;
    }

    ui::CFileEditFactory factory;
    std::string work;
};

// The confirmation dialog: the list it shows, then OK with `to` (Copy and Rename).
ScriptedDialogs::Answer Confirm(std::string* shownList, std::string to = {}) {
    return [shownList, to](QDialog& dialog) {
        if (auto* files = dynamic_cast<CDeleteTouchDialog*>(&dialog)) {
            if (shownList)
                *shownList = files->ListField()->text().toStdString();
            files->accept();
        } else if (auto* copy = dynamic_cast<CCopyRenameDialog*>(&dialog)) {
            if (shownList)
                *shownList = copy->FromField()->text().toStdString();
            copy->ToField()->setText(QString::fromStdString(to));
            copy->accept();
        }
        return dialog.result();
    };
}

TEST_F(ManageFilesTest, F4OpensOneModelessDialogThatTheFrameForgetsWhenItCloses) {
    CManageFilesDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Manage Files");
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->DirectoryText()->text().toStdString(), work);
    for (int id : {251, 252, 253, 254})
        EXPECT_FALSE(dialog->Button(id)->isEnabled()) << id;
    EXPECT_TRUE(dialog->Button(255)->isEnabled());
    QTest::keyClicks(dialog->FilesField(), "a");
    for (int id : {251, 252, 253, 254})
        EXPECT_TRUE(dialog->Button(id)->isEnabled()) << id;
    dialog->FilesField()->clear();
    EXPECT_FALSE(dialog->Button(251)->isEnabled());
    QPoint corner = Frame().centralWidget()->mapToGlobal(Frame().GetDocumentArea().topLeft());
    EXPECT_EQ(dialog->pos(), corner);
    EXPECT_EQ(Open(), dialog); // F4 again only brings it to the top
    // The editor stays usable beside it.
    NewWindow();
    EXPECT_EQ(Frame().Children().size(), 1u);
    dialog->Button(CManageFilesDialog::kCancel)->click();
    Pump();
    EXPECT_EQ(Capability<ui::CFilesController>().ManageFilesDialog(), nullptr);
    CManageFilesDialog* again = Open();
    ASSERT_NE(again, nullptr);
    QTest::keyClick(again, Qt::Key_Escape);
    Pump();
    EXPECT_EQ(Capability<ui::CFilesController>().ManageFilesDialog(), nullptr);
}

TEST_F(ManageFilesTest, DeleteAndTouchConfirmTheListAndReportMissingFiles) {
    Write("a.c", "a");
    Write("b.c", "b");
    Write("keep.h", "k");
    CManageFilesDialog* dialog = Open();
    std::string shown;
    std::string title, label;
    dialogs.script.push_back([&](QDialog& box) {
        auto& files = static_cast<CDeleteTouchDialog&>(box);
        title = files.windowTitle().toStdString();
        label = files.findChild<QLabel*>("222")->text().toStdString();
        return Confirm(&shown)(box);
    });
    Do(dialog, "*.c", CManageFilesDialog::kDelete);
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION}); // Delete warns first
    EXPECT_EQ(dialogs.shown.back(), "410");
    EXPECT_EQ(title, "Delete");
    EXPECT_EQ(label, "Delete:");
    EXPECT_EQ(shown, "a.c b.c");
    EXPECT_EQ(Files(), std::set<std::string>{"keep.h"});
    EXPECT_EQ(QApplication::focusWidget(), dialog->FilesField());

    dialogs.script.push_back(Confirm(&shown));
    Do(dialog, "keep.h new.c", CManageFilesDialog::kTouch);
    EXPECT_EQ(dialogs.titles.back(), "Touch");
    EXPECT_EQ(shown, "keep.h new.c");
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error accessing 'new.c'\nThe file could not be "
                                                "located"});
    EXPECT_EQ(Files(), std::set<std::string>{"keep.h"}); // Touch creates nothing

    // An emptied list beeps and the dialog stays; Cancel then ends the flow.
    bool stayed = false;
    dialogs.script.push_back([&](QDialog& box) {
        auto& files = static_cast<CDeleteTouchDialog&>(box);
        files.ListField()->setText("   ");
        files.accept();
        stayed = files.result() != QDialog::Accepted;
        return int{QDialog::Rejected};
    });
    Do(dialog, "keep.h", CManageFilesDialog::kDelete);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(beeper.beeps.back(), unsigned{MB_ICONSTOP});
    EXPECT_EQ(Files(), std::set<std::string>{"keep.h"});
}

TEST_F(ManageFilesTest, CopyAndRenameTakeTheirDestinationFromTheDialog) {
    Write("main.c", "int main;\n");
    Write("x.c", "x");
    CManageFilesDialog* dialog = Open();
    dialogs.script.push_back(Confirm(nullptr, "*.bak"));
    Do(dialog, "main.c", CManageFilesDialog::kCopy);
    EXPECT_EQ(dialogs.shown.back(), "420");
    EXPECT_EQ(dialogs.titles.back(), "Copy");
    EXPECT_EQ(ReadFileBytes(work + "/main.bak"), "int main;\n");

    // A To with a blank is refused and refilled with the working directory.
    std::string refilled;
    bool okWithoutTo = true;
    dialogs.script.push_back([&](QDialog& box) {
        auto& copy = static_cast<CCopyRenameDialog&>(box);
        okWithoutTo = copy.OkButton()->isEnabled();
        copy.ToField()->setText("two words");
        copy.accept();
        refilled = copy.ToField()->text().toStdString();
        return int{QDialog::Rejected};
    });
    Do(dialog, "main.c", CManageFilesDialog::kRename);
    EXPECT_FALSE(okWithoutTo);
    EXPECT_EQ(refilled, work);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].style & MB_ICONMASK, unsigned{MB_ICONSTOP});
    EXPECT_EQ(Shown(), std::vector<std::string>{"Error accessing 'two words'\nAll or part of the "
                                                "path is invalid"});

    // Several files go to a directory or a pattern, never to one file.
    dialogs.script.push_back(Confirm(nullptr, "x.c"));
    Do(dialog, "main.c main.bak", CManageFilesDialog::kCopy);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Cannot copy/rename multiple files to\n'x.c'"});
    dialogs.script.push_back(Confirm(nullptr, "*.*.old"));
    Do(dialog, "main.c main.bak", CManageFilesDialog::kRename);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Files(), (std::set<std::string>{"main.c.old", "main.bak.old", "x.c"}));
}

TEST_F(ManageFilesTest, NamesWithBlanksChosenInBrowseAreManagedWhole) {
    Write("my file.c", "m");
    Write("b.c", "b");
    Write("my", "not chosen");
    CManageFilesDialog* dialog = Open();
    dialogs.script.push_back([this](QDialog& box) {
        auto& files = dynamic_cast<ui::CTnFileDialog&>(box);
        files.setDirectory(QString::fromStdString(work));
        files.selectFile("\"my file.c\" \"b.c\"");
        files.accept();
        return files.result();
    });
    dialog->Button(CManageFilesDialog::kBrowse)->click();
    EXPECT_EQ(dialog->FilesField()->text().toStdString(),
              "\"" + work + "/my file.c\" " + work + "/b.c");
    EXPECT_EQ(QApplication::focusWidget(), dialog->FilesField());
    std::string shown;
    dialogs.script.push_back(Confirm(&shown));
    dialog->Button(CManageFilesDialog::kDelete)->click();
    Pump();
    EXPECT_EQ(shown, "b.c \"my file.c\"");
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Files(), std::set<std::string>{"my"});
}

TEST_F(ManageFilesTest, AFileOpenInAWindowIsNotReplaced) {
    Write("a.c", "new text");
    std::string open = Write("b.c", "open text\n");
    Frame().OpenFile(open, std::nullopt);
    Pump();
    ASSERT_EQ(Frame().Children().size(), 1u);
    CManageFilesDialog* dialog = Open();
    for (int button : {CManageFilesDialog::kRename, CManageFilesDialog::kCopy}) {
        dialogs.script.push_back(Confirm(nullptr, "b.c"));
        Do(dialog, "a.c", button);
        EXPECT_EQ(Shown(), std::vector<std::string>{
                               "Cannot replace a file that is open in a window\n'" + open + "'"});
    }
    EXPECT_EQ(ReadFileBytes(open), "open text\n");
    EXPECT_EQ(Files(), (std::set<std::string>{"a.c", "b.c"}));
}

TEST_F(ManageFilesTest, TenThousandNamesSurviveTheConfirmationDialogWhole) {
    for (int i = 0; i < 10000; ++i)
        std::ofstream(work + "/file" + std::to_string(i) + ".x");
    CManageFilesDialog* dialog = Open();
    std::string shown;
    dialogs.script.push_back(Confirm(&shown));
    Do(dialog, "*.x", CManageFilesDialog::kDelete);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), ' '), 9999);
    EXPECT_GT(shown.size(), 32767u);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Files().empty());
}

} // namespace
} // namespace tn::test
