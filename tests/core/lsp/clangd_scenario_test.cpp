// The client with the real clangd on a small project of two C files and a header, its compile
// flags in a database the client wrote.
#include "core/lsp/compile_database.h"
#include "core/lsp/lsp_client.h"
#include "core/lsp/text_edits.h"

#include "core/lsp/pipe_host.h"
#include "support/point_project.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>

#include <unistd.h>

namespace tn {
namespace {

namespace fs = std::filesystem;
using test::kPointHeader;
using test::kPointMain;
using test::kPointOther;


std::string FindClangd() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string candidate = dirs.substr(start, end - start) + "/clangd";
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

struct Events final : ILspEvents {
    void OnStateChanged(LspState) override {}
    void OnDiagnostics(const std::string& path, const std::vector<Diagnostic>& list) override {
        diagnostics[path] = list;
        ++published[path];
    }
    void OnProgress(const ProgressReport& report) override {
        if (report.kind == ProgressReport::Kind::end)
            ++progressEnded;
    }
    void OnDocumentRefused(const std::string&, DocumentRefusal) override {}
    std::map<std::string, std::vector<Diagnostic>> diagnostics;
    std::map<std::string, int> published;
    int progressEnded = 0;
};

class ClangdScenarioTest : public ::testing::Test {
protected:
    void SetUp() override {
        clangd_ = FindClangd();
        if (clangd_.empty())
            GTEST_SKIP() << "clangd is not installed";
        root_ = fs::canonical(dir_.path()).string();
        header_ = dir_.Write("point.h", kPointHeader);
        main_ = dir_.Write("main.c", kPointMain);
        other_ = dir_.Write("other.c", kPointOther);
        const PresetFlags flags{{"gcc"}, {"-c", "-Wall"}, {}, {"*.c"}};
        const std::string database = WriteCompileDatabase(
            dir_ / "cache/tarnel", root_,
            CompileDatabaseJson(root_, flags, ProjectSourceFiles(root_, flags.patterns)));
        ASSERT_FALSE(database.empty());
        host_.Attach(client_);
        client_.Start({{clangd_, "--log=error", "-j=2",
                        "--compile-commands-dir=" + database},
                       {static_cast<int>(::getpid()), root_, {}}});
        ASSERT_TRUE(host_.RunUntil([&] { return client_.State() == LspState::running; }));
        client_.OpenDocument(main_, kPointMain);
        client_.OpenDocument(other_, kPointOther);
        // Both parsed: before that, clangd answers completion from the words of the file.
        ASSERT_TRUE(host_.RunUntil(
            [&] { return events_.published[main_] > 0 && events_.published[other_] > 0; }));
    }
    // The background index has taken in the project (the header's references come from it).
    void WaitIndexed() {
        ASSERT_TRUE(host_.RunUntil([&] { return events_.progressEnded > 0; }));
    }

    std::size_t OffsetIn(const std::string& path, const std::string& text) {
        const std::string& whole = client_.Document(path)->Text();
        const std::size_t at = whole.find(text);
        EXPECT_NE(at, std::string::npos) << text;
        return at;
    }
    bool HasError(const std::string& path) {
        const auto& list = events_.diagnostics[path];
        return std::any_of(list.begin(), list.end(),
                           [](const Diagnostic& d) { return d.severity == kSeverityError; });
    }
    template <class T>
    std::optional<T> Wait(std::optional<std::optional<T>>& slot) {
        EXPECT_TRUE(host_.RunUntil([&] { return slot.has_value(); }));
        return slot ? *slot : std::nullopt;
    }

    std::string clangd_, root_, header_, main_, other_;
    test::TempDir dir_;
    test::CPipeHost host_;
    Events events_;
    CLspClient client_{host_, events_};
};

TEST_F(ClangdScenarioTest, AnErrorAppearsAndGoesWhenFixed) {
    ASSERT_TRUE(host_.RunUntil([&] { return events_.published[main_] > 0; }));
    EXPECT_FALSE(HasError(main_));
    const std::size_t at = OffsetIn(main_, "square(s.x);");
    client_.EditDocument(main_, at + 11, 0, " +");
    ASSERT_TRUE(host_.RunUntil([&] { return HasError(main_); }));
    const Diagnostic error = events_.diagnostics[main_][0];
    EXPECT_EQ(error.range.start.line, 3);
    client_.EditDocument(main_, at + 11, 2, "");
    ASSERT_TRUE(host_.RunUntil([&] { return !HasError(main_); }));
}

TEST_F(ClangdScenarioTest, CompletionAfterAMemberDotOffersTheStructsMembers) {
    const std::size_t at = OffsetIn(main_, "  return");
    client_.EditDocument(main_, at, 0, "  s.\n");
    std::optional<std::optional<CompletionList>> reply;
    ASSERT_TRUE(client_.Complete(main_, at + 4, ".", [&](auto list) { reply = list; }));
    const auto list = Wait(reply);
    ASSERT_TRUE(list);
    std::vector<std::string> names;
    for (const CompletionItem& item : list->items)
        names.push_back(item.filterText);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));
    // The edit puts the member after the dot.
    std::string text = client_.Document(main_)->Text();
    const CompletionItem& item = list->items[0];
    ASSERT_TRUE(item.hasEdit);
    std::vector<TextEdit> edits = {item.edit};
    edits.insert(edits.end(), item.additionalEdits.begin(), item.additionalEdits.end());
    ASSERT_TRUE(ApplyTextEdits(text, edits, client_.Encoding()));
    EXPECT_NE(text.find("  s." + item.edit.newText + "\n"), std::string::npos);
}

TEST_F(ClangdScenarioTest, GoToDefinitionOnACallLandsInTheHeader) {
    std::optional<std::optional<std::vector<Location>>> reply;
    ASSERT_TRUE(client_.Definition(main_, OffsetIn(main_, "square(s") + 2,
                                   [&](auto found) { reply = found; }));
    const auto found = Wait(reply);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ((*found)[0].path, header_);
    EXPECT_EQ(OffsetOfPosition(kPointHeader, (*found)[0].range.start, client_.Encoding()),
              kPointHeader.find("square"));
}

TEST_F(ClangdScenarioTest, FindReferencesListsBothFiles) {
    WaitIndexed();
    std::optional<std::optional<std::vector<Location>>> reply;
    ASSERT_TRUE(client_.References(main_, OffsetIn(main_, "square(s"),
                                   [&](auto found) { reply = found; }));
    const auto found = Wait(reply);
    ASSERT_TRUE(found);
    std::map<std::string, int> perFile;
    for (const Location& location : *found)
        ++perFile[location.path];
    EXPECT_EQ(perFile[main_], 1);
    EXPECT_EQ(perFile[other_], 2);
    EXPECT_EQ(perFile[header_], 1); // the definition itself
}

TEST_F(ClangdScenarioTest, RenameChangesBothFilesAndTheHeader) {
    WaitIndexed();
    std::optional<std::optional<WorkspaceEdit>> reply;
    ASSERT_TRUE(client_.Rename(main_, OffsetIn(main_, "square(s"), "squared",
                               [&](auto edit) { reply = edit; }));
    const auto edit = Wait(reply);
    ASSERT_TRUE(edit);
    std::vector<std::string> paths;
    for (const FileEdits& file : edit->files)
        paths.push_back(file.path);
    std::vector<std::string> expected = {header_, main_, other_};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(paths, expected);
    for (const FileEdits& file : edit->files) {
        std::string text = test::ReadFileBytes(file.path);
        ASSERT_TRUE(ApplyTextEdits(text, file.edits, client_.Encoding()));
        EXPECT_EQ(text.find("square("), std::string::npos) << text;
        EXPECT_NE(text.find("squared("), std::string::npos) << text;
    }
}

TEST_F(ClangdScenarioTest, KilledMidSessionItComesBackWithItsDocuments) {
    ASSERT_TRUE(host_.RunUntil([&] { return events_.published[main_] > 0; }));
    host_.KillServer();
    ASSERT_TRUE(host_.RunUntil([&] {
        return client_.Starts() == 2 && client_.State() == LspState::running;
    }));
    // The new server has the edited document, so its answers fit the text as it is now.
    client_.EditDocument(main_, 0, 0, "\n");
    std::optional<std::optional<std::vector<Location>>> reply;
    ASSERT_TRUE(client_.Definition(main_, OffsetIn(main_, "square(s") + 2,
                                   [&](auto found) { reply = found; }));
    const auto found = Wait(reply);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ((*found)[0].path, header_);
}

} // namespace
} // namespace tn
