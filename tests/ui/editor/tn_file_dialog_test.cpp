// The file dialog: its filters, its controls for each use, and the remembered filter.
#include "ui/editor/tn_file_dialog.h"

#include "support/temp_dir.h"
#include "ui/editor/file_filter.h"
#include "ui_fakes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QLocale>
#include <QTest>
#include <QTreeView>

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace tn::ui {
namespace {

TEST(FileFilter, ParsesPairsAndFallsBackToTheDefault) {
    const struct {
        const char* text;
        std::vector<std::string> shown;
    } cases[] = {
        {"",
         {"Source (*.c,*.h) (*.c *.h)", "Resources (*.def,*.dlg,*.rc) (*.def *.dlg *.rc)",
          "All Files (*.*) (*)"}},
        {"C++|*.cpp;*.hpp|", {"C++ (*.cpp *.hpp)"}},
        {"Text|*.txt|Dangling", {"Text (*.txt)"}}, // a description without patterns
        {"Only a description",
         {"Source (*.c,*.h) (*.c *.h)", "Resources (*.def,*.dlg,*.rc) (*.def *.dlg *.rc)",
          "All Files (*.*) (*)"}},
        {"Empty||Any|*.*", {"Any (*)"}},
        {"Spaced| *.a ; *.b |", {"Spaced (*.a *.b)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> shown;
        for (const FileFilter& filter : ParseFileFilter(c.text))
            shown.push_back(DialogFilterText(filter));
        EXPECT_EQ(shown, c.shown);
    }
}

class FileDialog : public ::testing::Test, public test::QtApp {};

TEST_F(FileDialog, EachUseShowsItsControls) {
    int filterIndex = 0;
    const struct {
        const char* use;
        bool open;
        unsigned flags;
        bool readOnly, hexView, format;
    } cases[] = {
        {"Open", true, kDialogMultiSelect | kDialogOfferHexView, true, true, false},
        {"Save As", false, kDialogHideReadOnly | kDialogOverwritePrompt, false, false, true},
        {"Paste File", true, kDialogHideReadOnly | kDialogFileMustExist, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use);
        CTnFileDialog dialog(nullptr, c.open, "", c.flags, "", filterIndex);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), c.open ? "Open" : "Save As");
        EXPECT_EQ(dialog.ReadOnlyBox()->isVisible(), c.readOnly);
        EXPECT_EQ(dialog.HexViewBox()->isVisible(), c.hexView);
        EXPECT_EQ(dialog.FormatGroup()->isVisible(), c.format);
        EXPECT_EQ(dialog.fileMode(), !c.open                          ? QFileDialog::AnyFile
                                     : (c.flags & kDialogMultiSelect) ? QFileDialog::ExistingFiles
                                                                      : QFileDialog::ExistingFile);
    }
}

// The Size column of the detail view is wide enough for the sizes it shows, in a font larger
// than the one the column's default width suits.
TEST_F(FileDialog, TheSizeColumnHoldsItsFigures) {
    const QFont saved = QApplication::font();
    QFont large = saved;
    large.setPointSize(18);
    QApplication::setFont(large);
    struct Restore {
        QFont font;
        ~Restore() { QApplication::setFont(font); }
    } restore{saved};
    test::TempDir dir;
    dir.Write("big.bin", std::string(1023 * 1024 + 1013, 'x'));
    int index = 0;
    for (bool open : {true, false}) {
        CTnFileDialog dialog(nullptr, open, "", 0, "", index);
        dialog.setDirectory(QString::fromStdString(dir.path().string()));
        dialog.setViewMode(QFileDialog::Detail);
        auto* view = dialog.findChild<QTreeView*>();
        ASSERT_NE(view, nullptr);
        const QString shown = QLocale::system().formattedDataSize(1023 * 1024 + 1013);
        EXPECT_GT(view->header()->sectionSize(1), view->fontMetrics().horizontalAdvance(shown))
            << shown.toStdString();
    }
}

TEST_F(FileDialog, ReadOnlyAndViewInHexAreCoupled) {
    int filterIndex = 0;
    CTnFileDialog dialog(nullptr, true, "", kDialogMultiSelect | kDialogOfferHexView, "",
                         filterIndex);
    dialog.show();
    dialog.HexViewBox()->setChecked(true);
    EXPECT_TRUE(dialog.ReadOnlyBox()->isChecked()) << "View in Hex ticks Read Only";
    EXPECT_TRUE(dialog.IsHexView());
    dialog.ReadOnlyBox()->setChecked(false);
    EXPECT_FALSE(dialog.HexViewBox()->isChecked()) << "clearing Read Only clears View in Hex";
    dialog.ReadOnlyBox()->setChecked(true);
    EXPECT_FALSE(dialog.HexViewBox()->isChecked()) << "Read Only alone leaves View in Hex";
    EXPECT_TRUE(dialog.IsReadOnly());
}

TEST_F(FileDialog, FormatButtonsShowAndGiveTheFormat) {
    int filterIndex = 0;
    CTnFileDialog dialog(nullptr, false, "main.c", kDialogHideReadOnly, "", filterIndex);
    for (int format : {1, 2, 0}) {
        dialog.SetFormat(format);
        EXPECT_TRUE(dialog.FormatButton(format)->isChecked());
        EXPECT_EQ(dialog.Format(), format);
    }
    dialog.FormatButton(1)->setChecked(true);
    EXPECT_EQ(dialog.Format(), 1);
}

TEST_F(FileDialog, TheLastChosenFilterIsOfferedNext) {
    int filterIndex = 0;
    {
        CTnFileDialog dialog(nullptr, true, "", kDialogMultiSelect, "", filterIndex);
        EXPECT_EQ(dialog.SelectedFilterIndex(), 0);
        EXPECT_EQ(dialog.selectedNameFilter().toStdString(), "Source (*.c,*.h)");
        dialog.selectNameFilter("All Files (*.*) (*)");
        dialog.accept();
    }
    EXPECT_EQ(filterIndex, 2);
    CTnFileDialog next(nullptr, false, "", kDialogHideReadOnly, "", filterIndex);
    EXPECT_EQ(next.selectedNameFilter().toStdString(), "All Files (*.*)");
    int outOfRange = 9;
    CTnFileDialog other(nullptr, true, "", 0, "One|*.x|", outOfRange);
    EXPECT_EQ(outOfRange, 0) << "a filter list without that index starts at the first";
}

// A name typed into the name field opens whatever the filter shows; one that does not exist
// opens only where the dialog may create it.
TEST_F(FileDialog, ATypedNameOpensWhateverTheFilter) {
    test::TempDir dir;
    dir.Write("sample.bin", "x");
    const struct {
        const char* typed;
        unsigned flags;
        bool opens;
    } cases[] = {
        {"sample.bin", kDialogMultiSelect | kDialogOfferHexView, true},
        {"new.txt", kDialogMultiSelect | kDialogOfferHexView, true},
        {"sample.bin", kDialogMultiSelect | kDialogFileMustExist, true},
        {"new.txt", kDialogMultiSelect | kDialogFileMustExist, false},
        {"*.bin", kDialogMultiSelect | kDialogOfferHexView, false}, // a pattern filters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.flags & kDialogFileMustExist ? " must exist" : ""));
        int filterIndex = 0; // "Source (*.c,*.h)"
        CTnFileDialog dialog(nullptr, true, "", c.flags, "", filterIndex);
        dialog.setDirectory(QString::fromStdString(dir.path().string()));
        dialog.show();
        QApplication::processEvents();
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_TRUE(name && buttons);
        name->setFocus();
        QTest::keyClicks(name, c.typed);
        QApplication::processEvents();
        QPushButton* open = buttons->button(QDialogButtonBox::Open);
        ASSERT_TRUE(open);
        EXPECT_EQ(open->isEnabled(), c.opens);
        if (!c.opens)
            continue; // (Enter would have the toolkit say that the file is not found)
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.FileNames(), std::vector<std::string>{dir / c.typed});
    }
}

} // namespace
} // namespace tn::ui
