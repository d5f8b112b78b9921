// Ready pages: which large blocks the global operator new populates before returning them.
#include "ui/editor/ready_pages.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tn::ui {
namespace {

// The share of the block's whole pages that are in memory.
double ResidentShare(const char* block, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = (start + size) / page * page;
    std::vector<unsigned char> pages((last - first) / page);
    EXPECT_EQ(mincore(reinterpret_cast<void*>(first), last - first, pages.data()), 0);
    std::size_t resident = 0;
    for (unsigned char flags : pages)
        resident += flags & 1;
    return static_cast<double>(resident) / static_cast<double>(pages.size());
}

// Whether the system populates pages when asked (Linux 5.14 on).
bool SystemPopulates() {
    const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* page = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool populates = madvise(page, size, MADV_POPULATE_WRITE) == 0;
    munmap(page, size);
    return populates;
}

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WITHOUT_READY_PAGES() GTEST_SKIP() << "the sanitizers keep their own operator new"
#else
#define SKIP_WITHOUT_READY_PAGES()                                                              \
    if (!SystemPopulates())                                                                    \
    GTEST_SKIP() << "the system populates no pages"
#endif

// Blocks of 64 MB come fresh from the system, none of their pages in memory until touched.
TEST(ReadyPages, OnlyLargeBlocksAskedForInAScopeArePopulated) {
    SKIP_WITHOUT_READY_PAGES();
    const struct {
        const char* name;
        std::optional<ReadyPart> scope;
        std::size_t size;
        double least, most; // of the share of pages in memory
    } cases[] = {
        {"a large block, whole", ReadyPart::whole, 2 * kReadyBlockBytes, 1.0, 1.0},
        {"a grown block, three quarters", ReadyPart::grownFrom, 2 * kReadyBlockBytes, 0.74, 0.76},
        {"no scope", std::nullopt, 2 * kReadyBlockBytes, 0.0, 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<CReadyPagesScope> ready;
        if (c.scope)
            ready.emplace(*c.scope);
        const std::unique_ptr<char[]> block(new char[c.size]);
        ready.reset();
        const double share = ResidentShare(block.get(), c.size);
        EXPECT_GE(share, c.least);
        EXPECT_LE(share, c.most);
    }
}

TEST(ReadyPages, AnInnerScopeGivesBackTheOuterOnesPart) {
    SKIP_WITHOUT_READY_PAGES();
    const CReadyPagesScope outer(ReadyPart::whole);
    { const CReadyPagesScope inner(ReadyPart::grownFrom); }
    const std::unique_ptr<char[]> block(new char[2 * kReadyBlockBytes]);
    EXPECT_EQ(ResidentShare(block.get(), 2 * kReadyBlockBytes), 1.0);
}

} // namespace
} // namespace tn::ui
