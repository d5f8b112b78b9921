// The test projects.
#include "support/build_projects.h"

#include <filesystem>
#include <fstream>

namespace tn::test {

namespace {

void Put(const std::string& folder, const std::string& name, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

} // namespace

void WriteCMakeProject(const std::string& folder, bool withError) {
    Put(folder, "CMakeLists.txt",
        "cmake_minimum_required(VERSION 3.16)\n"
        "project(demo C)\n"
        "add_subdirectory(lib)\n"
        "add_executable(app main.c)\n"
        "target_link_libraries(app PRIVATE util)\n"
        "enable_testing()\n"
        "add_test(NAME app_runs COMMAND app)\n");
    Put(folder, "lib/CMakeLists.txt",
        "add_library(util util.c)\n"
        "target_include_directories(util PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})\n");
    Put(folder, "lib/util.h",
        std::string("#pragma once\n") + "static inline int twice(int x) { return x * 2" +
            (withError ? "" : ";") + " }\n");
    Put(folder, "lib/util.c", "#include \"util.h\"\nint util_one(void) { return twice(1); }\n");
    Put(folder, "main.c",
        "#include <stdio.h>\n#include \"util.h\"\n"
        "int main(void) { printf(\"%d\\n\", twice(2)); return 0; }\n");
}

void WriteRecursiveMakeProject(const std::string& folder) {
    Put(folder, "Makefile",
        "SUBDIRS = alpha beta\n"
        "all: $(SUBDIRS)\n"
        "$(SUBDIRS):\n"
        "\t$(MAKE) -C $@\n"
        ".PHONY: all $(SUBDIRS)\n");
    const char* sub = "OBJS = $(patsubst %.c,%.o,$(wildcard *.c))\n"
                      "all: $(OBJS)\n"
                      "%.o: %.c\n"
                      "\tgcc -c $< -o $@\n";
    Put(folder, "alpha/Makefile", sub);
    Put(folder, "beta/Makefile", sub);
    for (const char* name : {"alpha/one", "alpha/two", "beta/three", "beta/four"}) {
        std::string base = std::filesystem::path(name).filename().string();
        Put(folder, std::string(name) + ".c", "int a;\n\n#error in_" + base + "\n");
    }
    Put(folder, "alpha/same.c", "int a;\n\n#error same_alpha\n");
    Put(folder, "beta/same.c", "int a;\n\n#error same_beta\n");
}

} // namespace tn::test
