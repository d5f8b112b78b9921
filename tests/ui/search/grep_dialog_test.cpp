// The Global Search dialog: its fields and buttons, its refusals, and searches of a small
// tree into a log window whose lines open the files they name.
#include "search_fixture.h"

#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/editor/tn_log.h"
#include "ui/search/grep_dialog.h"
#include "ui/tools/yield_dialog.h"

#include <QCheckBox>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace tn::test {
namespace {

class GrepDialogTest : public SearchTest {
protected:
    // A small project: two files at the top, one in a subfolder.
    void MakeTree() {
        std::filesystem::create_directories(dir.path() / "tree" / "sub");
        dir.Write("tree/main.c", "int main(void)\n{\n    return needle();\n}\n");
        dir.Write("tree/util.h", "int needle(void);\nint Needle2;\n");
        dir.Write("tree/notes.txt", "needle in a text file\n");
        dir.Write("tree/sub/deep.c", "/* a needle below */\n");
        tree = dir / "tree";
    }
    // Ctrl+Shift+F5 and the dialog it opens.
    ui::CGrepDialog* OpenDialog() {
        Key(Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);
        return Searching().GrepDialog();
    }
    // Fills the fields and presses OK.
    void Search(const std::string& pattern, const std::string& files, const std::string& in) {
        ui::CGrepDialog* dialog = Searching().GrepDialog();
        ASSERT_NE(dialog, nullptr);
        SetField(dialog->SearchFor(), pattern);
        SetField(dialog->InFiles(), files);
        SetField(dialog->InDirectory(), in);
        Click(dialog->OkButton());
    }
    std::vector<ui::CTnLog*> Logs() {
        std::vector<ui::CTnLog*> logs;
        for (ui::CTnChild* child : Frame().Children())
            if (auto* log = dynamic_cast<ui::CTnLog*>(child))
                logs.push_back(log);
        return logs;
    }

    std::string tree;
};

TEST_F(GrepDialogTest, OpensWithThePresetsFilesAndTheCurrentDirectory) {
    ui::CGrepDialog* dialog = OpenDialog(); // no document open: the Global menu's command
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Global Search");
    std::string presetFiles;
    ASSERT_TRUE(App().settings.GetCompilerValue(str::kOptGrepFiles, presetFiles));
    EXPECT_EQ(dialog->InFiles()->text().toStdString(), presetFiles);
    EXPECT_EQ(dialog->InDirectory()->text().toStdString(), GetCurrentDir());
    EXPECT_TRUE(dialog->SearchFor()->text().isEmpty());
    EXPECT_TRUE(dialog->MatchCaseBox()->isChecked());
    EXPECT_FALSE(dialog->WholeWordBox()->isChecked());
    EXPECT_TRUE(dialog->ListLinesBox()->isChecked());
    EXPECT_FALSE(dialog->SubfoldersBox()->isChecked());
    EXPECT_FALSE(dialog->OkButton()->isEnabled()); // nothing to search for yet
    SetField(dialog->SearchFor(), "x");
    EXPECT_TRUE(dialog->OkButton()->isEnabled());
    SetField(dialog->InFiles(), "");
    EXPECT_FALSE(dialog->OkButton()->isEnabled());
    EXPECT_EQ(OpenDialog(), dialog); // only brought to the front

    SetField(dialog->InFiles(), "*.txt");
    Click(dialog->DefaultsButton()); // the preset's files again, the pattern kept
    EXPECT_EQ(dialog->InFiles()->text().toStdString(), presetFiles);
    EXPECT_EQ(dialog->SearchFor()->text(), "x");
    EXPECT_TRUE(dialog->SearchFor()->hasFocus());
    Click(dialog->HelpButton());
    EXPECT_EQ(help.calls, std::vector<std::string>{"context " + App().helpPath + " 3"});
    QTest::keyClick(dialog->SearchFor(), Qt::Key_Escape);
    Pump();
    EXPECT_EQ(Searching().GrepDialog(), nullptr);
    EXPECT_TRUE(beeper.beeps.empty());
}

TEST_F(GrepDialogTest, ASearchOfATreeListsTheLinesAndARightClickOpensTheFileThere) {
    MakeTree();
    OpenDialog();
    Searching().GrepDialog()->SubfoldersBox()->setChecked(true);
    Search("needle", "*.c *.h", tree);
    ASSERT_EQ(Logs().size(), 1u);
    ui::CTnLog* log = Logs().front();
    EXPECT_EQ(log->GetDocumentName(), "GREP needle");
    EXPECT_EQ(std::string(log->Edit().GetText()), "main.c(3):     return needle();\r\n"
                                                  "util.h(1): int needle(void);\r\n"
                                                  "sub/deep.c(1): /* a needle below */\r\n");
    EXPECT_FALSE(log->IsModified());
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_NE(Searching().GrepDialog(), nullptr); // it stays for the next search

    RightClickLine(*log, 2);
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetDocumentName(), tree + "/sub/deep.c");
    Frame().MdiArea()->setActiveSubWindow(log);
    Pump();
    RightClickLine(*log, 0);
    EXPECT_EQ(Active()->GetDocumentName(), tree + "/main.c");
    EXPECT_EQ(Active()->Edit().Extensions().GetCaretPosition().line, 3u);
}

TEST_F(GrepDialogTest, SubfoldersAreSearchedWhenTheTopFolderHasNoSuchFiles) {
    std::filesystem::create_directories(dir.path() / "top" / "a" / "b");
    dir.Write("top/readme.txt", "needle\n");
    dir.Write("top/a/b/one.c", "a needle\n");
    OpenDialog();
    Searching().GrepDialog()->SubfoldersBox()->setChecked(true);
    Search("needle", "*.c", dir / "top");
    EXPECT_TRUE(messages.shown.empty()) << MessageTexts().front();
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_EQ(std::string(Logs().front()->Edit().GetText()), "a/b/one.c(1): a needle\r\n");
}

TEST_F(GrepDialogTest, TheLogIsSearchedLikeAnyTextButNeverReplaced) {
    MakeTree();
    OpenDialog();
    Search("needle", "*.c *.h", tree);
    Searching().GrepDialog()->reject();
    Pump();
    ASSERT_EQ(Logs().size(), 1u);
    ui::CTnLog* log = Logs().front();
    ASSERT_EQ(Frame().ActiveChild(), log);
    Key(Qt::Key_F8); // Replace: refused in the read-only log
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(beeper.beeps.size(), 1u);
    Key(Qt::Key_F5);
    ASSERT_NE(Dialog(), nullptr);
    SetField(Dialog()->FindWhat(), "util");
    Click(Dialog()->FindNextButton());
    TextPos start = 0, end = 0;
    log->Edit().GetSel(start, end);
    EXPECT_EQ(std::string(log->Edit().GetText().substr(start, end - start)), "util");
    const std::string before(log->Edit().GetText());
    Searching().Find().replaceText = "x";
    Command(kCmdReplaceNext);
    EXPECT_EQ(std::string(log->Edit().GetText()), before);
    EXPECT_EQ(beeper.beeps.size(), 2u);
}

TEST_F(GrepDialogTest, OptionsShapeTheSearch) {
    MakeTree();
    OpenDialog();
    ui::CGrepDialog* dialog = Searching().GrepDialog();
    dialog->MatchCaseBox()->setChecked(false);
    dialog->ListLinesBox()->setChecked(false);
    Search("needle", "util.h main.c", tree); // without subfolders: only the top
    ASSERT_EQ(Logs().size(), 1u);
    EXPECT_EQ(std::string(Logs().front()->Edit().GetText()),
              tree + "/main.c: 1\r\n" + tree + "/util.h: 2\r\n");
    Logs().front()->DestroyWindow();
    Pump();
    dialog->WholeWordBox()->setChecked(true);
    dialog->ListLinesBox()->setChecked(true);
    SetField(dialog->InDirectory(), ""); // the directory used before
    Search("needle", "*.h", "");
    ASSERT_EQ(Logs().size(), 1u);
    // Without subfolders the names are relative to the log's own directory, the current one.
    EXPECT_EQ(std::string(Logs().front()->Edit().GetText()),
              "tree/util.h(1): int needle(void);\r\n");
}

TEST_F(GrepDialogTest, BadInputGetsItsMessageAndTheFieldsStay) {
    MakeTree();
    OpenDialog();
    ui::CGrepDialog* dialog = Searching().GrepDialog();
    Search("\\(needle", "*.c", tree);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Unmatched '\\('"});
    EXPECT_EQ(messages.shown.back().style, MB_ICONEXCLAMATION);
    EXPECT_TRUE(dialog->SearchFor()->hasFocus());

    Search("needle", "*.c", tree + "/missing");
    EXPECT_EQ(messages.shown.back().text, "All or part of the path is invalid");
    EXPECT_EQ(messages.shown.back().style, MB_ICONSTOP);
    EXPECT_TRUE(dialog->InDirectory()->hasFocus());
    EXPECT_EQ(dialog->InDirectory()->text().toStdString(), tree + "/missing");
    EXPECT_EQ(dialog->SearchFor()->text(), "needle");

    Search("haystack", "*.c *.h", tree);
    EXPECT_EQ(messages.shown.back().text, "Cannot find 'haystack'");
    EXPECT_EQ(messages.shown.back().style, MB_ICONINFORMATION);
    EXPECT_TRUE(Logs().empty()); // no log remains of a search that found nothing
    EXPECT_EQ(Searching().GrepDialog(), dialog);
}

TEST_F(GrepDialogTest, BrowseFillsTheDirectoryAndTheFiles) {
    MakeTree();
    OpenDialog();
    ui::CGrepDialog* dialog = Searching().GrepDialog();
    dialogs.script.push_back([&](QDialog& files) {
        auto* chooser = dynamic_cast<ui::CTnFileDialog*>(&files);
        if (!chooser)
            return static_cast<int>(QDialog::Rejected);
        chooser->setDirectory(QString::fromStdString(tree));
        chooser->selectFile("\"main.c\" \"util.h\"");
        chooser->accept();
        return chooser->result();
    });
    Click(dialog->BrowseButton());
    EXPECT_EQ(dialog->InDirectory()->text().toStdString(), tree);
    EXPECT_EQ(dialog->InFiles()->text(), "main.c util.h");
    EXPECT_TRUE(dialog->InFiles()->hasFocus());
    dialogs.script.push_back(Cancel());
    Click(dialog->BrowseButton()); // cancelled: nothing changes
    EXPECT_EQ(dialog->InFiles()->text(), "main.c util.h");
}

TEST_F(GrepDialogTest, IncludeSubfoldersIsKeptInTheSettings) {
    OpenDialog();
    ui::CGrepDialog* dialog = Searching().GrepDialog();
    dialog->SubfoldersBox()->setChecked(true);
    Search("nothing-here", "*.c", dir.path().string());
    dialog->reject();
    Pump();
    EXPECT_TRUE(OpenDialog()->SubfoldersBox()->isChecked());
    ASSERT_TRUE(Exit());
    EXPECT_NE(Ini().find("GrepSubfolders=1"), std::string::npos);
}

TEST_F(GrepDialogTest, CancelStopsTheSearchAndKeepsTheLinesFound) {
    // A small file, then one that takes a while to search, then another small one: the search
    // waits for the long one and serves the windows meanwhile, where Cancel is pressed.
    std::filesystem::create_directories(dir.path() / "many");
    dir.Write("many/a.c", "needle first\n");
    std::string big;
    for (int i = 0; i < 200000; ++i)
        big += "a line with a needle in it\n";
    dir.Write("many/b.c", big);
    dir.Write("many/c.c", "needle last\n");
    OpenDialog();
    bool pressed = false;
    auto press = std::make_shared<std::function<void()>>();
    *press = [&, press] {
        ui::CYieldDialog* box = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* open = qobject_cast<ui::CYieldDialog*>(widget); open && open->IsOpen())
                box = open;
        std::vector<ui::CTnLog*> logs = Logs();
        if (box && !logs.empty() && logs.front()->Edit().GetTextLength() > 0) {
            EXPECT_FALSE(Frame().isEnabled()); // the frame waits while the box is up
            box->CancelButton()->click();
            pressed = true;
            return;
        }
        QMetaObject::invokeMethod(qApp, *press, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(qApp, *press, Qt::QueuedConnection);
    Search("needle", "*.c", dir / "many");
    *press = nullptr;
    ASSERT_TRUE(pressed);
    ASSERT_EQ(Logs().size(), 1u);
    const std::string text(Logs().front()->Edit().GetText());
    EXPECT_EQ(text.rfind("many/a.c(1): needle first\r\n", 0), 0u) << text.substr(0, 200);
    EXPECT_EQ(text.find("many/c.c("), std::string::npos);
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 200001);
    EXPECT_EQ(StatusMessage(), "Operation cancelled!");
    EXPECT_TRUE(Frame().isEnabled());
    ASSERT_NE(Searching().GrepDialog(), nullptr);
}

} // namespace
} // namespace tn::test
