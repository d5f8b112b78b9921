// Large blocks made ready before their first use: the scope that asks for it, the pages
// populated by several threads, and the global operator new and delete that do it for the
// scope.
#include "ui/editor/ready_pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

namespace tn::ui {

namespace {

thread_local int readyScopes = 0;
thread_local ReadyPart readyPart = ReadyPart::whole;

} // namespace

CReadyPagesScope::CReadyPagesScope(ReadyPart part) : outer_(readyPart) {
    ++readyScopes;
    readyPart = part;
}

CReadyPagesScope::~CReadyPagesScope() {
    --readyScopes;
    readyPart = outer_;
}

} // namespace tn::ui

// The sanitizers' own allocator keeps its operator new and delete: they report what they
// did not allocate themselves.
#if !defined(__SANITIZE_ADDRESS__)
namespace tn::ui {

namespace {

// The last large block given in a scope, while it lives, and the part of it that waits.
struct LargeBlocks {
    void* last = nullptr;
    std::size_t lastSize = 0;
    char* waitingFrom = nullptr; // populated once a large block (the one it grew from) goes
    std::size_t waitingSize = 0;
};
thread_local LargeBlocks large;

// More threads than this gain nothing: the faults then wait for each other.
constexpr unsigned kMostPopulatingThreads = 4;

void Populate(std::uintptr_t from, std::uintptr_t to) {
    if (from < to)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}

// Populates the pages that lie wholly inside [block, block + size) for writing, several
// threads each a share; pages the system cannot populate are left to fault in as usual.
void PopulatePages(char* block, std::size_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (start + page - 1) / page * page;
    const std::uintptr_t last = (start + size) / page * page;
    if (first >= last)
        return;
    const unsigned threads =
        std::clamp(std::thread::hardware_concurrency(), 1U, kMostPopulatingThreads);
    const std::uintptr_t share = ((last - first) / threads + page - 1) / page * page;
    std::vector<std::thread> helpers;
    std::uintptr_t from = first;
    try {
        for (unsigned n = 1; n < threads && from + share < last; ++n, from += share)
            helpers.emplace_back(Populate, from, from + share);
    } catch (...) {
        // No more threads: this one populates the rest.
    }
    Populate(from, last);
    for (std::thread& helper : helpers)
        helper.join();
}

// A large block given in a scope is populated, whole or, when it grows from the last one,
// the part the old contents fill; the rest waits.
void MakeReady(void* block, std::size_t size) {
    if (readyScopes == 0 || size < kReadyBlockBytes)
        return;
    auto* bytes = static_cast<char*>(block);
    std::size_t now = size;
    if (readyPart == ReadyPart::grownFrom && large.last && large.lastSize < size) {
        // The two parts meet at a page boundary, so that no page is left between them.
        const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(bytes);
        now = static_cast<std::size_t>((start + large.lastSize) / page * page - start);
    }
    PopulatePages(bytes, now);
    large = {block, size, now < size ? bytes + now : nullptr, size - now};
}

// A block freed: the last one is forgotten, another large one (the one the last grew from)
// has the part that waits populated.
void BlockFreed(void* block, std::size_t size) {
    if (block == large.last) {
        large = {};
    } else if (large.waitingFrom && size >= kReadyBlockBytes) {
        PopulatePages(large.waitingFrom, large.waitingSize);
        large.waitingFrom = nullptr;
    }
}

} // namespace

} // namespace tn::ui

void* operator new(std::size_t size) {
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) {
            tn::ui::MakeReady(block, size);
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* block, std::size_t size) noexcept {
    std::free(block);
    if (block)
        tn::ui::BlockFreed(block, size);
}

// A delete without a size.
void operator delete(void* block) noexcept {
    // The size matters only while a block waits.
    const std::size_t size = tn::ui::large.waitingFrom && block ? malloc_usable_size(block) : 0;
    operator delete(block, size);
}
#endif
