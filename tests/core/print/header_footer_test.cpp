// Header and footer templates: alignment parts and field codes.
#include "core/print/header_footer.h"

#include <gtest/gtest.h>

namespace tn {
namespace {

using A = TextAlign;

TEST(ExpandHeaderFooter, EveryCode) {
    PageFields fields{"main.c", "/src/main.c", 12, "6/1/93", "Tuesday June 1 1993", "12:05 AM"};
    struct Case {
        const char* pattern;
        std::vector<HeaderPart> parts;
    } cases[] = {
        {"", {}},
        {"&f", {{A::centre, "main.c"}}},
        {"Page &p", {{A::centre, "Page 12"}}},
        {"&F|&d|&D|&t", {{A::centre, "/src/main.c|6/1/93|Tuesday June 1 1993|12:05 AM"}}},
        {"&lFile &f&rPage &p", {{A::left, "File main.c"}, {A::right, "Page 12"}}},
        {"a&lb&cc&rd", {{A::centre, "a"}, {A::left, "b"}, {A::centre, "c"}, {A::right, "d"}}},
        {"&r&p", {{A::right, "12"}}},
        {"&&", {{A::centre, "&&"}}},
        {"50&x&", {{A::centre, "50&x&"}}},
        {"&l&r", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandHeaderFooter(c.pattern, fields), c.parts) << c.pattern;
}

} // namespace
} // namespace tn
