// Ready pages: which large blocks the global operator new populates before returning them.
#include "ui/editor/ready_pages.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace tn::ui {
namespace {

// A block as a container's storage takes it, from operator new and back to operator delete.
class Block {
public:
    explicit Block(std::size_t size)
        : size_(size), bytes_(static_cast<char*>(::operator new(size))) {}
    ~Block() { Free(); }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    void Free() {
        if (bytes_)
            ::operator delete(bytes_, size_);
        bytes_ = nullptr;
    }
    // The share of the block's whole pages that are in memory.
    double ResidentShare() const;

private:
    const std::size_t size_;
    char* bytes_;
};

double Block::ResidentShare() const {
    const char* block = bytes_;
    const std::size_t size = size_;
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

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WITHOUT_READY_PAGES() GTEST_SKIP() << "the sanitizers keep their own operator new"
#else
// Whether the system populates pages when asked (Linux 5.14 on).
bool SystemPopulates() {
    const std::size_t size = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* page = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const bool populates = madvise(page, size, MADV_POPULATE_WRITE) == 0;
    munmap(page, size);
    return populates;
}
#define SKIP_WITHOUT_READY_PAGES()                                                                 \
    if (!SystemPopulates())                                                                        \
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
        {"a grown block with none before it, whole", ReadyPart::grownFrom, 2 * kReadyBlockBytes,
         1.0, 1.0},
        {"no scope", std::nullopt, 2 * kReadyBlockBytes, 0.0, 0.01},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<CReadyPagesScope> ready;
        if (c.scope)
            ready.emplace(*c.scope);
        const Block block(c.size);
        ready.reset();
        const double share = block.ResidentShare();
        EXPECT_GE(share, c.least);
        EXPECT_LE(share, c.most);
    }
}

// A block that grows from another, as a vector's storage does: the part beyond what the old
// contents fill waits until the old block is freed.
TEST(ReadyPages, AGrownBlocksRestIsPopulatedOnceTheOldOneIsFreed) {
    SKIP_WITHOUT_READY_PAGES();
    const std::size_t oldSize = 2 * kReadyBlockBytes, newSize = 3 * kReadyBlockBytes;
    const CReadyPagesScope ready(ReadyPart::grownFrom);
    Block old(oldSize);
    const Block grown(newSize);
    EXPECT_NEAR(grown.ResidentShare(), 2.0 / 3, 0.01);
    Block(4096).Free(); // a small block freed changes nothing
    EXPECT_NEAR(grown.ResidentShare(), 2.0 / 3, 0.01);
    old.Free();
    EXPECT_EQ(grown.ResidentShare(), 1.0);
}

TEST(ReadyPages, AnInnerScopeGivesBackTheOuterOnesPart) {
    SKIP_WITHOUT_READY_PAGES();
    const CReadyPagesScope outer(ReadyPart::whole);
    { const CReadyPagesScope inner(ReadyPart::grownFrom); }
    const Block block(2 * kReadyBlockBytes);
    EXPECT_EQ(block.ResidentShare(), 1.0);
}

} // namespace
} // namespace tn::ui
