// The program search: bare names on the PATH only, whatever the current folder holds, and the
// project's own target from the project folder.
#include "core/project/program_search.h"
#include "support/current_dir_test.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tn::test {
namespace {

namespace fs = std::filesystem;

class ProgramSearch : public CurrentDirTest {
protected:
    ProgramSearch() {
        fs::create_directories(dir_.path() / "real bin");
        fs::create_directories(dir_.path() / "proj (1)");
        for (const char* name : {"real bin/make", "real bin/gdb", "proj (1)/make", "proj (1)/gdb",
                                 "proj (1)/my prog", "proj (1)/a:b"})
            Program(name);
        dir_.Write("real bin/notes", "text\n"); // no execute permission
        fs::current_path(dir_.path() / "proj (1)");
    }
    void Program(const std::string& name) {
        fs::permissions(dir_.Write(name, "#!/bin/sh\n"), fs::perms::owner_all);
    }
    std::string Bin() const { return dir_ / "real bin"; }
};

TEST_F(ProgramSearch, ABareNameIsLookedUpOnThePathOnly) {
    const std::string bin = Bin();
    const struct {
        std::string name;
        std::string path;
        std::string found;
    } cases[] = {
        {"make", bin, bin + "/make"},
        {"gdb", bin + "/", bin + "/gdb"},
        // The planted files of the current folder are never found, whatever the path says.
        {"make", "", ""},
        {"make", ":" + bin, bin + "/make"},
        {"make", ".:" + bin, bin + "/make"},
        {"gdb", "proj (1):" + bin + ":", bin + "/gdb"},
        {"my prog", bin, ""},
        {"notes", bin, ""},
        {"missing", bin, ""},
        {"", bin, ""},
        // A name with a "/" stands as it is.
        {"./make", bin, "./make"},
        {dir_ / "proj (1)/my prog", bin, dir_ / "proj (1)/my prog"},
        {"./missing", bin, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindProgram(c.name, c.path), c.found) << "[" << c.name << "] in [" << c.path << "]";
}

TEST_F(ProgramSearch, TheProjectsTargetComesFromTheProjectFolder) {
    const std::string project = dir_ / "proj (1)";
    EXPECT_EQ(FindProjectProgram("my prog", project), project + "/my prog");
    EXPECT_EQ(FindProjectProgram("a:b", project + "/"), project + "/a:b");
    EXPECT_EQ(FindProjectProgram("not built", project), "");
    EXPECT_EQ(FindProjectProgram("sh", ""), FindProgramOnPath("sh")) << "without a project";
    EXPECT_FALSE(FindProgramOnPath("sh").empty());
}

} // namespace
} // namespace tn::test
