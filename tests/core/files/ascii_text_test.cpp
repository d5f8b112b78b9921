// ASCII case, white space and the atoi-like number rule.
#include "core/files/ascii_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace tn {
namespace {

TEST(AsciiText, ParseDecimalIntFollowsAtoiAndClamps) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"-", 0},
        {"x12", 0},
        {"42", 42},
        {"+5", 5},
        {" \t\n\v\f\r-7x", -7},
        {"12 34", 12},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999", INT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseDecimalInt(c.text), c.value) << c.text;
}

TEST(AsciiText, CaseChangesOnlyAsciiLetters) {
    EXPECT_EQ(AsciiLowered("Zortech C++ \xc3\x89T\xc3\xa9"), "zortech c++ \xc3\x89t\xc3\xa9");
    EXPECT_TRUE(EqualsIgnoringAsciiCase("zortech c", "Zortech C"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("Zortech C", "Zortech C++"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("\xc3\x89", "\xc3\xa9"));
    EXPECT_FALSE(EqualsIgnoringAsciiCase("[", "{")); // 0x5B and 0x7B differ by the case bit
}

} // namespace
} // namespace tn
