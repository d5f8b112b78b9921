// Page setup: the stored margins, header and footer, and margins shown and read in inches and
// centimetres.
#include "core/print/page_setup.h"

#include "core/settings/app_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

class StoredPageSetup : public ::testing::Test {
protected:
    CAppSettings& Load(const std::string& ini) {
        settings_.iniPath = dir_.Write("tarnel.ini", ini);
        settings_.LoadSettings(true);
        return settings_;
    }
    test::TempDir dir_;
    CAppSettings settings_;
};

TEST_F(StoredPageSetup, MarginsFallBackToTheDefaultAndStopAtTheFirstMissingPiece) {
    struct Case {
        const char* ini;
        PageMargins expected;
    } cases[] = {
        {"", {250, 200, 250, 200}},
        {"[Settings]\nPageMargins=\n", {250, 200, 250, 200}},
        {"[Settings]\nPageMargins=10,20,30,40\n", {10, 20, 30, 40}},
        {"[Settings]\nPageMargins=10,20\n", {10, 20, 0, 0}},
        {"[Settings]\nPageMargins=10,,30,40\n", {10, 0, 0, 0}},
        {"[Settings]\nPageMargins=junk\n", {0, 0, 0, 0}},
        {"[Settings]\nPageMargins=99999999999,-5\n", {100000, -5, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetMargins(Load(c.ini)), c.expected) << c.ini;
}

TEST_F(StoredPageSetup, AStoredEmptyHeaderMeansNoHeaderAndAMissingOneTheDefault) {
    Load("");
    EXPECT_EQ(GetPageHeader(settings_), "&f");
    EXPECT_EQ(GetPageFooter(settings_), "Page &p");
    Load("[Settings]\nPageHeader=\nPageFooter=&l&F&r&p\n");
    EXPECT_EQ(GetPageHeader(settings_), "");
    EXPECT_EQ(GetPageFooter(settings_), "&l&F&r&p");
}

TEST(MarginUnits, ComeFromTheRegionalSettings) {
    CFixedRegionalSettings none;
    EXPECT_FALSE(ReadMarginUnits(none).metric);
    EXPECT_EQ(ReadMarginUnits(none).decimal, '.');
    CFixedRegionalSettings metric{{"iMeasure", "0"}, {"sDecimal", ",x"}};
    EXPECT_TRUE(ReadMarginUnits(metric).metric);
    EXPECT_EQ(ReadMarginUnits(metric).decimal, ',');
}

TEST(ShowMargin, InInchesRoundsToHundredthsAndInCentimetresIsExact) {
    const MarginUnits inches{false, '.'};
    const MarginUnits cm{true, ','};
    struct Case {
        int value;
        const char* inches;
        const char* cm;
    } cases[] = {
        {250, "0.98", "2,50"}, {200, "0.79", "2,00"}, {253, "1.00", "2,53"},
        {254, "1.00", "2,54"}, {0, "0.00", "0,00"},   {2540, "10.00", "25,40"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShowMargin(c.value, inches), c.inches) << c.value;
        EXPECT_EQ(ShowMargin(c.value, cm), c.cm) << c.value;
    }
}

TEST(ReadMargin, TakesDigitsAndOneSeparatorOnly) {
    const MarginUnits inches{false, '.'};
    const MarginUnits cm{true, '.'};
    struct Case {
        const char* text;
        int inches;
        int cm;
    } cases[] = {
        {"", 0, 0},
        {"1", 254, 100},
        {"1.5", 381, 150},
        {"2.5", 635, 250},
        {"0.98", 248, 98},
        {"1.", 254, 100},
        {"0.005", 2, 1},
        {"0.004", 0, 0},
        {"1 ", -1, -1},
        {"-1", -1, -1},
        {"1,5", -1, -1},
        {".5", -1, -1},
        {"1.2.3", -1, -1},
        {"+1", -1, -1},
        {"99999999", -1, -1},
        {"00001", 254, 100},
        {"1.123456789123456789", 284, 112},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadMargin(c.text, inches), c.inches) << '"' << c.text << '"';
        EXPECT_EQ(ReadMargin(c.text, cm), c.cm) << '"' << c.text << '"';
    }
    EXPECT_EQ(ReadMargin("2,5", MarginUnits{true, ','}), 250);
    EXPECT_EQ(ReadMargin("2.5", MarginUnits{true, ','}), -1);
}

TEST(ReadMargin, ReadsBackWhatShowMarginShows) {
    for (const MarginUnits units : {MarginUnits{false, '.'}, MarginUnits{true, ','}})
        for (int value : {0, 1, 99, 200, 250, 253, 254, 1000, 2540, 12345}) {
            int back = ReadMargin(ShowMargin(value, units), units);
            // Hundredths of an inch are 2.54 tenths of a millimetre.
            EXPECT_LE(std::abs(back - value), units.metric ? 0 : 2) << value;
        }
}

} // namespace
} // namespace tn
