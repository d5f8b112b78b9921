// The key index of a comparison window, against a plain map under many inserts and erases.
#include "core/compare/line_index.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace tn {
namespace {

TEST(LineIndex, AgreesWithAMapUnderChurn) {
    CLineIndex index;
    std::map<std::uint64_t, std::int64_t> model;
    std::mt19937_64 random(7);
    for (int step = 0; step < 200000; ++step) {
        // Few distinct keys, so that probe runs collide and deletions shift entries.
        std::uint64_t key = random() % 3000;
        if (random() % 2 == 0) {
            index.Insert(key).head = step + 1;
            model[key] = step + 1;
        } else if (CLineIndex::Chain* chain = index.Find(key)) {
            ASSERT_TRUE(model.count(key));
            index.Erase(*chain);
            model.erase(key);
        } else {
            ASSERT_FALSE(model.count(key));
        }
    }
    for (const auto& [key, head] : model) {
        CLineIndex::Chain* chain = index.Find(key);
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(chain->head, head);
    }
    index.Clear();
    EXPECT_EQ(index.Find(model.begin()->first), nullptr);
}

} // namespace
} // namespace tn
