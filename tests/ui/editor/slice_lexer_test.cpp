// The C lexer run on a few lines at a time in a document of its own: the same styles and fold
// levels as the lexer gives the whole text in the document itself, wherever the slices start
// and end, and after changes.
#include "ui/editor/slice_lexer.h"

#include "lexed_text.h"
#include "ui_fakes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tn::ui {
namespace {

using Base = QsciScintillaBase;

// Constructs that cross line ends or look back, each a few times over with CR LF line ends.
const std::string kSource =
    "/** Doc comment with @param and \\brief\r\n * on lines */\r\n"
    "#include <stdio.h> // a comment after\r\n"
    "#define TWICE(x) \\\r\n    ((x) * 2) /* in the\r\n   definition */ + 1\r\n"
    "const char* raw = R\"x(first \"\r\nsecond\r\n{ not a fold\r\n\r\n)\" third)x\";\r\n"
    "const char* wide = u8R\"(one\r\ntwo)\" L\"w\" u8\"s\";\r\n"
    "const char* cont = \"continued \\\r\nstring\"; char c = '\\'';\r\n"
    "const char* open = \"never closed\r\n"
    "int numbers[] = {0x1F, 1'000, 1e+5, 0x1p-3, .5f, 42ull};\r\n"
    "// line comment \\\r\n   continued\r\n"
    "/// doc line\r\n//! doc line too\r\n//// not doc\r\n"
    "//{ an explicit fold\r\nint inside;\r\n//}\r\n"
    "static int f(int a) {\r\n    if (a > 0) {\r\n        return a;\r\n    }\r\n"
    "    /* one\r\n       two */\r\n    return -a;\r\n}\r\n\r\n"
    "NSString* s = @\"verbatim \"\" quote\r\nnext line\";\r\n";

std::string Text() {
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += kSource;
    return text + "int last = 1; /* no line end */";
}

void SetText(Base& edit, const std::string& text) {
    edit.SendScintilla(Base::SCI_SETCODEPAGE, static_cast<unsigned long>(Base::SC_CP_UTF8));
    edit.SendScintilla(Base::SCI_CLEARALL);
    edit.SendScintilla(Base::SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
}

class SliceLexer : public ::testing::Test {
protected:
    SliceLexer() {
        edit.SendScintilla(Base::SCI_SETLEXER, static_cast<unsigned long>(Base::SCLEX_CONTAINER));
    }
    long Length() const { return edit.SendScintilla(Base::SCI_GETLENGTH); }
    // Colours the whole text in slices of about `bytes`, each ending inside a line.
    void ColourInSlices(long bytes) {
        for (long at = 0; at < Length();)
            at = lexer.Colour(at, at + bytes);
    }
    void ExpectAsAtOnce(const std::string& text, bool folding, const std::string& what) {
        const Lexed want = LexedAtOnce(text, folding);
        const Lexed got = Read(edit);
        EXPECT_EQ(FirstDifference(got.styles, want.styles), -1) << what << ": styles";
        if (folding) {
            const long line = FirstDifference(got.levels, want.levels);
            EXPECT_EQ(line, -1) << what << ": fold levels, "
                                << (line < 0 ? 0 : got.levels[static_cast<std::size_t>(line)])
                                << " instead of "
                                << (line < 0 ? 0 : want.levels[static_cast<std::size_t>(line)]);
        }
    }

    static bool Ready() {
        test::EnsureQApplication();
        return true;
    }
    const bool ready = Ready(); // before the widget
    Base edit;
    CSliceLexer lexer{edit};
};

TEST_F(SliceLexer, SlicesOfEverySizeColourAndFoldAsTheWholeText) {
    const std::string text = Text();
    for (const bool folding : {false, true}) {
        for (const long bytes : {1L, 7L, 40L, 300L, 1L << 20}) {
            SetText(edit, text);
            lexer.SetFolding(folding);
            ColourInSlices(bytes);
            EXPECT_EQ(edit.SendScintilla(Base::SCI_GETENDSTYLED), Length());
            ExpectAsAtOnce(text, folding,
                           "slices of " + std::to_string(bytes) + (folding ? ", folding" : ""));
        }
    }
}

TEST_F(SliceLexer, AfterAChangeTheLinesFromItColourAsTheNewText) {
    // Each change opens or closes something that goes on over the lines after it.
    const struct {
        const char* inserted;
        const char* before;
    } changes[] = {
        {"/* ", "static int f"}, {"R\"y(", "int numbers"}, {"\"", "int inside"},
        {"#define Z \\\r\n", "int numbers"}, {"{\r\n", "    return -a"}, {"*/", "static int f"},
    };
    lexer.SetFolding(true);
    for (const auto& change : changes) {
        std::string text = Text();
        SetText(edit, text);
        ColourInSlices(1L << 20);
        const std::size_t at = text.find(change.before, text.size() / 2);
        ASSERT_NE(at, std::string::npos);
        text.insert(at, change.inserted);
        edit.SendScintilla(Base::SCI_INSERTTEXT, static_cast<unsigned long>(at), change.inserted);
        const long line = edit.SendScintilla(Base::SCI_LINEFROMPOSITION, static_cast<unsigned long>(at));
        for (long from = edit.SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
             from < Length();)
            from = lexer.Colour(from, from + 50);
        ExpectAsAtOnce(text, true, std::string("inserted ") + change.inserted);
    }
}

TEST_F(SliceLexer, AnEmptyTextAndAnEmptySliceColourNothing) {
    SetText(edit, "");
    EXPECT_EQ(lexer.Colour(0, 100), 0);
    SetText(edit, "int a;\r\nint b;\r\n");
    EXPECT_EQ(lexer.Colour(8, 8), 8) << "an empty slice at a line start";
    EXPECT_EQ(lexer.Colour(0, 3), 8) << "a slice ends at the end of its last line";
    EXPECT_EQ(lexer.Colour(8, 1000), Length()) << "and never past the text";
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// Setting a fold level repaints the whole fold margin; the levels of lines out of the view
// repaint nothing, those of lines in it still do.
TEST_F(SliceLexer, OnlyLevelsInTheViewRepaintItsMargin) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += kSource;
    SetText(edit, text);
    edit.SendScintilla(Base::SCI_SETMARGINWIDTHN, 2UL, 16L);
    edit.SendScintilla(Base::SCI_SETMARGINMASKN, 2UL, static_cast<long>(Base::SC_MASK_FOLDERS));
    edit.resize(400, 300);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    lexer.SetFolding(true);
    ColourInSlices(1L << 20);
    const long far = edit.SendScintilla(Base::SCI_GETLINECOUNT) / 2;
    ASSERT_GT(far, edit.SendScintilla(Base::SCI_LINESONSCREEN) + 10);
    // Levels made wrong on a line far below the view and one in it, then lexed again.
    for (const long line : {far, 1L}) {
        const long level = edit.SendScintilla(Base::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line));
        edit.SendScintilla(Base::SCI_SETFOLDLEVEL, static_cast<unsigned long>(line), level + 1);
        QCoreApplication::processEvents();
        PaintCounter counter;
        edit.viewport()->installEventFilter(&counter);
        const long start = edit.SendScintilla(Base::SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
        lexer.Colour(start, start + 1);
        QCoreApplication::processEvents();
        edit.viewport()->removeEventFilter(&counter);
        EXPECT_EQ(edit.SendScintilla(Base::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line)), level);
        if (line == far)
            EXPECT_EQ(counter.paints, 0) << "line " << line << " is out of the view";
        else
            EXPECT_GT(counter.paints, 0) << "line " << line << " is in the view";
        EXPECT_TRUE(edit.viewport()->updatesEnabled());
    }
}

} // namespace
} // namespace tn::ui
