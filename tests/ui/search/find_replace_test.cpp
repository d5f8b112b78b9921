// The Find and Replace dialogs and the Search commands, driven through keys, menus and the
// dialogs' own controls.
#include "search_fixture.h"

#include "core/resources/command_ids.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

namespace tn::test {
namespace {

using FindDialogTest = SearchTest;

TEST_F(FindDialogTest, RefusalsBeepAndChangeNothing) {
    Key(Qt::Key_F5); // no document window
    Key(Qt::Key_F8);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(beeper.beeps.size(), 2u);
    Command(kCmdFindNext);
    EXPECT_EQ(beeper.beeps.size(), 3u);

    Open("locked.c", "one two\r\n", ui::kOpenReadOnly);
    Searching().Find().findText = "two";
    Key(Qt::Key_F8); // Replace in a read-only window
    EXPECT_EQ(Dialog(), nullptr);
    Key(Qt::Key_F8, Qt::ControlModifier); // Replace Next
    EXPECT_EQ(beeper.beeps.size(), 5u);
    EXPECT_EQ(Text(), "one two\r\n");
    Key(Qt::Key_F5); // Find is allowed
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->IsFindOnly());
    EXPECT_TRUE(messages.shown.empty());
}

// The dialog's fields keep their own editing keys; the frame's bindings of the same keys
// (Undo, Cut, Copy, Paste...) leave the document alone.
TEST_F(FindDialogTest, TheFieldsKeepTheirEditingKeys) {
    Open("a.c", "one two\r\n");
    Key(Qt::Key_F8);
    ui::CTnFindReplaceDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    for (QLineEdit* field : {dialog->FindWhat(), dialog->ReplaceWith()}) {
        ASSERT_NE(field, nullptr);
        field->setText("abc");
        field->setFocus();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* typed;
            const char* expected;
        } steps[] = {
            {Qt::Key_A, ctrl, "x", "x"},
            {Qt::Key_A, ctrl, "", "x"},
            {Qt::Key_C, ctrl, "", "x"},
            {Qt::Key_End, Qt::NoModifier, "", "x"},
            {Qt::Key_V, ctrl, "", "xx"},
            {Qt::Key_Z, ctrl, "", "x"},
            {Qt::Key_Home, Qt::NoModifier, "", "x"},
            {Qt::Key_End, Qt::ShiftModifier, "", "x"},
            {Qt::Key_X, ctrl, "", ""},
        };
        for (const auto& step : steps) {
            QTest::keyClick(field, step.key, step.modifiers);
            QTest::keyClicks(field, step.typed);
            EXPECT_EQ(field->text().toStdString(), step.expected) << step.key;
        }
    }
    EXPECT_EQ(Text(), "one two\r\n");
    EXPECT_TRUE(beeper.beeps.empty());
}

TEST_F(FindDialogTest, OpensWithTheSelectionAtTheDocumentAreasTopRight) {
    Open("a.c", "alpha beta  \r\ngamma\r\n");
    Select(6, 12); // "beta" and two trailing blanks
    Key(Qt::Key_F5);
    ui::CTnFindReplaceDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FindWhat()->text(), "beta");
    EXPECT_TRUE(dialog->DownButton()->isChecked());
    EXPECT_TRUE(dialog->MatchCaseBox()->isChecked());
    EXPECT_FALSE(dialog->WholeWordBox()->isChecked());
    EXPECT_EQ(dialog->ReplaceWith(), nullptr);
    QRect area = Frame().GetDocumentArea();
    QWidget* client = Frame().centralWidget();
    QPoint corner = client->mapToGlobal(QPoint(area.x() + area.width(), area.y()));
    EXPECT_EQ(
        dialog->RightTop(),
        QPoint(corner.x() - Frame().style()->pixelMetric(QStyle::PM_ScrollBarExtent), corner.y()));

    // Closed with Escape, it remembers where it stood; moved and reopened it comes back there.
    dialog->move(dialog->pos() - QPoint(40, -25));
    const QPoint moved = dialog->RightTop();
    QTest::keyClick(dialog->FindWhat(), Qt::Key_Escape);
    Pump();
    EXPECT_EQ(Dialog(), nullptr);
    Key(Qt::Key_F8);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->IsFindOnly());
    EXPECT_EQ(Dialog()->RightTop(), moved);
}

TEST_F(FindDialogTest, ButtonsNeedAPatternAndTheTextsHold127Bytes) {
    Open("a.c", "text\r\n");
    Key(Qt::Key_F8);
    ui::CTnFindReplaceDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->FindWhat()->text().isEmpty());
    for (QPushButton* button :
         {dialog->FindNextButton(), dialog->ReplaceButton(), dialog->ReplaceAllButton()})
        EXPECT_FALSE(button->isEnabled());
    SetField(dialog->FindWhat(), std::string(130, 'x'));
    EXPECT_EQ(dialog->FindWhat()->text().size(), 127);
    EXPECT_TRUE(dialog->ReplaceAllButton()->isEnabled());
    dialog->FindWhat()->clear();
    dialog->FindWhat()->insert(
        QString::fromUtf8(std::string(120, 'x') + "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"));
    EXPECT_EQ(dialog->FindWhat()->text().toUtf8().size(), 126); // bytes, not characters
    dialog->FindWhat()->clear();
    dialog->FindWhat()->insert(QString::fromUtf8(std::string(125, 'x') + "\xc3\xa9x"));
    EXPECT_EQ(dialog->FindWhat()->text().toUtf8(), QByteArray(125, 'x') + "\xc3\xa9");
    SetField(dialog->ReplaceWith(), std::string(200, 'y'));
    EXPECT_EQ(dialog->ReplaceWith()->text().size(), 127);
}

TEST_F(FindDialogTest, FindNextSelectsTheMatchAndTheSelectionBecomesThePattern) {
    Open("a.c", "fooo fo fooo\r\n");
    QAction* next = MenuItem(Frame(), kCmdFindNext);
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isEnabled()); // no pattern and no selection yet
    EXPECT_FALSE(MenuItem(Frame(), kCmdReplaceNext)->isEnabled());
    Select(0, 4); // a selection within the line can become the pattern
    EXPECT_TRUE(MenuItem(Frame(), kCmdFindNext)->isEnabled());
    EXPECT_TRUE(MenuItem(Frame(), kCmdFindPrev)->isEnabled());
    EXPECT_FALSE(MenuItem(Frame(), kCmdReplaceNext)->isEnabled());
    Select(0, 14); // one holding the line break cannot
    EXPECT_FALSE(MenuItem(Frame(), kCmdFindNext)->isEnabled());
    Select(0, 0);
    Key(Qt::Key_F5);
    SetField(Dialog()->FindWhat(), "fo+");
    QTest::keyClick(Dialog()->FindWhat(), Qt::Key_Return); // the default button, Find Next
    Pump();
    EXPECT_EQ(Selection(), Sel(0, 4));
    EXPECT_EQ(Searching().Find().findText, "fo+");
    EXPECT_TRUE(MenuItem(Frame(), kCmdFindNext)->isEnabled());
    EXPECT_TRUE(MenuItem(Frame(), kCmdReplaceNext)->isEnabled());
    ASSERT_NE(Dialog(), nullptr); // modeless: it stays

    // Ctrl+F5 keeps fo+: the selection is the match it found, and the "fo" between is next.
    Command(kCmdFindNext);
    EXPECT_EQ(Searching().Find().findText, "fo+");
    EXPECT_EQ(Selection(), Sel(5, 7));
    // Shift+F5 goes back to the first.
    Active()->Edit().setFocus();
    Key(Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), Sel(0, 4));
    EXPECT_EQ(Searching().Find().findText, "fo+");
    // A selection made by the user is taken as the pattern: the "fo" between is passed over.
    Select(1, 4);
    Command(kCmdFindNext);
    EXPECT_EQ(Searching().Find().findText, "ooo");
    EXPECT_EQ(Selection(), Sel(9, 12));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FindDialogTest, AtTheEndTheSearchOffersToRestartOrSaysNothingWasFound) {
    Open("a.c", "one two one\r\n");
    Key(Qt::Key_F5);
    SetField(Dialog()->FindWhat(), "one");
    Click(Dialog()->FindNextButton());
    Click(Dialog()->FindNextButton());
    EXPECT_EQ(Selection(), Sel(8, 11));
    Click(Dialog()->FindNextButton()); // answered OK: from the start again
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot find 'one'\nRestart from start?"});
    EXPECT_EQ(Selection(), Sel(0, 3));

    messages.shown.clear();
    SetField(Dialog()->FindWhat(), "three");
    Click(Dialog()->FindNextButton());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Cannot find 'three'\nRestart from start?",
                                                        "Cannot find 'three'"}));
    messages.shown.clear();
    messages.answers = {IDCANCEL};
    Click(Dialog()->FindNextButton()); // Cancel ends it without a second message
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(Selection(), Sel(0, 3));

    // Upwards from the start: the question names the end.
    messages.shown.clear();
    SetField(Dialog()->FindWhat(), "two");
    Dialog()->UpButton()->setChecked(true);
    Select(0, 0);
    Click(Dialog()->FindNextButton());
    EXPECT_EQ(Selection(), Sel(4, 7));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot find 'two'\nRestart from end?"});
}

TEST_F(FindDialogTest, ABadPatternIsReportedEachTimeAndKeptInTheField) {
    Open("a.c", "(a\r\n");
    Key(Qt::Key_F5);
    SetField(Dialog()->FindWhat(), "\\(a");
    Click(Dialog()->FindNextButton());
    Click(Dialog()->FindNextButton());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Unmatched '\\('", "Unmatched '\\('"}));
    EXPECT_EQ(messages.shown.front().style, MB_ICONEXCLAMATION);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->FindWhat()->text(), "\\(a");
    EXPECT_EQ(Selection(), Sel(0, 0));
    Command(kCmdFindNext); // the bad pattern stays marked for compiling
    EXPECT_EQ(messages.shown.size(), 3u);
    SetField(Dialog()->FindWhat(), "\\(\\(a");
    Click(Dialog()->FindNextButton());
    EXPECT_EQ(messages.shown.size(), 4u);
    SetField(Dialog()->FindWhat(), "(a");
    Click(Dialog()->FindNextButton());
    EXPECT_EQ(messages.shown.size(), 4u);
    EXPECT_EQ(Selection(), Sel(0, 2));
}

TEST_F(FindDialogTest, OptionsChangeTheMatchWithoutANewPattern) {
    Open("a.c", "Word words word\r\n");
    Key(Qt::Key_F5);
    SetField(Dialog()->FindWhat(), "word");
    Click(Dialog()->FindNextButton());
    EXPECT_EQ(Selection(), Sel(5, 9));
    Dialog()->WholeWordBox()->setChecked(true);
    Click(Dialog()->FindNextButton());
    EXPECT_EQ(Selection(), Sel(11, 15));
    Dialog()->MatchCaseBox()->setChecked(false);
    Click(Dialog()->FindNextButton()); // wraps to the capitalised whole word
    EXPECT_EQ(Selection(), Sel(0, 4));
}

TEST_F(FindDialogTest, ReplaceReplacesTheFoundMatchThenFindsOnlyWhenThePatternChanged) {
    Open("a.c", "cat dog cat\r\n");
    Key(Qt::Key_F8);
    SetField(Dialog()->FindWhat(), "c\\(a\\)t");
    SetField(Dialog()->ReplaceWith(), "\\U\\1\\E-&");
    Click(Dialog()->ReplaceButton()); // a new pattern: finds first, then replaces
    EXPECT_EQ(Text(), "A-cat dog cat\r\n");
    EXPECT_EQ(Selection(), Sel(0, 5));
    Click(Dialog()->FindNextButton());
    EXPECT_EQ(Selection(), Sel(10, 13));
    Click(Dialog()->ReplaceButton()); // the same pattern: the selection is replaced at once
    EXPECT_EQ(Text(), "A-cat dog A-cat\r\n");
    Searching().Find().replaceText = "x"; // Replace Next takes the state's replacement
    Select(0, 0);
    Key(Qt::Key_F8, Qt::ControlModifier);
    EXPECT_EQ(Text(), "A-x dog A-cat\r\n");
}

TEST_F(FindDialogTest, ReplaceAllIsOneChangeThatUndoRemoves) {
    Open("a.c", "a1\r\nb22\r\nc333\r\n");
    Key(Qt::Key_F8);
    SetField(Dialog()->FindWhat(), "[0-9]+$");
    SetField(Dialog()->ReplaceWith(), "<&>\\n");
    Click(Dialog()->ReplaceAllButton());
    EXPECT_EQ(Text(), "a<1>\r\n\r\nb<22>\r\n\r\nc<333>\r\n\r\n");
    EXPECT_TRUE(messages.shown.empty());
    Command(kCmdUndo);
    EXPECT_EQ(Text(), "a1\r\nb22\r\nc333\r\n");
    EXPECT_FALSE(Active()->Edit().CanUndo());

    // "^" with an empty replacement leaves the text as it was and ends.
    SetField(Dialog()->FindWhat(), "^");
    SetField(Dialog()->ReplaceWith(), "");
    Click(Dialog()->ReplaceAllButton());
    EXPECT_EQ(Text(), "a1\r\nb22\r\nc333\r\n");
}

TEST_F(FindDialogTest, ReplaceAllOverAMillionLinesIsOneChange) {
    std::string text, expected;
    for (int i = 0; i < 1000000; ++i) {
        const std::string n = std::to_string(i % 997);
        text += "v" + n + "\r\n";
        expected += n + "V\r\n";
    }
    Open("big.c", text);
    ASSERT_EQ(Active()->Edit().GetLineCount(), 1000001u);
    Key(Qt::Key_F8);
    SetField(Dialog()->FindWhat(), "^\\([a-z]\\)\\([0-9]+\\)");
    SetField(Dialog()->ReplaceWith(), "\\2\\u\\1");
    Click(Dialog()->ReplaceAllButton());
    EXPECT_TRUE(Text() == expected);
    EXPECT_TRUE(messages.shown.empty());
    Command(kCmdUndo);
    EXPECT_TRUE(Text() == text);
    EXPECT_FALSE(Active()->Edit().CanUndo());
}

TEST_F(FindDialogTest, ReplaceAllInTheSelectionOnly) {
    Open("a.c", "x x\r\nx x\r\nx x\r\n");
    Key(Qt::Key_F8);
    SetField(Dialog()->FindWhat(), "x");
    SetField(Dialog()->ReplaceWith(), "y");
    Dialog()->ScopeBox()->setChecked(true);
    Select(5, 10); // the second line
    Click(Dialog()->ReplaceAllButton());
    EXPECT_EQ(Text(), "x x\r\ny y\r\nx x\r\n");
    Select(3, 3); // an empty selection holds no match
    Click(Dialog()->ReplaceAllButton());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Cannot find 'x'"});
    EXPECT_EQ(Text(), "x x\r\ny y\r\nx x\r\n");
}

TEST_F(FindDialogTest, TheReplaceDialogDoesNothingOverAReadOnlyWindow) {
    Open("a.c", "abc\r\n");
    Key(Qt::Key_F8);
    SetField(Dialog()->FindWhat(), "b");
    Command(kCmdReadOnly);
    ASSERT_TRUE(Active()->flags & kWindowReadOnly);
    for (QPushButton* button :
         {Dialog()->FindNextButton(), Dialog()->ReplaceButton(), Dialog()->ReplaceAllButton()})
        Click(button);
    EXPECT_EQ(beeper.beeps.size(), 3u);
    EXPECT_EQ(Text(), "abc\r\n");
    EXPECT_EQ(Selection(), Sel(0, 0));
    EXPECT_TRUE(Searching().Find().findText.empty()); // not even the texts were taken
}

TEST_F(FindDialogTest, TheStateCarriesOverBetweenWindowsAndDialogs) {
    Open("a.c", "needle\r\n");
    Key(Qt::Key_F8);
    SetField(Dialog()->FindWhat(), "e+d");
    SetField(Dialog()->ReplaceWith(), "E");
    Dialog()->MatchCaseBox()->setChecked(false);
    Click(Dialog()->FindNextButton());
    Dialog()->reject();
    Pump();
    Open("b.c", "seed\r\n");
    Key(Qt::Key_F8);
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Dialog()->FindWhat()->text(), "e+d");
    EXPECT_EQ(Dialog()->ReplaceWith()->text(), "E");
    EXPECT_FALSE(Dialog()->MatchCaseBox()->isChecked());
    Click(Dialog()->ReplaceAllButton());
    EXPECT_EQ(Text(), "sE\r\n");
}

TEST_F(FindDialogTest, HelpOpensTheDialogsTopic) {
    Open("a.c", "abc\r\n");
    Key(Qt::Key_F5);
    Click(Dialog()->HelpButton());
    QTest::keyClick(Dialog()->FindWhat(), Qt::Key_F1);
    Dialog()->reject();
    Pump();
    Key(Qt::Key_F8);
    Click(Dialog()->HelpButton());
    const std::string file = App().helpPath;
    EXPECT_EQ(help.calls,
              (std::vector<std::string>{"context " + file + " 1", "context " + file + " 1",
                                        "context " + file + " 2"}));
}

TEST_F(FindDialogTest, ClosingTheLastWindowOrTheProgramClosesTheDialog) {
    Open("a.c", "abc\r\n");
    Key(Qt::Key_F5);
    ASSERT_NE(Dialog(), nullptr);
    Active()->DestroyWindow();
    Pump();
    EXPECT_EQ(Dialog(), nullptr);
    Open("a.c", "abc\r\n");
    Key(Qt::Key_F5);
    ASSERT_NE(Dialog(), nullptr);
    QPointer<QWidget> dialog = Dialog();
    EXPECT_TRUE(Exit());
    EXPECT_TRUE(dialog.isNull());
}

} // namespace
} // namespace tn::test
