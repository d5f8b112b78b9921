// Small real projects written into a test's folder, for the tests that run cmake, make and the
// compilers on them.
#pragma once

#include <string>

namespace tn::test {

// A CMake C project: a library "util" in lib/ whose header lib/util.h has a missing ";" on
// line 2 (column 46) when `withError`, the program "app" in main.c including it, and a test.
void WriteCMakeProject(const std::string& folder, bool withError);
// The header's fault and where it is.
inline constexpr int kHeaderErrorLine = 2;
inline constexpr int kHeaderErrorColumn = 46;

// A recursive Makefile project: a top Makefile running make -C in alpha/ and beta/, each
// compiling two files that stop with "#error in_<file>" on line 3 (alpha/one.c, alpha/two.c,
// beta/three.c, beta/four.c), and also a same.c in both, with "#error same_<folder>".
void WriteRecursiveMakeProject(const std::string& folder);

} // namespace tn::test
