// A test fixture whose tests run inside a fresh temporary directory.
#include "support/current_dir_test.h"

namespace tn::test {

CurrentDirTest::CurrentDirTest() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir_.path());
}

CurrentDirTest::~CurrentDirTest() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

} // namespace tn::test
