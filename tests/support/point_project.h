// The small C project of the language-server tests: a header with a struct and a function, a
// main file that uses both, and a second file that uses them too.
#pragma once

#include <string>

namespace tn::test {

inline const std::string kPointHeader = "struct point { int x; int y; };\n"
                                        "static inline int square(int v) { return v * v; }\n";
inline const std::string kPointMain = "#include \"point.h\"\n"
                                      "int main(void) {\n"
                                      "  struct point s = {1, 2};\n"
                                      "  return square(s.x);\n"
                                      "}\n";
inline const std::string kPointOther =
    "#include \"point.h\"\n"
    "int area(struct point p) { return square(p.x) + square(p.y); }\n";

} // namespace tn::test
