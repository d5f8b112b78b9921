// The cancel box's state without its window, its message and the cancel report.
#include "core/tools/yield_hook.h"

#include "core/resources/string_ids.h"
#include "support/fake_ui.h"

#include <gtest/gtest.h>

#include <new>

namespace tn {
namespace {

// A box whose message pump presses Cancel on the given pump (1-based), and counts pumps.
class ScriptedBox final : public CYieldBox {
public:
    ScriptedBox(bool throwOnCancel, int cancelOnPump)
        : CYieldBox(throwOnCancel), cancelOn_(cancelOnPump) {}
    int pumps = 0;

private:
    void PumpMessages() override {
        if (++pumps == cancelOn_)
            Cancel();
    }
    int cancelOn_;
};

TEST(YieldBox, ACancelWhilePumpingThrowsOnceCancelledAndForEver) {
    ScriptedBox box(true, 2);
    EXPECT_TRUE(box.Yield());
    EXPECT_THROW(box.Yield(), CYieldException);
    EXPECT_THROW(box.Yield(), CYieldException);
    EXPECT_EQ(box.pumps, 2) << "a cancelled box pumps no more";
    EXPECT_TRUE(box.IsCancelled());
}

TEST(YieldBox, ABoxThatDoesNotThrowReportsTheCancel) {
    ScriptedBox box(false, 1);
    EXPECT_FALSE(box.Yield());
    EXPECT_FALSE(box.Yield());
    ScriptedBox never(false, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(never.Yield());
    EXPECT_EQ(never.pumps, 3);
}

TEST(YieldBox, MessageIsCutToItsRoom) {
    EXPECT_EQ(FormatYieldMessage(str::kComparingFiles), "COMPARING FILES");
    EXPECT_EQ(FormatYieldMessage(str::kExtractingStrings, "[ -~]+"),
              "Extracting Strings Matching\n[ -~]+");
    std::string longPattern(1000, 'p');
    std::string message = FormatYieldMessage(str::kExtractingStrings, longPattern.c_str());
    EXPECT_EQ(message.size(), kYieldMessageLength);
    EXPECT_EQ(message.substr(0, 28), "Extracting Strings Matching\n");
}

TEST(YieldBox, CancelReport) {
    test::FakeUi fake;
    ReportCancelled(fake.ui, MB_ICONHAND);
    ASSERT_EQ(fake.beeper.beeps.size(), 1u);
    EXPECT_EQ(fake.beeper.beeps[0], MB_ICONHAND);
    ASSERT_EQ(fake.status.messages.size(), 1u);
    EXPECT_EQ(fake.status.messages[0].text, "Operation cancelled!");
    EXPECT_EQ(fake.status.messages[0].seconds, 5);
}

TEST(YieldBox, AMessageWithoutMemoryGivesTheOutOfMemoryAlert) {
    test::FakeUi fake;
    std::string text = "kept";
    EXPECT_FALSE(MakeYieldMessage(
        fake.ui, []() -> std::string { throw std::bad_alloc(); }, text));
    EXPECT_EQ(text, "kept");
    ASSERT_EQ(fake.status.messages.size(), 1u);
    EXPECT_EQ(fake.status.messages[0].text, "Out of memory on local heap");
    EXPECT_EQ(fake.beeper.beeps.size(), 1u);

    test::FakeUi quiet;
    EXPECT_TRUE(MakeYieldMessage(
        quiet.ui, [] { return FormatYieldMessage(str::kComparingFiles); }, text));
    EXPECT_EQ(text, "COMPARING FILES");
    EXPECT_TRUE(quiet.status.messages.empty());
}

} // namespace
} // namespace tn
