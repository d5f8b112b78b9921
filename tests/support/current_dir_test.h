// A test fixture whose tests run inside a fresh temporary directory.
#pragma once

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tn::test {

// `dir_` is the current directory during each test; the previous one comes back afterwards.
class CurrentDirTest : public ::testing::Test {
protected:
    CurrentDirTest();
    ~CurrentDirTest() override;

    TempDir dir_;

private:
    std::filesystem::path previous_;
};

} // namespace tn::test
