// Global search over a small tree of files: log lines, counts, messages, order.
#include "core/files/file_utils.h"
#include "core/platform/file_exception.h"
#include "core/search/global_search.h"
#include "support/fake_ui.h"
#include "support/long_operation_fakes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace tn {
namespace {

// A log whose directory is the one it was made with, or without one the directory asked for.
class FakeLogHost final : public IGrepLogHost {
public:
    explicit FakeLogHost(std::string directory) : directory_(std::move(directory)) {}
    ILogSink& OpenLog(const std::string& title, std::string& directory) override {
        ++opened;
        this->title = title;
        asked = directory;
        if (!directory_.empty())
            directory = directory_;
        return log;
    }
    void CloseLog(bool matched) override {
        ++closed;
        kept = matched;
    }

    test::RecordingLog log;
    std::string title;
    std::string asked;
    int opened = 0;
    int closed = 0;
    bool kept = false;

private:
    std::string directory_;
};

class GlobalSearch : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = dir_.path().string();
        dir_.Write("a.c", "int main()\r\n{\r\n    return 0;\r\n}\r\n");
        dir_.Write("b.c", "/* main */\n\nint x = MAIN;\nlast main");
        dir_.Write("b.h", "nothing here\n");
        std::filesystem::create_directory(dir_.path() / "sub");
        dir_.Write("sub/c.c", "main(\n");
    }

    GrepResult Run(GrepRequest request, const std::string& logDirectory, int threads = 1,
                   IYieldHook* yield = nullptr) {
        host_ = std::make_unique<FakeLogHost>(logDirectory);
        return RunGlobalSearch(request, *host_, fake_.ui, GrepOptions{threads, yield});
    }

    GrepRequest Request(const std::string& pattern, const std::string& files) {
        GrepRequest request;
        request.searchFor = pattern;
        request.fileList = files;
        request.searchDirectory = root_;
        return request;
    }

    const std::vector<std::string>& Lines() const { return host_->log.lines; }

    test::TempDir dir_;
    std::string root_;
    test::FakeUi fake_;
    std::unique_ptr<FakeLogHost> host_;
};

TEST_F(GlobalSearch, MatchLinesRelativeToTheLogDirectory) {
    GrepResult result = Run(Request("main", "*.c *.h sub/*.c"), root_);
    EXPECT_EQ(result.outcome, GrepOutcome::matched);
    EXPECT_EQ(result.matchedFiles, 3);
    EXPECT_EQ(host_->title, "GREP main");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a.c(1): int main()", "b.c(1): /* main */",
                                                 "b.c(4): last main", "sub/c.c(1): main("}));
    EXPECT_TRUE(host_->kept);
    EXPECT_TRUE(fake_.messages.shown.empty());
}

TEST_F(GlobalSearch, SubfoldersInSearchOrder) {
    namespace fs = std::filesystem;
    for (const char* folder : {"m", "m/deep", "z"})
        fs::create_directory(dir_.path() / folder);
    dir_.Write("B.c", "main\n");
    dir_.Write("x.h", "main\n");
    dir_.Write("m/d.c", "main\n");
    dir_.Write("m/deep/e.c", "main\n");
    dir_.Write("z/c.c", "main\n");
    dir_.Write("z/q.h", "main\n");
    fs::create_symlink("m", dir_.path() / "link");   // a folder's link is not followed
    fs::create_symlink("x.h", dir_.path() / "lb.c"); // a file's link is a file
    fs::create_symlink("../x.h", dir_.path() / "sub/lx.c");
    // Each folder's files in byte order, then its subfolders in byte order.
    const std::vector<std::string> tree = {
        "B.c(1): main",      "a.c(1): int main()", "b.c(1): /* main */",  "b.c(4): last main",
        "lb.c(1): main",     "m/d.c(1): main",     "m/deep/e.c(1): main", "sub/c.c(1): main(",
        "sub/lx.c(1): main", "z/c.c(1): main"};
    for (int threads : {1, 4}) {
        GrepRequest request = Request("main", "*.c");
        request.includeSubfolders = true;
        GrepResult result = Run(request, "", threads);
        EXPECT_EQ(result.matchedFiles, 9);
        EXPECT_EQ(host_->asked, root_) << "the log is asked to take the search directory";
        EXPECT_EQ(Lines(), tree) << threads;
    }
    // A specification naming a folder stands for its whole tree; one with a folder part for
    // the tree below that folder; every name is relative to the search directory.
    GrepRequest request = Request("main", "z m/deep/*.c");
    request.includeSubfolders = true;
    Run(request, "");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"m/deep/e.c(1): main", "z/c.c(1): main",
                                                 "z/q.h(1): main"}));
    EXPECT_TRUE(fake_.messages.shown.empty());
}

TEST_F(GlobalSearch, NamesOutsideTheLogDirectoryStayFull) {
    Run(Request("main", "sub/*.c"), "/elsewhere");
    EXPECT_EQ(Lines(), (std::vector<std::string>{root_ + "/sub/c.c(1): main("}));
}

TEST_F(GlobalSearch, CountsWithoutListingLines) {
    GrepRequest request = Request("main", "*.c");
    request.listLines = false;
    request.matchCase = false;
    Run(request, root_);
    EXPECT_EQ(Lines(), (std::vector<std::string>{root_ + "/a.c: 1", root_ + "/b.c: 3"}));
}

TEST_F(GlobalSearch, OptionsAndEmptyLines) {
    GrepRequest word = Request("mai", "*.c");
    word.wholeWord = true;
    EXPECT_EQ(Run(word, root_).outcome, GrepOutcome::notFound);
    // An empty line never matches, even a pattern matching the empty string; $ matches every
    // other line.
    Run(Request("x*", "b.c"), root_);
    EXPECT_EQ(Lines().size(), 3u);
    Run(Request("$", "a.c"), root_);
    EXPECT_EQ(Lines().size(), 4u);
    // A piece has no CR: $ after the text of a CR LF line matches.
    Run(Request("0;$", "a.c"), root_);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a.c(3):     return 0;"}));
}

TEST_F(GlobalSearch, LongLinesAreSearchedInPieces) {
    dir_.Write("long.txt", std::string(250, 'x') + "abcdefghij" + std::string(40, 'y') + "\nabc\n");
    // "abcdefghij" straddles the 255-byte split, so neither piece holds it.
    EXPECT_EQ(Run(Request("abcdefghij", "long.txt"), root_).outcome, GrepOutcome::notFound);
    Run(Request("^abc", "long.txt"), root_);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"long.txt(3): abc"}));
    Run(Request("^fghij", "long.txt"), root_);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"long.txt(2): fghij" + std::string(40, 'y')}));
}

TEST_F(GlobalSearch, ALineWithANulByteIsListedWhole) {
    dir_.Write("nul.txt", std::string("key\0hidden key\n", 15));
    Run(Request("hidden", "nul.txt"), root_);
    EXPECT_EQ(Lines(), (std::vector<std::string>{std::string("nul.txt(1): key\0hidden key", 26)}));
}

TEST_F(GlobalSearch, FileErrorsAreReportedAndTheSearchGoesOn) {
    GrepResult result = Run(Request("main", "zz.c a.c"), root_);
    EXPECT_EQ(result.outcome, GrepOutcome::matched);
    EXPECT_EQ(result.errors, 1);
    ASSERT_EQ(fake_.messages.shown.size(), 1u);
    EXPECT_EQ(fake_.messages.shown[0].text,
              "Error accessing '" + root_ + "/zz.c'\nThe file could not be located");
    EXPECT_EQ(fake_.messages.shown[0].style & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a.c(1): int main()"}));
}

TEST_F(GlobalSearch, FailuresBeforeSearching) {
    GrepResult bad = Run(Request("\\(main", "*.c"), root_);
    EXPECT_EQ(bad.outcome, GrepOutcome::badPattern);
    EXPECT_EQ(host_->opened, 0);
    ASSERT_EQ(fake_.messages.shown.size(), 1u);
    EXPECT_EQ(fake_.messages.shown[0].text, "Unmatched '\\('");
    EXPECT_EQ(fake_.messages.shown[0].style & MB_ICONMASK, MB_ICONEXCLAMATION);

    GrepRequest request = Request("main", "*.c");
    request.searchDirectory = root_ + "/nowhere";
    EXPECT_EQ(Run(request, root_).outcome, GrepOutcome::badDirectory);
    EXPECT_EQ(host_->opened, 0);
    ASSERT_EQ(fake_.messages.shown.size(), 2u);
    EXPECT_EQ(fake_.messages.shown[1].text, "All or part of the path is invalid");
    EXPECT_EQ(fake_.messages.shown[1].style & MB_ICONMASK, MB_ICONSTOP);
}

TEST_F(GlobalSearch, NothingFound) {
    GrepResult result = Run(Request("absent", "*.c"), root_);
    EXPECT_EQ(result.outcome, GrepOutcome::notFound);
    EXPECT_EQ(host_->opened, 1);
    EXPECT_EQ(host_->closed, 1);
    EXPECT_FALSE(host_->kept);
    ASSERT_EQ(fake_.messages.shown.size(), 1u);
    EXPECT_EQ(fake_.messages.shown[0].text, "Cannot find 'absent'");
    EXPECT_EQ(fake_.messages.shown[0].style & MB_ICONMASK, MB_ICONINFORMATION);
}

// A run of a's that a nested loop may share out in exponentially many ways: without a
// back-reference the search remembers what failed and finds the match after it; with one it
// gives up, which is reported for the file and is no "Cannot find".
TEST_F(GlobalSearch, ASearchThatGivesUpIsReportedNotTakenForNoMatch) {
    dir_.Write("heavy.txt", std::string(30, 'a') + "cab\n");
    GrepResult found = Run(Request("\\(a*\\)*b", "heavy.txt"), root_);
    EXPECT_EQ(found.outcome, GrepOutcome::matched);
    EXPECT_EQ(Lines(), std::vector<std::string>{"heavy.txt(1): " + std::string(30, 'a') + "cab"});

    GrepResult gaveUp = Run(Request("\\(a*\\)*b\\1", "heavy.txt"), root_);
    EXPECT_EQ(gaveUp.outcome, GrepOutcome::gaveUp);
    EXPECT_EQ(gaveUp.gaveUpFiles, 1);
    EXPECT_EQ(gaveUp.errors, 1);
    EXPECT_FALSE(host_->kept);
    ASSERT_EQ(fake_.messages.shown.size(), 1u);
    EXPECT_EQ(fake_.messages.shown[0].text,
              "Search gave up in '" + root_ +
                  "/heavy.txt' at line 1:\nthe regular expression ran out of backtracking space");
    EXPECT_EQ(fake_.messages.shown[0].style & MB_ICONMASK, MB_ICONSTOP);
}

TEST_F(GlobalSearch, ParallelRunsWriteWhatASequentialRunWrites) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byte(0, 5);
    const char alphabet[] = {'a', 'b', '\n', '\r', ' ', 'q'};
    for (int i = 0; i < 150; ++i) {
        std::string content;
        for (int n = random() % 3000; n > 0; --n)
            content += alphabet[byte(random)];
        dir_.Write("f" + std::to_string(1000 + i) + ".txt", content);
    }
    std::vector<std::string> files = {"*.txt", "missing1.txt", "missing2.txt"};
    for (const char* pattern : {"ab*q", "^b", "a$"}) {
        for (bool listLines : {true, false}) {
            GrepRequest request = Request(pattern, "*.txt missing1.txt missing2.txt");
            request.listLines = listLines;
            Run(request, root_, 1);
            std::vector<std::string> sequential = Lines();
            auto messages = fake_.messages.shown;
            fake_.messages.shown.clear();
            Run(request, root_, 4);
            EXPECT_EQ(Lines(), sequential) << pattern;
            ASSERT_EQ(fake_.messages.shown.size(), messages.size());
            for (std::size_t m = 0; m < messages.size(); ++m)
                EXPECT_EQ(fake_.messages.shown[m].text, messages[m].text);
            fake_.messages.shown.clear();
            EXPECT_FALSE(sequential.empty());
        }
    }
}

// Log lines and messages in one record, to see their order.
class EventLog final : public ILogSink, public IMessageBox {
public:
    void AppendLine(std::string_view line) override { events.emplace_back(line); }
    int ShowMessage(const std::string& text, unsigned) override {
        events.push_back("message: " + text);
        return IDOK;
    }
    std::vector<std::string> events;
};

TEST(GlobalSearchFile, GivingUpEndsTheFileAndIsReportedWithItsLine) {
    test::TempDir dir;
    dir.Write("f.txt", "aba\nabbb\naba\n");
    CompiledRegex pattern;
    ASSERT_EQ(CompileSearchPattern("\\(a\\)b*\\1", true, false, pattern), kRegexOk);
    pattern.maxBacktracks = 3; // "abbb" needs four
    CSearchFile file;
    FileSearchResult result = SearchFile((dir.path() / "f.txt").string(), "f", true, pattern, file);
    EXPECT_EQ(result.matchingLines, 1);
    EXPECT_EQ(result.gaveUpLine, 2);
    EXPECT_EQ(result.lines, "f(1): aba\n");
    test::FakeUi fake;
    test::RecordingLog log;
    EXPECT_TRUE(DeliverFileResult(result, "/f", false, log, fake.ui));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"f(1): aba", "/f: 1"}));
    ASSERT_EQ(fake.messages.shown.size(), 1u);
    EXPECT_EQ(fake.messages.shown[0].text, "Search gave up in '/f' at line 2:\nthe regular "
                                           "expression ran out of backtracking space");
}

TEST(GlobalSearchFile, AFileErrorEndsTheFileAndIsReportedInItsPlace) {
    test::TempDir dir;
    CompiledRegex pattern;
    ASSERT_EQ(CompileRegex("x", pattern), kRegexOk);
    CSearchFile file;
    FileSearchResult result = SearchFile(dir.path().string(), "d", true, pattern, file);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.cause, CFileException::notRegularFile);

    test::FakeUi fake;
    EventLog events;
    UserInterface ui{events, fake.beeper, fake.status};
    // Lines found before the error come first; without listing, the count comes last.
    result.lines = "d(1): x\n";
    result.matchingLines = 1;
    EXPECT_TRUE(DeliverFileResult(result, "/d", true, events, ui));
    result.lines.clear();
    EXPECT_TRUE(DeliverFileResult(result, "/d", false, events, ui));
    const std::string report = "message: Error accessing '/d'\nThis is not a regular file";
    EXPECT_EQ(events.events, (std::vector<std::string>{"d(1): x", report, report, "/d: 1"}));
}

} // namespace
} // namespace tn
