// SearchRegex with its shortcuts gives exactly what the plain search loop gives.
#include "core/search/compiled_regex.h"
#include "reference_search.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tn {
namespace {

std::string RandomText(std::mt19937& random, const std::string& alphabet, int maxLength) {
    std::uniform_int_distribution<int> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text;
    for (int i = length(random); i > 0; --i)
        text += alphabet[pick(random)];
    return text;
}

TEST(RegexRandom, SearchAgreesWithThePlainLoop) {
    std::mt19937 random(20240611);
    const std::string patternBytes = "abx.*+?^$[]-\\()<>12\r\nA";
    const std::string textBytes = "abxA \r\n_";
    int compared = 0;
    for (int round = 0; round < 40000; ++round) {
        std::string pattern = RandomText(random, patternBytes, 8);
        std::string text = RandomText(random, textBytes, 24);
        CompiledRegex fast;
        fast.caseFold = round % 3 == 0;
        if (CompileRegex(pattern, fast) != kRegexOk)
            continue;
        CompiledRegex plain = fast;
        auto size = static_cast<std::int64_t>(text.size());
        std::uniform_int_distribution<std::int64_t> startPick(0, size);
        std::int64_t start = startPick(random);
        // Whole rest of the text either way, or any range within it.
        std::uniform_int_distribution<std::int64_t> rangePick(-start, size - start);
        std::int64_t range = round % 4 == 0   ? size - start
                             : round % 4 == 1 ? -start
                                              : rangePick(random);
        MatchSpans fastSpans;
        MatchSpans plainSpans;
        std::int64_t got = SearchRegex(fast, text.data(), size, start, range, &fastSpans);
        std::int64_t want =
            test::ReferenceSearch(plain, text.data(), size, start, range, &plainSpans);
        ASSERT_EQ(got, want) << "pattern '" << pattern << "' text '" << text << "' start " << start
                             << " range " << range;
        if (got >= 0) {
            EXPECT_EQ(fastSpans.start, plainSpans.start) << pattern;
            EXPECT_EQ(fastSpans.end, plainSpans.end) << pattern;
        }
        ++compared;
    }
    EXPECT_GT(compared, 10000);
}

} // namespace
} // namespace tn
