// Reading help files: topics, blocks, keywords, links and bad input.
#include "core/help/help_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tn {
namespace {

const char kSample[] = ".comment a small help file\n"
                       ".topic 0 Contents\n"
                       "See [[10]] and [[5|the log window]].\n"
                       ".topic 10 Global Settings\n"
                       ".keywords settings; Global Settings;flags\n"
                       "First line\r\n"
                       "continues here.\n"
                       "\n"
                       "- an item\n"
                       "  that goes on\n"
                       "- second item\n"
                       "\n"
                       "  example one\n"
                       "  example two\n"
                       "..dot line\n"
                       ".topic 5 Log window\n"
                       ".keywords log; Settings\n";

TEST(HelpFile, ReadsTopicsBlocksAndKeywords) {
    CHelpFile file = CHelpFile::Parse(kSample);
    EXPECT_TRUE(file.Problems().empty());
    ASSERT_EQ(file.Topics().size(), 3u);
    const HelpTopic* settings = file.FindTopic(10);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title, "Global Settings");
    EXPECT_EQ(settings->keywords,
              (std::vector<std::string>{"settings", "Global Settings", "flags"}));
    struct Expected {
        HelpBlockKind kind;
        const char* text;
    } expected[] = {
        {HelpBlockKind::paragraph, "First line continues here."},
        {HelpBlockKind::item, "an item"},
        {HelpBlockKind::example, "  that goes on"},
        {HelpBlockKind::item, "second item"},
        {HelpBlockKind::example, "  example one\n  example two"},
        {HelpBlockKind::paragraph, ".dot line"},
    };
    ASSERT_EQ(settings->blocks.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(settings->blocks[i].kind, expected[i].kind) << i;
        EXPECT_EQ(settings->blocks[i].text, expected[i].text) << i;
    }
    EXPECT_EQ(file.FindTopic(7), nullptr);
    ASSERT_NE(file.Contents(), nullptr);
    EXPECT_EQ(file.Contents()->number, 0);
}

TEST(HelpFile, ItemContinuesOnPlainLines) {
    CHelpFile file = CHelpFile::Parse(".topic 1 T\n- one\nmore of one\n- two\n\nafter\n");
    const HelpTopic& topic = file.Topics().at(0);
    ASSERT_EQ(topic.blocks.size(), 3u);
    EXPECT_EQ(topic.blocks[0].text, "one more of one");
    EXPECT_EQ(topic.blocks[1].text, "two");
    EXPECT_EQ(topic.blocks[2].kind, HelpBlockKind::paragraph);
}

TEST(HelpFile, ContentsIsTheFirstTopicWithoutTopicZero) {
    EXPECT_EQ(CHelpFile::Parse(".topic 3 A\n.topic 2 B\n").Contents()->number, 3);
    EXPECT_EQ(CHelpFile::Parse("").Contents(), nullptr);
}

TEST(HelpFile, IndexIsSortedIgnoringCaseAndPartialKeysMatchPrefixes) {
    CHelpFile file = CHelpFile::Parse(kSample);
    std::vector<HelpIndexEntry> index = file.Index();
    std::vector<std::pair<std::string, int>> got;
    for (const HelpIndexEntry& entry : index)
        got.emplace_back(entry.keyword, entry.topic);
    EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{{"flags", 10},
                                                             {"Global Settings", 10},
                                                             {"log", 5},
                                                             {"Settings", 5},
                                                             {"settings", 10}}));
    struct Case {
        const char* key;
        std::size_t matches;
    } cases[] = {{"", 5},      {"SET", 2},
                 {"  glo", 1}, {"global settings", 1},
                 {"x", 0},     {"global settings and more", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(file.MatchPartialKey(c.key).size(), c.matches) << c.key;
}

TEST(HelpFile, BadInputIsReportedAndTheRestKept) {
    std::string text = "stray text\n"
                       ".keywords orphan\n"
                       ".topic x Bad number\n"
                       "lost body\n"
                       ".topic 70000 Too big\n"
                       ".topic 4 Good\n"
                       ".bogus\n"
                       "kept\n"
                       ".topic 4 Again\n"
                       "dropped\n";
    text += ".topic 6 Long\n" + std::string(10000, 'x') + "\n";
    text += std::string("\0\xff\x01 binary", 10) + "\n";
    CHelpFile file = CHelpFile::Parse(text);
    ASSERT_EQ(file.Topics().size(), 2u);
    EXPECT_EQ(file.FindTopic(4)->title, "Good");
    EXPECT_EQ(file.FindTopic(4)->blocks.at(0).text, "kept");
    const HelpTopic* longTopic = file.FindTopic(6);
    ASSERT_EQ(longTopic->blocks.size(), 1u);
    EXPECT_EQ(longTopic->blocks[0].text.size(), CHelpFile::kMaxLineLength + 1 + 10);
    std::vector<int> lines;
    for (const HelpProblem& problem : file.Problems())
        lines.push_back(problem.line);
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 4, 5, 7, 9, 10, 12}));
}

TEST(HelpFile, SplitsLinks) {
    struct Case {
        const char* text;
        std::vector<std::tuple<bool, int, std::string>> spans;
    } cases[] = {
        {"plain", {{false, 0, "plain"}}},
        {"see [[10]].", {{false, 0, "see "}, {true, 10, ""}, {false, 0, "."}}},
        {"[[5|log]][[6]]", {{true, 5, "log"}, {true, 6, ""}}},
        {"[[x]] and [[7", {{false, 0, "[[x]] and [[7"}}},
        {"[[99999]] [[ 3]]", {{false, 0, "[[99999]] [[ 3]]"}}},
        {"a [[[[2]]", {{false, 0, "a [["}, {true, 2, ""}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::tuple<bool, int, std::string>> got;
        for (const HelpSpan& span : SplitHelpLinks(c.text))
            got.emplace_back(span.link, span.topic, span.text);
        EXPECT_EQ(got, c.spans) << c.text;
    }
}

TEST(HelpFile, LoadsFilesAndRefusesMissingOrHugeOnes) {
    test::TempDir dir;
    CHelpFile file;
    std::string error;
    EXPECT_TRUE(CHelpFile::Load(dir.Write("a.hlp", ".topic 1 One\n"), file, error));
    EXPECT_NE(file.FindTopic(1), nullptr);
    EXPECT_FALSE(CHelpFile::Load(dir / "missing.hlp", file, error));
    EXPECT_EQ(error, "cannot be opened");
    EXPECT_FALSE(CHelpFile::Load(
        dir.Write("big.hlp", std::string(CHelpFile::kMaxFileSize + 1, 'a')), file, error));
    EXPECT_EQ(error, "is too large");
}

TEST(HelpFile, RefusesWhatIsNoRegularFileWithoutWaiting) {
    test::TempDir dir;
    ASSERT_EQ(mkfifo((dir / "fifo.hlp").c_str(), 0666), 0);
    CHelpFile file;
    std::string error;
    EXPECT_FALSE(CHelpFile::Load(dir / "fifo.hlp", file, error)) << "a FIFO nobody writes";
    EXPECT_EQ(error, "cannot be read");
    EXPECT_FALSE(CHelpFile::Load(dir.path().string(), file, error));
    EXPECT_EQ(error, "cannot be read");
}

} // namespace
} // namespace tn
