// Whole-file reads: what counts as missing, unreadable or read.
#include "core/files/readable_file.h"

#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace tn {
namespace {

using test::TempDir;

std::string Describe(ReadResult result, const std::string& bytes) {
    switch (result) {
    case ReadResult::read:
        return "read " + bytes;
    case ReadResult::missing:
        return "missing" + bytes;
    case ReadResult::unreadable:
        break;
    }
    return "unreadable" + bytes;
}

TEST(ReadWholeFile, MissingUnreadableOrRead) {
    TempDir dir;
    dir.Write("plain", std::string("a\0b\r\nc", 6));
    dir.Write("empty", "");
    std::filesystem::create_directory(dir.path() / "folder");
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0666), 0);
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {"plain", "read " + std::string("a\0b\r\nc", 6)},
        {"empty", "read "},
        {"missing", "missing"},
        {"folder", "unreadable"},
        {"fifo", "unreadable"}, // refused at once, never waited on
        {"plain/x", "missing"}, // nothing can exist below a file
    };
    for (const auto& c : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(Describe(ReadWholeFile(dir / c.name, bytes), bytes), c.expected) << c.name;
    }
}

TEST(ReadWholeFile, FileWithoutReadPermission) {
    TempDir dir;
    test::OpenToEveryone(dir.path().string());
    const std::string locked = dir.Write("locked", "secret");
    ASSERT_EQ(chmod(locked.c_str(), 0222), 0);
    std::string result = test::RunUnprivileged([&] {
        std::string bytes;
        return Describe(ReadWholeFile(locked, bytes), bytes);
    });
    EXPECT_EQ(result, "unreadable");
}

} // namespace
} // namespace tn
