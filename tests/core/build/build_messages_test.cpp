// Next Error and Previous Error over a log's messages: notes are passed over, the walk wraps,
// and a jump the user chose moves it.
#include "core/build/build_messages.h"

#include <gtest/gtest.h>

namespace tn::test {
namespace {

BuildMessage At(std::size_t logLine, MessageKind kind) {
    BuildMessage message;
    message.logLine = logLine;
    message.kind = kind;
    message.line = static_cast<int>(logLine) + 1;
    return message;
}

std::size_t LineOf(const BuildMessage* message) {
    return message ? message->logLine : 9999;
}

TEST(BuildMessages, WalkWrapsAndSkipsNotes) {
    CBuildMessages messages;
    EXPECT_EQ(messages.Next(), nullptr);
    EXPECT_EQ(messages.Previous(), nullptr);
    messages.Add(At(2, MessageKind::note));
    messages.Add(At(3, MessageKind::error));
    messages.Add(At(5, MessageKind::warning));
    messages.Add(At(6, MessageKind::note));
    messages.Add(At(8, MessageKind::error));
    EXPECT_EQ(messages.ErrorCount(), 3u);
    EXPECT_EQ(LineOf(messages.Next()), 3u);
    EXPECT_EQ(LineOf(messages.Next()), 5u);
    EXPECT_EQ(LineOf(messages.Next()), 8u);
    EXPECT_EQ(LineOf(messages.Next()), 3u); // from the last back to the first
    EXPECT_EQ(LineOf(messages.Previous()), 8u);
    EXPECT_EQ(LineOf(messages.Previous()), 5u);

    messages.VisitLogLine(6); // the note after the warning: Next goes on after it
    EXPECT_EQ(LineOf(messages.Next()), 8u);
    messages.VisitLogLine(0);
    EXPECT_EQ(LineOf(messages.Next()), 3u);
    messages.VisitLogLine(1);
    EXPECT_EQ(LineOf(messages.Previous()), 8u);

    EXPECT_EQ(LineOf(messages.AtLogLine(6)), 6u);
    EXPECT_EQ(messages.AtLogLine(7), nullptr);
    messages.Clear();
    EXPECT_EQ(messages.Next(), nullptr);
    EXPECT_EQ(messages.AtLogLine(3), nullptr);
}

TEST(BuildMessages, PreviousFirstGivesTheLast) {
    CBuildMessages messages;
    messages.Add(At(1, MessageKind::error));
    messages.Add(At(4, MessageKind::error));
    EXPECT_EQ(LineOf(messages.Previous()), 4u);
    EXPECT_EQ(LineOf(messages.Previous()), 1u);
    EXPECT_EQ(LineOf(messages.Previous()), 4u);
}

} // namespace
} // namespace tn::test
