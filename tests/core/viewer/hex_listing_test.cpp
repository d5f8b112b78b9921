// Dump lines of a range of records.
#include "core/viewer/hex_listing.h"

#include "support/long_operation_fakes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tn {
namespace {

std::vector<std::string> Dump(const std::string& name, std::uint64_t address, std::int64_t max) {
    CFixedRecordFile file(16);
    EXPECT_TRUE(file.Open(name, RecordOpenMode::read, nullptr));
    test::RecordingLog out;
    std::int64_t written = WriteDumpLines(file, address, max, out);
    EXPECT_EQ(written, static_cast<std::int64_t>(out.lines.size()));
    return out.lines;
}

TEST(HexListing, StartsAtTheRecordHoldingTheAddress) {
    test::TempDir dir;
    std::string name =
        dir.Write("f", std::string("0123456789ABCDEF") + "0123456789ABCDEF" + "wxyz");
    const std::string line0 = "       0: 30313233 34353637 38394142 43444546  0123456789ABCDEF";
    const std::string line1 = "      10: 30313233 34353637 38394142 43444546  0123456789ABCDEF";
    const std::string line2 = "      20: 7778797A                             wxyz";
    EXPECT_EQ(Dump(name, 0, -1), (std::vector<std::string>{line0, line1, line2}));
    EXPECT_EQ(Dump(name, 0x1F, -1), (std::vector<std::string>{line1, line2}));
    EXPECT_EQ(Dump(name, 0x10, 1), (std::vector<std::string>{line1}));
    EXPECT_EQ(Dump(name, 0x999, -1), (std::vector<std::string>{line2}))
        << "beyond the end: last line";
    EXPECT_EQ(Dump(name, 0, 0), (std::vector<std::string>{}));
    EXPECT_EQ(Dump(dir.Write("empty", ""), 0x10, -1), (std::vector<std::string>{}));
}

} // namespace
} // namespace tn
