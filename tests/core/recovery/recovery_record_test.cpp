// The file form of a recovery copy: what goes in comes out, and nothing else is taken.
#include "core/recovery/recovery_record.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

TEST(RecoveryRecord, EveryFieldComesBackWhateverItHolds) {
    const RecoveryRecord records[] = {
        {"/src/main.c", false, kFormatUnix, 5, "int x;\r\nint y;\r\n"},
        {"File3", true, kFormatDos, 0, ""},
        {"/odd/na\nme %41 \x7f\xc3\xa9.c", false, kFormatMac, 3, std::string("a\0b\r\n", 5)},
        {"/src/k.c", false, kFormatDos, 2, "Tarnel recovery 1\n\nname=x\n"},
    };
    for (const RecoveryRecord& record : records) {
        const std::string bytes = EncodeRecoveryRecord(record);
        EXPECT_EQ(bytes.find('\n'), std::string("Tarnel recovery 1").size());
        const auto back = DecodeRecoveryRecord(bytes);
        ASSERT_TRUE(back) << bytes;
        EXPECT_EQ(*back, record) << bytes;
    }
}

TEST(RecoveryRecord, APartOrAnotherFormIsNoRecord) {
    const std::string whole = EncodeRecoveryRecord({"/a.c", false, kFormatDos, 1, "abc"});
    const struct {
        const char* title;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in the text", whole.substr(0, whole.size() - 1)},
        {"longer than its length", whole + "d"},
        {"cut in the header", whole.substr(0, 30)},
        {"another form", "Tarnel recovery 2" + whole.substr(17)},
        {"no name", "Tarnel recovery 1\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n"},
        {"empty name", "Tarnel recovery 1\nname=\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n"},
        {"bad escape", "Tarnel recovery 1\nname=%4\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n"},
        {"format past Mac",
         "Tarnel recovery 1\nname=/a\nuntitled=0\nformat=3\ncaret=0\nlength=0\n\n"},
        {"signed number",
         "Tarnel recovery 1\nname=/a\nuntitled=0\nformat=0\ncaret=-1\nlength=0\n\n"},
        {"line without =", "Tarnel recovery 1\nname=/a\nuntitled\nformat=0\ncaret=0\nlength=0\n\n"},
        // Names that would open another file than the one the copy was of.
        {"relative name", "Tarnel recovery 1\nname=../../x\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n"},
        {"bare name", "Tarnel recovery 1\nname=x.c\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n"},
        {"NUL in the name", "Tarnel recovery 1\nname=/etc%00/x\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n"},
        {"NUL in an untitled name", "Tarnel recovery 1\nname=F%00\nuntitled=1\nformat=0\ncaret=0\nlength=0\n\n"},
        {"escape cut at the end", "Tarnel recovery 1\nname=/a%4\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n"},
        {"lone % at the end", "Tarnel recovery 1\nname=/a%\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n"},
        {"lower-case escape", "Tarnel recovery 1\nname=/a%4a\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n"},
        {"huge length", "Tarnel recovery 1\nname=/a\nuntitled=0\nformat=0\ncaret=0\nlength=18446744073709551615\n\nab"},
        {"length past 64 bits", "Tarnel recovery 1\nname=/a\nuntitled=0\nformat=0\ncaret=0\nlength=18446744073709551616\n\n"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeRecoveryRecord(c.bytes)) << c.title;
    // A caret past the text is taken as its end; a key of a later form is passed over.
    const auto record = DecodeRecoveryRecord(
        "Tarnel recovery 1\nname=a\nuntitled=1\nformat=2\ncaret=99\nmtime=5\nlength=2\n\nab");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->caret, 2u);
    EXPECT_TRUE(record->untitled);
    // A name may end in an escaped byte.
    const auto escaped = DecodeRecoveryRecord(
        "Tarnel recovery 1\nname=/a%41\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n");
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->name, "/aA");
}

TEST(RecoveryRecord, TheSizeIsKnownFromTheHeaderAlone) {
    const std::string whole = EncodeRecoveryRecord({"/a.c", false, kFormatDos, 1, "abc"});
    const std::size_t header = whole.size() - 3;
    EXPECT_EQ(RecordSizeFromHeader(whole), whole.size());
    EXPECT_EQ(RecordSizeFromHeader(whole.substr(0, header)), whole.size()) << "the header only";
    EXPECT_FALSE(RecordSizeFromHeader(whole.substr(0, header - 1))) << "the empty line missing";
    EXPECT_FALSE(RecordSizeFromHeader(std::string(4096, '\0'))) << "a file of zeros";
    EXPECT_FALSE(RecordSizeFromHeader(
        "Tarnel recovery 1\nname=/a\nlength=18446744073709551615\n\n"))
        << "a size past 64 bits";
    // A header longer than any the program writes is not read to its end.
    const std::string longName = "Tarnel recovery 1\nname=/" + std::string(kMaxRecordHeader, 'a') +
                                 "\nuntitled=0\nformat=0\ncaret=0\nlength=0\n\n";
    EXPECT_FALSE(RecordSizeFromHeader(longName));
}

TEST(RecoveryRecord, ControlBytesOfANameAreShownEscaped) {
    const RecoveryRecord record{"/tmp/a\x1b[31m\nb\x7f\xc3\xa9", false, kFormatDos, 0, ""};
    EXPECT_EQ(DescribeRecord(record), "/tmp/a\\x1B[31m\\x0Ab\\x7F\xc3\xa9, line 1");
}

TEST(RecoveryRecord, CaretLineCountsTheBreaksBeforeIt) {
    RecoveryRecord record{"a", false, kFormatDos, 0, "one\r\ntwo\r\nthree"};
    const std::pair<std::uint64_t, std::size_t> cases[] = {
        {0, 1}, {4, 1}, {5, 2}, {10, 3}, {15, 3}};
    for (auto [caret, line] : cases) {
        record.caret = caret;
        EXPECT_EQ(CaretLine(record), line) << caret;
    }
    EXPECT_EQ(DescribeRecord(record), "a, line 3");
    EXPECT_EQ(DescribeRecord({"File2", true, kFormatDos, 0, "x"}), "File2 (untitled), line 1");
}

TEST(RecoveryRecord, TheDifferingPartIsWhatLiesBetweenTheCommonEnds) {
    const struct {
        const char* before;
        const char* after;
        std::size_t start, end;
        const char* replacement;
    } cases[] = {
        {"abcdef", "abXYef", 2, 4, "XY"}, {"abc", "abc", 3, 3, ""},
        {"", "new", 0, 0, "new"},         {"old", "", 0, 3, ""},
        {"aaa", "aaaa", 3, 3, "a"},       {"abc", "xbc", 0, 1, "x"},
        {"abc", "abx", 2, 3, "x"},        {"ab", "aXb", 1, 1, "X"},
        {"aXb", "ab", 1, 2, ""},
    };
    for (const auto& c : cases) {
        const TextChange change = DifferingPart(c.before, c.after);
        EXPECT_EQ(change.start, c.start) << c.before << " -> " << c.after;
        EXPECT_EQ(change.end, c.end) << c.before << " -> " << c.after;
        EXPECT_EQ(change.replacement, c.replacement) << c.before << " -> " << c.after;
        std::string applied(c.before);
        applied.replace(change.start, change.end - change.start, change.replacement);
        EXPECT_EQ(applied, c.after);
    }
}

} // namespace
} // namespace tn
