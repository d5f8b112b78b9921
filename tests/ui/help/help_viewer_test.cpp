// The help window: topics by number, the contents, keyword lookups, links and failures.
#include "ui/help/help_render.h"
#include "ui/help/help_viewer.h"

#include "support/fake_ui.h"
#include "support/temp_dir.h"
#include "ui_fakes.h"

#include <QTest>

#include <gtest/gtest.h>

namespace tn::ui {
namespace {

const char kHelp[] = ".topic 0 Contents\n"
                     "See [[10]] and [[11|the editor]] and [[99]].\n"
                     ".topic 10 Global Settings\n"
                     ".keywords settings; tab size\n"
                     "Options <of> the whole program & more.\n"
                     ".topic 11 Editing\n"
                     ".keywords editing; settings of a window\n"
                     "Typing.\n";

class HelpViewerTest : public ::testing::Test {
protected:
    test::QtApp app;
    test::TempDir dir;
    test::FakeMessageBox messages;
    std::string path = dir.Write("tarnel.hlp", kHelp);
    CHelpViewer viewer{messages};
};

TEST_F(HelpViewerTest, ShowsATopicByNumber) {
    ASSERT_TRUE(viewer.HelpContext(path, 10));
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.CurrentTopic(), 10);
    EXPECT_TRUE(viewer.TopicText().contains("Global Settings"));
    EXPECT_TRUE(viewer.TopicText().contains("Options <of> the whole program & more."));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(HelpViewerTest, MissingTopicsAndFilesAreReported) {
    EXPECT_FALSE(viewer.HelpContext(path, 7));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Help topic 7 is not in the help file\n'" + path + "'");
    EXPECT_EQ(messages.shown[0].style, unsigned{MB_ICONEXCLAMATION});
    std::string missing = dir / "none.hlp";
    EXPECT_FALSE(viewer.HelpIndex(missing));
    EXPECT_EQ(messages.shown.at(1).text,
              "Cannot open the help file\n'" + missing + "'\n(it cannot be opened)");
    EXPECT_FALSE(viewer.HelpPartialKey(dir.Write("empty.hlp", "\n"), ""));
    EXPECT_EQ(messages.shown.size(), 3u);
}

TEST_F(HelpViewerTest, IndexShowsTheContentsAndLinksLeadOn) {
    ASSERT_TRUE(viewer.HelpIndex(path));
    EXPECT_EQ(viewer.CurrentTopic(), 0);
    EXPECT_TRUE(viewer.TopicText().contains("See Global Settings and the editor and topic 99."));
    ASSERT_TRUE(viewer.HelpContext(path, 11));
    viewer.Back();
    EXPECT_EQ(viewer.CurrentTopic(), 0);
}

TEST_F(HelpViewerTest, PartialKeysShowOneTopicOrTheSearchBox) {
    ASSERT_TRUE(viewer.HelpPartialKey(path, ""));
    EXPECT_TRUE(viewer.SearchShown());
    EXPECT_EQ(viewer.SearchMatches(),
              (QStringList{"editing - Editing", "settings - Global Settings",
                           "settings of a window - Editing", "tab size - Global Settings"}));

    ASSERT_TRUE(viewer.HelpPartialKey(path, "TAB"));
    EXPECT_FALSE(viewer.SearchShown());
    EXPECT_EQ(viewer.CurrentTopic(), 10);

    ASSERT_TRUE(viewer.HelpPartialKey(path, "settings"));
    EXPECT_TRUE(viewer.SearchShown());
    EXPECT_EQ(viewer.SearchKey(), "settings");
    EXPECT_EQ(viewer.SearchMatches().size(), 2);
    viewer.OpenSelectedMatch();
    EXPECT_EQ(viewer.CurrentTopic(), 10);

    ASSERT_TRUE(viewer.HelpPartialKey(path, "zebra"));
    EXPECT_TRUE(viewer.SearchMatches().isEmpty());
    viewer.SetSearchKey("edit");
    EXPECT_EQ(viewer.SearchMatches(), QStringList{"editing - Editing"});
    viewer.OpenSelectedMatch();
    EXPECT_EQ(viewer.CurrentTopic(), 11);
}

TEST_F(HelpViewerTest, ManualPagesShowAsTextOrSayThereIsNone) {
    ASSERT_TRUE(viewer.HelpManualPage({"2", "3"}, "printf"));
    EXPECT_TRUE(viewer.TopicText().contains("formatted output conversion"))
        << viewer.TopicText().toStdString();
    EXPECT_EQ(viewer.windowTitle(), "printf - manual page");
    EXPECT_FALSE(viewer.TopicText().contains('\b'));
    // Section 1 is not asked for: "ls" has no page in 2 and 3.
    EXPECT_FALSE(viewer.HelpManualPage({"2", "3"}, "ls"));
    EXPECT_EQ(viewer.TopicText().trimmed(),
              "No manual entry for 'ls' in the sections 2, 3 of the manual.");
    // A word that would name a file or an option is no page.
    EXPECT_FALSE(viewer.HelpManualPage({"3"}, "../../etc/passwd"));
    EXPECT_FALSE(viewer.HelpManualPage({"3"}, "-k"));
    EXPECT_TRUE(messages.shown.empty());
    // A topic of a help file afterwards shows as before.
    ASSERT_TRUE(viewer.HelpContext(path, 10));
    EXPECT_TRUE(viewer.TopicText().contains("Global Settings"));
}

// Each request shows what it asked for, whatever the window showed before: the search box
// after a manual page or a topic has the help title and no old text.
TEST_F(HelpViewerTest, EachRequestReplacesWhatWasShown) {
    for (bool topicFirst : {false, true}) {
        SCOPED_TRACE(topicFirst ? "after a topic" : "after a missing manual page");
        if (topicFirst) {
            ASSERT_TRUE(viewer.HelpContext(path, 11));
        } else {
            EXPECT_FALSE(viewer.HelpManualPage({"3"}, "no/page"));
            ASSERT_TRUE(viewer.TopicText().contains("No manual entry"));
        }
        QTest::keyClick(&viewer, Qt::Key_Escape);
        ASSERT_TRUE(viewer.HelpPartialKey(path, ""));
        EXPECT_TRUE(viewer.isVisible());
        EXPECT_EQ(viewer.windowTitle(), "Tarnel Help");
        EXPECT_TRUE(viewer.SearchShown());
        EXPECT_EQ(viewer.CurrentTopic(), -1);
        EXPECT_EQ(viewer.TopicText(), "");
        viewer.OpenSelectedMatch(); // the first keyword, "editing"
        EXPECT_EQ(viewer.CurrentTopic(), 11);
        EXPECT_TRUE(viewer.TopicText().contains("Typing."));
        EXPECT_FALSE(viewer.HelpManualPage({"3"}, "no/page"));
        EXPECT_EQ(viewer.windowTitle(), "no/page");
        EXPECT_FALSE(viewer.SearchShown());
        viewer.HelpQuit();
    }
}

// The first time it opens centred over its anchor; moved and resized, it keeps that place
// and size when it is closed and opened again.
TEST_F(HelpViewerTest, OpensCentredOverTheFrameAndKeepsItsPlace) {
    QWidget frame;
    frame.setGeometry(100, 80, 900, 700);
    frame.show();
    viewer.SetAnchor(&frame);
    ASSERT_TRUE(viewer.HelpContext(path, 10));
    EXPECT_LE((viewer.frameGeometry().center() - frame.frameGeometry().center()).manhattanLength(),
              2);
    viewer.setGeometry(30, 40, 400, 300);
    QTest::keyClick(&viewer, Qt::Key_Escape);
    ASSERT_FALSE(viewer.isVisible());
    ASSERT_TRUE(viewer.HelpIndex(path));
    EXPECT_EQ(viewer.geometry(), QRect(30, 40, 400, 300));
}

TEST_F(HelpViewerTest, QuitClosesTheWindow) {
    viewer.HelpContext(path, 10);
    viewer.HelpQuit();
    EXPECT_FALSE(viewer.isVisible());
    viewer.HelpQuit();
}

TEST_F(HelpViewerTest, EscapeClosesTheWindowWhereverTheFocusIs) {
    for (const char* focus : {"HelpText", "HelpSearchKey", "HelpMatches"}) {
        SCOPED_TRACE(focus);
        ASSERT_TRUE(viewer.HelpPartialKey(path, "settings")); // the search box is up
        auto* target = viewer.findChild<QWidget*>(focus);
        ASSERT_TRUE(target);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(viewer.isVisible());
    }
}

TEST_F(HelpViewerTest, ReloadsTheFileWhenItChanges) {
    viewer.HelpContext(path, 10);
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) -
                                               std::chrono::seconds(10));
    dir.Write("tarnel.hlp", ".topic 10 Changed\nNew text.\n");
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now());
    ASSERT_TRUE(viewer.HelpContext(path, 10));
    EXPECT_TRUE(viewer.TopicText().contains("Changed"));
}

TEST(HelpRender, EscapesTextAndRendersBlocks) {
    CHelpFile file = CHelpFile::Parse(".topic 1 A <b>\n- one\n- [[2]]\n\n  x < y\npara\n"
                                      ".topic 2 Two & co\n");
    std::string html = RenderTopicHtml(file, *file.FindTopic(1));
    EXPECT_EQ(html, "<h2>A &lt;b&gt;</h2>\n<ul>\n<li>one</li>\n"
                    "<li><a href=\"topic:2\">Two &amp; co</a></li>\n</ul>\n"
                    "<pre>  x &lt; y</pre>\n<p>para</p>\n");
}

} // namespace
} // namespace tn::ui
