// The stored screen font description.
#include "core/app/screen_font.h"

#include <gtest/gtest.h>

#include <climits>

namespace tn {
namespace {

TEST(ScreenFont, ParsesTheStoredDescription) {
    struct Case {
        std::string setting;
        bool system;
        const char* face;
        int height, weight;
        bool italic;
    } cases[] = {
        {"", true, "", 0, 0, false},
        {"Courier New,-13,400,0", false, "Courier New", -13, 400, false},
        {"DejaVu Sans Mono,16,700,1", false, "DejaVu Sans Mono", 16, 700, true},
        {"Mono", false, "Mono", 0, 0, false},
        {"Mono,12", false, "Mono", 12, 0, false},
        {"Mono,abc,700,1", false, "Mono", 0, 700, true},
        {",10,400,1", false, "", 10, 400, true},
        {"Mono,1,2,3,4", false, "Mono", 1, 2, true},
        {"Mono, 9 ,x", false, "Mono", 9, 0, false},
        {"Mono,99999999999,-99999999999", false, "Mono", INT_MAX, INT_MIN, false},
        {std::string(31, 'f') + ",10", false, "fffffffffffffffffffffffffffffff", 10, 0, false},
        {std::string(32, 'f') + ",10", true, "", 0, 0, false},
    };
    for (const Case& c : cases) {
        ScreenFontDescription font = ParseScreenFont(c.setting);
        EXPECT_EQ(font.systemFixedFont, c.system) << c.setting;
        EXPECT_EQ(font.faceName, c.face) << c.setting;
        EXPECT_EQ(font.height, c.height) << c.setting;
        EXPECT_EQ(font.weight, c.weight) << c.setting;
        EXPECT_EQ(font.italic, c.italic) << c.setting;
    }
}

TEST(ScreenFont, FormatsWhatItParses) {
    ScreenFontDescription font{false, "Liberation Mono", -15, 400, true};
    EXPECT_EQ(FormatFontSetting(font), "Liberation Mono,-15,400,1");
    ScreenFontDescription back = ParseScreenFont(FormatFontSetting(font));
    EXPECT_EQ(back.faceName, font.faceName);
    EXPECT_EQ(back.height, font.height);
    EXPECT_TRUE(back.italic);
}

} // namespace
} // namespace tn
