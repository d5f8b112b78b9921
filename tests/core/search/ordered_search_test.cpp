// The ordered search with small bounds on what its workers hold: many files with a great many
// matches each come in list order, in parts, as a sequential run gives them.
#include "core/platform/yield.h"
#include "core/search/compiled_regex.h"
#include "core/search/ordered_search.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tn {
namespace {

// The match lines of every file in the order they are delivered, and each file's matching-line
// count at its end.
std::string SearchInOrder(const std::vector<std::string>& names, int threads,
                          const OrderedSearchLimits& limits, int& parts) {
    CompiledRegex pattern;
    EXPECT_EQ(CompileSearchPattern("line", true, false, pattern), kRegexOk);
    SearchItemSource source = [&](const std::function<bool(SearchItem&)>& add) {
        for (const std::string& name : names) {
            SearchItem item{name, name.substr(name.rfind('/') + 1), 0, true};
            if (!add(item))
                return;
        }
    };
    std::string delivered;
    parts = 0;
    CNoYield yield;
    bool completed = SearchFilesInOrder(
        source, true, pattern, threads, yield,
        [&](const SearchItem& item, FileSearchResult& result, bool complete) {
            delivered += result.lines;
            if (!complete)
                ++parts;
            else
                delivered += item.shown + ": " + std::to_string(result.matchingLines) + "\n";
        },
        limits);
    EXPECT_TRUE(completed);
    return delivered;
}

// A file waiting to hand over its first part, past the bytes held by the files before it, is
// woken when the one before it is delivered whole: it is then the file being delivered.
TEST(OrderedSearch, ManyFilesOfManyMatchesPastTheHeldBoundComeInOrder) {
    test::TempDir dir;
    std::vector<std::string> names;
    for (int i = 0; i < 40; ++i) {
        // Files whose lines come whole, over the held bound, between files that come in parts.
        std::string text;
        for (int n = 0; n < (i % 2 == 0 ? 40 : 400); ++n)
            text += "line " + std::to_string(n) + " of file " + std::to_string(i) + "\n";
        names.push_back(dir.Write("f" + std::to_string(100 + i) + ".txt", text));
    }
    int parts = 0;
    const std::string sequential = SearchInOrder(names, 1, OrderedSearchLimits{}, parts);
    EXPECT_EQ(parts, 0);
    for (int threads : {2, 4}) {
        for (int round = 0; round < 3; ++round) {
            EXPECT_EQ(SearchInOrder(names, threads, OrderedSearchLimits{256, 4096}, parts),
                      sequential)
                << threads;
            EXPECT_GE(parts, 20);
        }
    }
}

} // namespace
} // namespace tn
