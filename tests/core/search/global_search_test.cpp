// Global search over a small tree of files: log lines, counts, messages, order.
#include "core/files/file_utils.h"
#include "core/platform/file_exception.h"
#include "core/search/global_search.h"
#include "support/fake_ui.h"
#include "support/long_operation_fakes.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Folders `depth` deep below `root`, each named `part`, made and removed below folder
// descriptors: their path passes the system's limit on path lengths.
class DeepFolders {
public:
    DeepFolders(const std::string& root, const std::string& part, int depth)
        : root_(root), part_(part), depth_(depth) {
        int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        for (int n = 0; n < depth && folder >= 0; ++n) {
            ::mkdirat(folder, part.c_str(), 0700);
            const int next = ::openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            ::close(folder);
            folder = next;
        }
        bottom_ = folder;
    }
    ~DeepFolders() {
        // From the bottom up: each folder's entries, then the folder itself.
        std::vector<int> chain{::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        for (int n = 0; n < depth_ && chain.back() >= 0; ++n)
            chain.push_back(::openat(chain.back(), part_.c_str(), O_RDONLY | O_DIRECTORY));
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (*it < 0)
                continue;
            if (it != chain.rbegin())
                ::unlinkat(*it, part_.c_str(), AT_REMOVEDIR);
            else
                for (const char* file : {"deep.c", "other.c"})
                    ::unlinkat(*it, file, 0);
            ::close(*it);
        }
        if (bottom_ >= 0)
            ::close(bottom_);
    }
    // Writes a file at the bottom.
    void Write(const char* name, const std::string& bytes) {
        const int fd = ::openat(bottom_, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    }
    std::string Path() const {
        std::string path;
        for (int n = 0; n < depth_; ++n)
            path += part_ + "/";
        return path;
    }

private:
    std::string root_, part_;
    int depth_;
    int bottom_ = -1;
};

// A tree deeper than the longest path the system takes whole is searched to its bottom, and
// the names of what lies there are reported whole.
TEST_F(GlobalSearch, TreesDeeperThanTheLongestPathAreSearchedWhole) {
    DeepFolders deep(root_ + "/sub", std::string(200, 'd'), 25);
    deep.Write("deep.c", "int main;\n");
    ASSERT_GT(root_.size() + deep.Path().size(), 4096u);
    GrepRequest request = Request("main", "*.c");
    request.includeSubfolders = true;
    for (int threads : {1, 4}) {
        Run(request, root_, threads);
        EXPECT_EQ(Lines(), (std::vector<std::string>{"a.c(1): int main()", "b.c(1): /* main */",
                                                     "b.c(4): last main", "sub/c.c(1): main(",
                                                     "sub/" + deep.Path() + "deep.c(1): int main;"}))
            << threads;
        EXPECT_TRUE(fake_.messages.shown.empty()) << fake_.messages.shown.at(0).text;
    }
}

// The search order of a tree by a plain recursive walk: a folder's files, then its subfolders,
// both in byte order.
void PlainTreeOrder(const std::filesystem::path& folder, const std::string& shown,
                    std::vector<std::string>& names) {
    std::vector<std::string> files, folders;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        (entry.is_directory() ? folders : files).push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const std::string& file : files)
        names.push_back(shown + file);
    for (const std::string& sub : folders)
        PlainTreeOrder(folder / sub, shown + sub + "/", names);
}

// A random tree of many folders, read ahead by helpers and searched by workers, lists its files
// in the order of a plain recursive walk.
TEST_F(GlobalSearch, ARandomTreeInSearchOrder) {
    namespace fs = std::filesystem;
    std::mt19937 random(9);
    std::vector<std::string> folders = {"t"};
    fs::create_directory(dir_.path() / "t");
    for (int i = 0; i < 120; ++i) {
        std::string parent = folders[random() % folders.size()];
        std::string name =
            parent + "/" + static_cast<char>('a' + random() % 26) + std::to_string(random() % 100);
        if (fs::create_directory(dir_.path() / name))
            folders.push_back(name);
        for (int f = random() % 4; f > 0; --f)
            dir_.Write(folders[random() % folders.size()] + "/" + std::to_string(random() % 50) +
                           ".c",
                       "main\n");
    }
    std::vector<std::string> expected;
    PlainTreeOrder(dir_.path() / "t", "t/", expected);
    for (std::string& name : expected)
        name += "(1): main";
    for (int threads : {1, 4}) {
        GrepRequest request = Request("main", "t");
        request.includeSubfolders = true;
        Run(request, "", threads);
        EXPECT_EQ(Lines(), expected) << threads;
    }
}

// What cannot be searched in a tree is reported in its place, with its cause, and the search
// goes on; the messages come in the same order with workers.
TEST_F(GlobalSearch, SubfolderFailuresAreReportedInTheirPlace) {
    namespace fs = std::filesystem;
    test::OpenToEveryone(root_);
    for (const char* folder : {"closed", "odd"})
        fs::create_directory(dir_.path() / folder);
    dir_.Write("closed/in.c", "main\n");
    dir_.Write("odd/z.c", "main\n");
    chmod((dir_.path() / "closed").c_str(), 0);
    ASSERT_EQ(mkfifo((dir_.path() / "odd/fifo.c").c_str(), 0666), 0);
    fs::create_symlink("loop2.c", dir_.path() / "odd/loop1.c");
    fs::create_symlink("loop1.c", dir_.path() / "odd/loop2.c");
    fs::create_symlink("gone.c", dir_.path() / "odd/dangling.c"); // a link to nothing: nothing
    for (int threads : {1, 4}) {
        std::string events = test::RunUnprivileged([&] {
            GrepRequest request = Request("main", "*.c nowhere/*.c");
            request.includeSubfolders = true;
            GrepResult result = Run(request, "", threads);
            std::string out = std::to_string(result.errors);
            for (const std::string& line : Lines())
                out += "|" + line;
            for (const auto& shown : fake_.messages.shown)
                out += "|" + shown.text;
            return out;
        });
        const std::string error = "|Error accessing '" + root_;
        EXPECT_EQ(events, "5|a.c(1): int main()|b.c(1): /* main */|b.c(4): last main|"
                          "odd/z.c(1): main|sub/c.c(1): main(" +
                              error + "/closed'\nAccess denied to this file" + error +
                              "/odd/fifo.c'\nThis is not a regular file" + error +
                              "/odd/loop1.c'\nThe name leads to a loop of symbolic links" + error +
                              "/odd/loop2.c'\nThe name leads to a loop of symbolic links" + error +
                              "/nowhere'\nThe file could not be located")
            << threads;
    }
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
    // A line has no CR: $ after the text of a CR LF line matches.
    Run(Request("0;$", "a.c"), root_);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"a.c(3):     return 0;"}));
}

// Lines around the old 255-byte piece length and far beyond it are one line each: a match
// across byte 255 is found, later lines keep their numbers, a count counts lines, and a line
// is shown cut after kHeadBytes but numbered in full.
TEST_F(GlobalSearch, LongLinesAreSearchedWholeAndNumberedAsTheFileHasThem) {
    const std::string needle = "abcdefghij"; // at offset 250: across byte 255
    const std::string line4 = std::string(250, 'd') + needle + std::string(740, 'd');
    const std::string line5 = std::string(250, 'e') + needle + std::string(99740, 'e');
    dir_.Write("long.txt", std::string(254, 'a') + "\n" + std::string(255, 'b') + "\r\n" +
                               std::string(256, 'c') + "\n" + line4 + "\n" + line5 + "\nabc\n");
    const std::string shown5 = "long.txt(5): " + line5.substr(0, CSearchFile::kHeadBytes);
    const struct {
        const char* pattern;
        bool listLines;
        std::vector<std::string> lines;
    } cases[] = {
        {"abcdefghij", true, {"long.txt(4): " + line4, shown5}},
        {"d*abc", true, {"long.txt(4): " + line4, shown5, "long.txt(6): abc"}},
        {"^abc", true, {"long.txt(6): abc"}},
        {"^fghij", true, {}},
        {"^b*$", true, {"long.txt(2): " + std::string(255, 'b')}},
        {"c$", true, {"long.txt(3): " + std::string(256, 'c'), "long.txt(6): abc"}},
        {"e\\>", true, {shown5}},
        {"^a", true, {"long.txt(1): " + std::string(254, 'a'), "long.txt(6): abc"}},
        {"d", false, {root_ + "/long.txt: 2"}},
        {"ee", false, {root_ + "/long.txt: 1"}},
        {"[a-e]", false, {root_ + "/long.txt: 6"}},
    };
    for (const auto& c : cases) {
        GrepRequest request = Request(c.pattern, "long.txt");
        request.listLines = c.listLines;
        for (int threads : {1, 3}) {
            Run(request, root_, threads);
            EXPECT_TRUE(Lines() == c.lines) << c.pattern << " " << threads;
        }
    }
}

// Of a line too long to be searched whole, a match is found in any part, or across two,
// the line is listed once, and a match that would only hold because a part ends is not one.
TEST_F(GlobalSearch, ALineLongerThanAWholeLineIsSearchedInOverlappingParts) {
    constexpr std::size_t kStep = CSearchFile::kPartStep;
    std::string line(2 * CSearchFile::kWholeLineBytes + 500, 'w'); // word bytes: no \> between
    line.replace(kStep - 3, 7, "needle1");                         // across the first step
    line.replace(CSearchFile::kWholeLineBytes - 7, 7, "needle2");  // where the first part ends
    line.replace(kStep + 20, 7, "needle3");
    line.replace(2 * kStep, 6, "needle"); // where the last part starts
    line.replace(line.size() - 7, 7, "needle4");
    dir_.Write("huge.txt", "first\n" + line + "\nneedle5\n");
    const std::string shown = "huge.txt(2): " + line.substr(0, CSearchFile::kHeadBytes);
    const struct {
        const char* pattern;
        std::vector<std::string> lines;
    } cases[] = {
        {"needle1", {shown}},
        {"needle2$", {}},
        {"needle2\\>", {}},
        {"needle3", {shown}},
        {"needle4$", {shown}},
        {"needle[1-5]", {shown, "huge.txt(3): needle5"}},
        {"^needle", {"huge.txt(3): needle5"}},
    };
    for (const auto& c : cases) {
        Run(Request(c.pattern, "huge.txt"), root_);
        EXPECT_TRUE(Lines() == c.lines) << c.pattern << " " << Lines().size();
    }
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

// More files than the workers' ring holds at once, in a tree and as one list: every file is
// delivered once, in list order, as a sequential run gives them.
TEST_F(GlobalSearch, MoreFilesThanTheRingHoldsComeInOrder) {
    constexpr int kFiles = 8192 + 700;
    std::filesystem::create_directory(dir_.path() / "many");
    std::vector<std::string> expected;
    for (int i = 0; i < kFiles; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "many/f%05d.txt", i);
        dir_.Write(name, "x" + std::to_string(i) + "\n");
        expected.push_back(std::string(name) + "(1): x" + std::to_string(i));
    }
    for (bool tree : {false, true}) {
        GrepRequest request = Request("^x", tree ? "*.txt" : "many/*.txt");
        request.includeSubfolders = tree;
        for (int threads : {1, 4}) {
            Run(request, root_, threads);
            EXPECT_TRUE(Lines() == expected) << "tree " << tree << ", threads " << threads;
        }
    }
}

// Cancels on a given call (1-based) by throwing or returning false, and records what it is told.
class CancellingYield final : public IYieldHook {
public:
    CancellingYield(int cancelAt, bool throws) : cancelAt_(cancelAt), throws_(throws) {}
    bool Yield() override {
        if (++calls < cancelAt_)
            return true;
        if (throws_)
            throw CYieldException();
        return false;
    }
    void Reading(const std::string& name) override { items.push_back(name); }
    int calls = 0;
    std::vector<std::string> items;

private:
    int cancelAt_;
    bool throws_;
};

TEST_F(GlobalSearch, ACancelEndsTheSearchAndKeepsWhatWasFound) {
    for (int i = 0; i < 40; ++i)
        dir_.Write("f" + std::to_string(100 + i) + ".txt", "line\nmain " + std::to_string(i));
    GrepRequest request = Request("main", "*.txt");
    Run(request, root_);
    const std::vector<std::string> all = Lines();
    ASSERT_EQ(all.size(), 40u);
    for (bool throws : {true, false}) {
        // Alone, the search asks the hook before each file, naming it first.
        CancellingYield yield(4, throws);
        fake_.status.messages.clear();
        GrepResult result = Run(request, root_, 1, &yield);
        EXPECT_EQ(result.outcome, GrepOutcome::cancelled);
        EXPECT_EQ(Lines(), std::vector<std::string>(all.begin(), all.begin() + 3));
        EXPECT_EQ(yield.items,
                  (std::vector<std::string>{"f100.txt", "f101.txt", "f102.txt", "f103.txt"}));
        EXPECT_TRUE(host_->kept);
        ASSERT_EQ(fake_.status.messages.size(), 1u);
        EXPECT_EQ(fake_.status.messages[0].text, "Operation cancelled!");
        EXPECT_TRUE(fake_.messages.shown.empty()) << "no \"Cannot find\" after a cancel";
        // With workers what was delivered before the cancel is the start of the whole log.
        CancellingYield early(1, throws);
        EXPECT_EQ(Run(request, root_, 4, &early).outcome, GrepOutcome::cancelled);
        EXPECT_LT(Lines().size(), all.size());
        EXPECT_EQ(Lines(), std::vector<std::string>(all.begin(), all.begin() + Lines().size()));
    }
}

// Closes the write end of a pipe when the search names its first file, and reads the other end:
// end of file when nothing else holds the write end, "try again" while a copy of it is held.
class PipeClosingYield final : public IYieldHook {
public:
    PipeClosingYield(int readEnd, int writeEnd) : readEnd_(readEnd), writeEnd_(writeEnd) {}
    bool Yield() override { return true; }
    void Reading(const std::string&) override {
        if (writeEnd_ < 0)
            return;
        close(writeEnd_);
        writeEnd_ = -1;
        char byte;
        readResult = read(readEnd_, &byte, 1);
    }
    ssize_t readResult = 99;

private:
    int readEnd_;
    int writeEnd_;
};

// The search's threads open and close files in descriptor tables of their own, which hold no
// copy of the process's descriptors: one the process closes while the search runs is closed.
TEST_F(GlobalSearch, DescriptorsClosedDuringASearchAreClosed) {
    for (int i = 0; i < 300; ++i)
        dir_.Write("sub/f" + std::to_string(100 + i) + ".txt", "main " + std::to_string(i) + "\n");
    GrepRequest request = Request("main", "*.txt");
    request.includeSubfolders = true;
    Run(request, root_, 1);
    const std::vector<std::string> sequential = Lines();
    for (int round = 0; round < 3; ++round) {
        int ends[2];
        ASSERT_EQ(pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
        PipeClosingYield yield(ends[0], ends[1]);
        GrepResult result = Run(request, root_, 4, &yield);
        close(ends[0]);
        EXPECT_EQ(result.outcome, GrepOutcome::matched);
        EXPECT_EQ(yield.readResult, 0) << "a copy of the write end is still open";
        EXPECT_TRUE(Lines() == sequential);
    }
}

TEST_F(GlobalSearch, ACancelWithinALongFileKeepsItsLinesFound) {
    std::string content;
    const std::string filler(99, 'f');
    while (content.size() < 3 * CSearchFile::kYieldBytes)
        content += (content.size() % 100000 < 100 ? "main" + filler.substr(4) : filler) + "\n";
    dir_.Write("long.txt", content);
    GrepRequest request = Request("main", "long.txt");
    Run(request, root_);
    const std::vector<std::string> all = Lines();
    // The second call is the first one within the file, after kYieldBytes.
    CancellingYield yield(2, true);
    EXPECT_EQ(Run(request, root_, 1, &yield).outcome, GrepOutcome::cancelled);
    EXPECT_GT(Lines().size(), 0u);
    EXPECT_LT(Lines().size(), all.size());
    EXPECT_EQ(Lines(), std::vector<std::string>(all.begin(), all.begin() + Lines().size()));
    // Without listing lines the count of a file cut short is not given.
    request.listLines = false;
    CancellingYield again(2, false);
    EXPECT_EQ(Run(request, root_, 1, &again).outcome, GrepOutcome::cancelled);
    EXPECT_TRUE(Lines().empty());
}

// A file of 4 GiB without a line break, sparse so that it costs no disk: one line, searched
// in parts with memory that does not grow with the file, the line after it numbered 2.
TEST_F(GlobalSearch, AFileOfFourGigabytesWithoutALineBreak) {
    const std::string name = dir_ / "big";
    {
        std::FILE* file = std::fopen(name.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        ASSERT_EQ(fseeko(file, off_t{1} << 32, SEEK_SET), 0);
        std::fputs("needle\nneedle again\n", file);
        std::fclose(file);
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    Run(Request("needle", "big"), root_);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"big(1): " + std::string(CSearchFile::kHeadBytes, '\0'),
                                        "big(2): needle again"}));
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes";
}

// A file whose match lines pass kFlushBytes is handed over in parts, between the files before
// and after it, exactly as a sequential run writes it.
TEST_F(GlobalSearch, AFileWithAGreatManyMatchesComesInParts) {
    std::string many;
    for (int i = 0; many.size() < 3 * kFlushBytes; ++i)
        many += "main " + std::to_string(i) + std::string(50, '.') + "\n";
    dir_.Write("m1.txt", "main first\n");
    dir_.Write("m2.txt", many);
    dir_.Write("m3.txt", "main last\n");
    Run(Request("main", "m*.txt"), root_, 1);
    const std::vector<std::string> sequential = Lines();
    ASSERT_GT(sequential.size(), 3 * kFlushBytes / 70);
    Run(Request("main", "m*.txt"), root_, 4);
    EXPECT_TRUE(Lines() == sequential);
    EXPECT_EQ(Lines().back(), "m3.txt(1): main last");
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

// Trees named twice, or one inside another, list each file once, where it is first met.
TEST_F(GlobalSearch, OverlappingTreesListEachFileOnce) {
    std::filesystem::create_directory(dir_.path() / "sub/deeper");
    dir_.Write("sub/deeper/d.c", "main\n");
    const struct {
        const char* files;
        std::vector<std::string> lines;
    } cases[] = {
        {"sub sub/*.c", {"sub/c.c(1): main(", "sub/deeper/d.c(1): main"}},
        {"sub/*.c sub/deeper", {"sub/c.c(1): main(", "sub/deeper/d.c(1): main"}},
        {"sub/deeper sub", {"sub/c.c(1): main(", "sub/deeper/d.c(1): main"}},
        {"sub/*.c sub/*.c", {"sub/c.c(1): main(", "sub/deeper/d.c(1): main"}},
    };
    for (const auto& c : cases) {
        GrepRequest request = Request("main", c.files);
        request.includeSubfolders = true;
        Run(request, root_);
        EXPECT_EQ(Lines(), c.lines) << c.files;
    }
}

} // namespace
} // namespace tn
