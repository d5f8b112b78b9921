// The shipped help file: a real topic for every number the program opens, links that lead
// somewhere, and its copy beside the program.
#include "core/help/help_file.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <set>

namespace tn {
namespace {

CHelpFile LoadShipped() {
    CHelpFile file;
    std::string error;
    EXPECT_TRUE(CHelpFile::Load(TARNEL_HELP_SOURCE, file, error)) << error;
    return file;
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
