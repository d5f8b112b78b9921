// The window selector on real file edit windows: F11, the sorted list that follows the
// windows, picking, Enter, Delete, the frame's keys inside it, batches and the close-down.
#include "app_fixture.h"

#include "core/resources/command_ids.h"
#include "core/tools/system_metrics.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/tools/system_metrics_source.h"
#include "ui/tools/win_selector.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace tn::test {
namespace {

class WinSelectorTest : public AppTest {
protected:
    WinSelectorTest() { documents = &factory; }
    ~WinSelectorTest() override { Stop(); }

    ui::CTnChild* Open(const std::string& name) {
        std::string path = dir.Write(name, "text of " + name + "\n");
        Frame().OpenFile(path, std::nullopt);
        Pump();
        return Frame().ActiveChild();
    }
    ui::CWinSelector* Selector() { return Capability<ui::CToolsController>().WindowSelector(); }
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (int i = 0; i < Selector()->List()->count(); ++i)
            items.push_back(Selector()->List()->item(i)->text().toStdString());
        return items;
    }
    std::string Current() {
        QListWidgetItem* item = Selector()->List()->currentItem();
        return item ? item->text().toStdString() : "<none>";
    }
    void ListKey(int key) {
        QTest::keyClick(Selector()->List(), static_cast<Qt::Key>(key));
        Pump();
    }

    ui::CFileEditFactory factory;
};

TEST_F(WinSelectorTest, F11ListsTheWindowsSortedWithTheActiveOneCurrent) {
    ASSERT_TRUE(Start());
    std::string b = dir / "b.c", a = dir / "a.c", c = dir / "c.c";
    Open("b.c");
    Open("a.c");
    Open("c.c");
    Key(Qt::Key_F11);
    ui::CWinSelector* selector = Selector();
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->windowTitle(), "Window Selector");
    EXPECT_EQ(Items(), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(Current(), c);
    int width = ui::GetSystemMetrics(SM_CXFULLSCREEN);
    int height = ui::GetSystemMetrics(SM_CYFULLSCREEN);
    EXPECT_EQ(selector->geometry().topLeft(), QPoint(width - 200, height / 2 - 75));
    // F11 again only brings it to the front.
    Key(Qt::Key_F11);
    EXPECT_EQ(Selector(), selector);

    // The list follows: a new window, activation, and a closed one.
    Open("0.c");
    EXPECT_EQ(Items(), (std::vector<std::string>{dir / "0.c", a, b, c}));
    EXPECT_EQ(Current(), dir / "0.c");
    Frame().ActiveChild()->close();
    Pump();
    EXPECT_EQ(Items(), (std::vector<std::string>{a, b, c}));
    EXPECT_EQ(Current(), Frame().ActiveChild()->GetDocumentName());
}

TEST_F(WinSelectorTest, PickingActivatesARenamedWindowMovesAndTheCurrentItemStays) {
    ASSERT_TRUE(Start());
    ui::CTnChild* a = Open("a.c");
    ui::CTnChild* b = Open("b.c");
    Frame().OnCommand(kCmdSelector);
    Selector()->List()->setCurrentRow(0); // picked by the user
    EXPECT_EQ(Frame().ActiveChild(), a);
    EXPECT_EQ(Current(), dir / "a.c");
    ListKey(Qt::Key_Down);
    EXPECT_EQ(Frame().ActiveChild(), b);
    ListKey(Qt::Key_Up);
    EXPECT_EQ(Frame().ActiveChild(), a);

    // a.c saved as z.c: its item moves after b.c and stays the current one.
    dialogs.script.push_back([this](QDialog& dialog) {
        auto& files = dynamic_cast<ui::CTnFileDialog&>(dialog);
        files.setOption(QFileDialog::DontConfirmOverwrite);
        files.selectFile(QString::fromStdString(dir / "z.c"));
        files.accept();
        return files.result();
    });
    Frame().OnCommand(kCmdSaveAs);
    Pump();
    ASSERT_EQ(a->GetDocumentName(), dir / "z.c");
    EXPECT_EQ(Items(), (std::vector<std::string>{dir / "b.c", dir / "z.c"}));
    EXPECT_EQ(Current(), dir / "z.c");
    // Another window's new title leaves the current item where it is.
    b->SetTitle(dir / "y.c");
    EXPECT_EQ(Current(), dir / "z.c");
    EXPECT_EQ(Frame().ActiveChild(), a);
    // A minimised window is listed once, under its name.
    a->showMinimized();
    Pump();
    EXPECT_EQ(Items(), (std::vector<std::string>{dir / "b.c", dir / "z.c"}));
}

TEST_F(WinSelectorTest, DeleteClosesThePickedWindowAsItsCloseBoxWouldAndEnterGivesBackTheFocus) {
    ASSERT_TRUE(Start());
    ui::CTnChild* a = Open("a.c");
    Open("b.c");
    QTest::keyClicks(&static_cast<ui::CTnFileEdit*>(a)->Edit(), "x"); // a.c is modified
    Frame().OnCommand(kCmdSelector);
    Selector()->List()->setCurrentRow(0);
    messages.answers = {IDCANCEL}; // the save question: Cancel keeps the window
    ListKey(Qt::Key_Delete);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Save changes to"), std::string::npos);
    EXPECT_EQ(Frame().Children().size(), 2u);
    messages.answers = {IDNO};
    ListKey(Qt::Key_Delete);
    EXPECT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(Items(), std::vector<std::string>{dir / "b.c"});
    EXPECT_EQ(Current(), dir / "b.c");

    Selector()->List()->setFocus();
    ListKey(Qt::Key_Return);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && Frame().ActiveChild()->isAncestorOf(focus));
}

TEST_F(WinSelectorTest, WithoutDocumentsDeleteDoesNothingAndF1GivesTheSelectorsTopic) {
    ASSERT_TRUE(Start());
    Frame().OnCommand(kCmdSelector);
    EXPECT_TRUE(Items().empty());
    Selector()->List()->setFocus();
    ListKey(Qt::Key_Delete);
    ListKey(Qt::Key_Return);
    EXPECT_TRUE(Frame().Children().empty());
    EXPECT_TRUE(messages.shown.empty());
    // The frame's keys work inside the selector.
    Selector()->activateWindow();
    Selector()->List()->setFocus();
    Pump();
    ASSERT_EQ(QApplication::focusWidget(), Selector()->List());
    ListKey(Qt::Key_F1);
    EXPECT_EQ(help.calls, std::vector<std::string>{"context " + App().helpPath + " 60"});
}

TEST_F(WinSelectorTest, BatchesHoldTheListAndClosingForgetsTheSelector) {
    ASSERT_TRUE(Start());
    Frame().OnCommand(kCmdSelector);
    Frame().BeginBatch(true);
    EXPECT_FALSE(Selector()->List()->updatesEnabled());
    Open("a.c");
    Frame().EndBatch();
    EXPECT_TRUE(Selector()->List()->updatesEnabled());
    EXPECT_EQ(Items(), std::vector<std::string>{dir / "a.c"});

    Selector()->close();
    Pump();
    EXPECT_EQ(Selector(), nullptr);
    Frame().ActiveChild()->close(); // no selector to tell
    Pump();
    Frame().OnCommand(kCmdSelector);
    ASSERT_NE(Selector(), nullptr);
    QPointer<ui::CWinSelector> open = Selector();
    EXPECT_TRUE(Frame().CloseDown());
    Pump();
    EXPECT_TRUE(open.isNull());
}

} // namespace
} // namespace tn::test
