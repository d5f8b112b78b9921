// The hexadecimal view window in the running application: opening (and failing to), the
// statistics, Goto Address with its refusal in place, the jump to an address, Find, the menus,
// scroll-bar commands and View in Hex from the Open path.
#include "ui/viewer/hex_file_view.h"

#include "app_fixture.h"
#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/search/find_replace.h"
#include "core/settings/global_flags.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/frame/menu_bar.h"
#include "ui/viewer/goto_address_dialog.h"
#include "view_fixture.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace tn::ui {
namespace {

constexpr unsigned kBothBars = 0x004 | 0x008;

class HexFileViewTest : public test::AppTest {
protected:
    HexFileViewTest() {
        factory.SetHexViewOpener(OpenHexFileView);
        documents = &factory;
    }
    // The program ends while the factory its windows use is still there.
    ~HexFileViewTest() override { Stop(); }
    void SetUp() override { ASSERT_TRUE(Start()); }

    CHexFileView* Open(const std::string& path, unsigned options = 0x003 | kBothBars) {
        CHexFileView* view = CHexFileView::Open(Frame(), path, options);
        Pump();
        return view;
    }
    CHexFileView* OpenBytes(const std::string& bytes) {
        return Open(GetFullPath(dir.Write("view.bin", bytes)));
    }
    std::string StatusMessage() { return App().statusBar.Message(); }
    // Answers the next Goto Address dialog by typing `text` and pressing Goto; records the
    // text it was offered.
    void AnswerGoto(const std::string& text, std::string* offered = nullptr) {
        dialogs.script.push_back([text, offered](QDialog& dialog) {
            auto& address = static_cast<CGotoAddressDialog&>(dialog);
            if (offered)
                *offered = address.AddressField()->text().toStdString();
            address.AddressField()->setText(QString::fromStdString(text));
            address.GotoButton()->click();
            return address.result();
        });
    }

    CFileEditFactory factory;
};

TEST_F(HexFileViewTest, OpeningShowsTheDumpAndTheStatistics) {
    std::string path = GetFullPath(dir.Write("twenty.bin", std::string(20, 'A')));
    CHexFileView* view = Open(path);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Frame().ActiveChild(), view);
    EXPECT_EQ(view->GetDocumentName(), path);
    EXPECT_EQ(view->flags & 0xFF, 0x001u | 0x002u | kBothBars | 0x040u);
    EXPECT_EQ(view->directory, dir.path().string());
    EXPECT_EQ(StatusMessage(), "FILE: " + path + ", Size: 20 Bytes");
    std::vector<std::string> lines;
    view->Text().ForEachVisibleLine([&](int, std::string_view text) { lines.emplace_back(text); });
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].size(), 63u);
    EXPECT_EQ(lines[1].size(), 51u);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(view->Text().HorizontalBar()->maximum(), 63);
}

TEST_F(HexFileViewTest, MinimisedTitlesBreakBeforeTheFileName) {
    std::string path = GetFullPath(dir.Write("my dump.bin", "bytes"));
    CHexFileView* view = Open(path);
    ASSERT_NE(view, nullptr);
    view->showMinimized();
    Pump();
    std::string shown = path;
    shown[shown.rfind('/')] = ' ';
    EXPECT_EQ(view->windowTitle().toStdString(), shown);
    EXPECT_EQ(view->GetDocumentName(), path) << "names compare as the real path, blanks and all";
    EXPECT_EQ(FindFileWindow(Frame(), path), view);
    view->showNormal();
    Pump();
    EXPECT_EQ(view->windowTitle().toStdString(), path);
}

TEST_F(HexFileViewTest, StatisticsGiveSixtyFourBitSizesAndZeroForAnEmptyFile) {
    CHexFileView* empty = Open(GetFullPath(dir.Write("empty.bin", "")));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(StatusMessage(), "FILE: " + empty->GetDocumentName() + ", Size: 0 Bytes");
    std::string big = GetFullPath(test::MakeSparseFile(dir, "big.bin", 5'368'709'121));
    CHexFileView* view = Open(big);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(StatusMessage(), "FILE: " + big + ", Size: 5368709121 Bytes");
    // File Statistics shows them again; with the status bar hidden it is greyed and silent.
    App().statusBar.ClearMessage();
    Frame().OnCommand(kCmdFileStats);
    EXPECT_EQ(StatusMessage(), "FILE: " + big + ", Size: 5368709121 Bytes");
    QMenu* help = Popup("Help");
    ASSERT_NE(help, nullptr);
    Frame().InitMenuPopup(help);
    EXPECT_TRUE(FindMenuItem(help, 8006)->isEnabled());
    App().settings.flags |= kFlagStatusBarHidden;
    Frame().InitMenuPopup(help);
    EXPECT_FALSE(FindMenuItem(help, 8006)->isEnabled());
    App().statusBar.ClearMessage();
    view->ShowViewStatistics();
    EXPECT_EQ(StatusMessage(), "");
}

TEST_F(HexFileViewTest, AFileThatCannotBeOpenedLeavesNoWindow) {
    std::string missing = dir / "missing.bin";
    EXPECT_EQ(Open(missing), nullptr);
    EXPECT_TRUE(Frame().Children().empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text.rfind("Error accessing '" + missing + "'\n", 0), 0u);
    EXPECT_EQ(messages.shown[0].style & MB_ICONMASK, unsigned{MB_ICONEXCLAMATION});
}

TEST_F(HexFileViewTest, GotoAddressPutsTheCaretOnTheByteAndOffersThePreviousLine) {
    CHexFileView* view = OpenBytes(std::string(1024, 'x'));
    ASSERT_NE(view, nullptr);
    std::string offered;
    AnswerGoto("1A3", &offered);
    Frame().OnCommand(kCmdGotoLine);
    EXPECT_EQ(dialogs.shown.back(), "gotoAddress");
    EXPECT_EQ(offered, "0");
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{0x1A, 16}));
    // Ctrl+Home, then Goto offers the line where the caret was before it.
    Key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{0, 0}));
    AnswerGoto("", &offered);
    Frame().OnCommand(kCmdGotoLine);
    EXPECT_EQ(offered, "1A0");
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{0, 10}));
    // Beyond the end: the last line, the column still after the address's low four bits.
    AnswerGoto("FFFFFF", &offered);
    Frame().OnCommand(kCmdGotoLine);
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{63, 10 + 9 * 3 + 2 * 3}));
    // The status bar follows the caret.
    Pump();
    EXPECT_NE(App().statusBar.PaneText(App().positionPane).find("64"), std::string::npos);
}

TEST_F(HexFileViewTest, BadInputIsRefusedInPlaceAndCancelLeavesTheCaret) {
    CHexFileView* view = OpenBytes(std::string(1024, 'x'));
    ASSERT_NE(view, nullptr);
    view->Model().SetCaretPosition({3, 4});
    bool stayed = false;
    std::string selected;
    dialogs.script.push_back([&](QDialog& dialog) {
        auto& address = static_cast<CGotoAddressDialog&>(dialog);
        address.AddressField()->setText("12G4");
        address.GotoButton()->click();
        stayed = address.result() != QDialog::Accepted;
        selected = address.AddressField()->selectedText().toStdString();
        return static_cast<int>(QDialog::Rejected);
    });
    Frame().OnCommand(kCmdGotoLine);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(selected, "G");
    EXPECT_EQ(beeper.beeps, std::vector<unsigned>{MB_ICONEXCLAMATION});
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{3, 4}));
}

TEST_F(HexFileViewTest, ALogJumpToAnAddressOpensTheViewThere) {
    std::string path = GetFullPath(dir.Write("jump.bin", std::string(1024, 'x')));
    Frame().OpenAtLine({0x1A3, 0, true, path});
    Pump();
    auto* view = dynamic_cast<CHexFileView*>(Frame().ActiveChild());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{0x1A, 16}));
    EXPECT_EQ(view->flags & 0x003, 0x003u);
    // Again on the open view; the address's top bit is cleared.
    Frame().OpenAtLine({static_cast<long long>(0x8000000000000025ULL), 0, true, path});
    Pump();
    EXPECT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{2, 10 + 9 + 2}));
    // A line jump into the view goes to that record.
    view->JumpTo(5, 3, false);
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{4, 2}));
}

TEST_F(HexFileViewTest, FindGoesToAByteStringOrAPatternFromTheCaret) {
    std::string bytes(100, '.');
    bytes.replace(0x23, 3, "\x1f\x8b\x08", 3);
    bytes.replace(0x41, 5, "hello");
    bytes.replace(0x52, 3, "\x1f\x8b\x08", 3);
    CHexFileView* view = OpenBytes(bytes);
    ASSERT_NE(view, nullptr);
    FindState state;
    state.findText = "1F 8B 08"; // a byte string in hexadecimal
    ASSERT_TRUE(view->FindPattern(state, true, -1, 0));
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{2, 10 + 9 * 0 + 2 * 3})) << "byte 0x23";
    // Again from the caret: the next one.
    ASSERT_TRUE(view->FindPattern(state, true, -1, 0));
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{5, 10 + 2 * 2})) << "byte 0x52";
    // A pattern: "hel+o" is no byte string.
    state.findText = "hel+o";
    state.needsCompile = true;
    view->GotoPosition(0, 0);
    ASSERT_TRUE(view->FindPattern(state, true, -1, 0));
    EXPECT_EQ(view->Model().Caret(), (RecordPosition{4, 10 + 2})) << "byte 0x41";
    // Nothing after the caret: restart from the top is offered; cancelled, nothing more.
    state.findText = "hello";
    state.needsCompile = true;
    messages.answers = {IDCANCEL};
    EXPECT_FALSE(view->FindPattern(state, true, -1, 0));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Cannot find 'hello'\nRestart from start?");
    // A pattern nowhere in the file says so after the restart.
    state.findText = "absent";
    state.needsCompile = true;
    EXPECT_FALSE(view->FindPattern(state, true, -1, 0));
    ASSERT_EQ(messages.shown.size(), 3u);
    EXPECT_EQ(messages.shown[2].text, "Cannot find 'absent'");
}

TEST_F(HexFileViewTest, MenusOfferOnlyWhatTheViewDoes) {
    ASSERT_NE(OpenBytes("abc"), nullptr);
    QMenu* edit = Popup("Edit");
    ASSERT_NE(edit, nullptr);
    Frame().InitMenuPopup(edit);
    for (QAction* action : edit->actions()) {
        if (unsigned command = ItemCommand(action)) {
            EXPECT_EQ(action->isEnabled(), command == 2004) << command;
        }
    }
    QMenu* search = Popup("Search");
    ASSERT_NE(search, nullptr);
    Frame().InitMenuPopup(search);
    EXPECT_TRUE(FindMenuItem(search, 3008)->isEnabled());
    EXPECT_FALSE(FindMenuItem(search, 3004)->isEnabled());
    EXPECT_FALSE(FindMenuItem(search, 3009)->isEnabled());
    QMenu* settings = Popup("Settings");
    ASSERT_NE(settings, nullptr);
    Frame().InitMenuPopup(settings);
    EXPECT_TRUE(FindMenuItem(settings, 4003)->isChecked());
    EXPECT_FALSE(FindMenuItem(settings, 4003)->isEnabled());
    EXPECT_TRUE(FindMenuItem(settings, 4005)->isChecked());
}

TEST_F(HexFileViewTest, ScrollBarCommandsToggleTheViewsBars) {
    CHexFileView* view = OpenBytes(std::string(4096, 'x'));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Text().HorizontalBarShown());
    Frame().OnCommand(kCmdShowHScroll);
    EXPECT_FALSE(view->flags & 0x004);
    EXPECT_FALSE(view->Text().HorizontalBarShown());
    Frame().OnCommand(kCmdShowVScroll);
    EXPECT_FALSE(view->Text().VerticalBarShown());
    view->Model().HScroll(ScrollCode::thumbPosition, 20);
    Frame().OnCommand(kCmdShowHScroll);
    Frame().OnCommand(kCmdShowVScroll);
    Pump();
    EXPECT_TRUE(view->Text().HorizontalBarShown());
    EXPECT_TRUE(view->Text().VerticalBarShown());
    EXPECT_EQ(view->Text().HorizontalBar()->value(), 20);
    EXPECT_EQ(view->Text().HorizontalBar()->maximum(), 63);
}

TEST_F(HexFileViewTest, ViewInHexOpensTheViewAndTextReplacesIt) {
    std::string path = GetFullPath(dir.Write("data.bin", std::string("\x01\x02\x03", 3)));
    ASSERT_TRUE(factory.OpenFileWindow(Frame(), path, 0x003 | kBothBars));
    Pump();
    auto* view = dynamic_cast<CHexFileView*>(Frame().ActiveChild());
    ASSERT_NE(view, nullptr);
    // Asked again for the same file in hexadecimal, the view is only brought to the top.
    ASSERT_TRUE(factory.OpenFileWindow(Frame(), path, 0x003 | kBothBars));
    Pump();
    EXPECT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(Frame().ActiveChild(), view);
    // Closing the view needs no confirmation.
    view->close();
    Pump();
    EXPECT_TRUE(Frame().Children().empty());
}

} // namespace
} // namespace tn::ui
