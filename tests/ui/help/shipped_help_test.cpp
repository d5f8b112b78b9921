// The shipped help file: a real topic for every number the program opens, links that lead
// somewhere, and its copy beside the program.
#include "core/editor/help_commands.h"
#include "core/help/help_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace tn {
namespace {

CHelpFile LoadShipped() {
    CHelpFile file;
    std::string error;
    EXPECT_TRUE(CHelpFile::Load(TARNEL_HELP_SOURCE, file, error)) << error;
    return file;
}

TEST(ShippedHelp, TheLanguageHelpHasATopicForEveryWordOfTheKeywordSet) {
    CHelpFile file;
    std::string error;
    ASSERT_TRUE(CHelpFile::Load(TARNEL_KEYWORDS_SOURCE, file, error)) << error;
    for (const HelpProblem& problem : file.Problems())
        ADD_FAILURE() << "line " << problem.line << ": " << problem.message;
    std::set<std::string> titles;
    for (std::string_view word : HelpKeywords()) {
        // Help on the word finds a topic of that title among the matches of the word.
        std::vector<HelpIndexEntry> found = file.MatchPartialKey(word);
        auto exact = std::find_if(found.begin(), found.end(),
                                  [&](const HelpIndexEntry& e) { return e.keyword == word; });
        ASSERT_NE(exact, found.end()) << word;
        const HelpTopic* topic = file.FindTopic(exact->topic);
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(topic->title, word);
        ASSERT_FALSE(topic->blocks.empty()) << word;
        EXPECT_GT(topic->blocks[0].text.size(), 60u) << word;
        titles.insert(topic->title);
    }
    EXPECT_EQ(titles.size(), HelpKeywords().size());
    EXPECT_EQ(file.Topics().size(), HelpKeywords().size() + 1); // and the contents
    EXPECT_TRUE(std::filesystem::exists(TARNEL_KEYWORDS_COPY));
}

TEST(ShippedHelp, HasATopicForEveryNumberTheProgramOpens) {
    CHelpFile file = LoadShipped();
    for (const HelpProblem& problem : file.Problems())
        ADD_FAILURE() << "line " << problem.line << ": " << problem.message;
    // Find, Replace, Global Search, Extract Strings, log window, editing, Global Settings,
    // Page Setup, Select Project, Configure Project, Key Bindings, Window Selector.
    for (int number : {1, 2, 3, 4, 5, 6, 10, 29, 39, 40, 50, 60}) {
        const HelpTopic* topic = file.FindTopic(number);
        ASSERT_NE(topic, nullptr) << number;
        EXPECT_FALSE(topic->title.empty()) << number;
        EXPECT_FALSE(topic->keywords.empty()) << number;
        std::size_t words = 0;
        for (const HelpBlock& block : topic->blocks)
            words += block.text.size();
        EXPECT_GT(words, 200u) << number;
    }
    ASSERT_NE(file.Contents(), nullptr);
    EXPECT_EQ(file.Contents()->number, 0);
}

TEST(ShippedHelp, EveryLinkLeadsToATopicAndEveryTopicIsReachable) {
    CHelpFile file = LoadShipped();
    std::set<int> linked;
    for (const HelpTopic& topic : file.Topics())
        for (const HelpBlock& block : topic.blocks)
            for (const HelpSpan& span : SplitHelpLinks(block.text))
                if (span.link) {
                    EXPECT_NE(file.FindTopic(span.topic), nullptr)
                        << "topic " << topic.number << " links to " << span.topic;
                    linked.insert(span.topic);
                }
    for (const HelpTopic& topic : file.Topics()) {
        if (topic.number != 0) {
            EXPECT_TRUE(linked.count(topic.number)) << "no link to topic " << topic.number;
        }
    }
}

TEST(ShippedHelp, IsCopiedBesideTheProgram) {
    EXPECT_EQ(test::ReadFileBytes(TARNEL_HELP_COPY), test::ReadFileBytes(TARNEL_HELP_SOURCE));
}

} // namespace
} // namespace tn
