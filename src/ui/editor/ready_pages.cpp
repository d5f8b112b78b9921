// Large blocks made ready before their first use: the scope that asks for it, the pages
// populated by several threads, and the global operator new that does it for the scope.
#include "ui/editor/ready_pages.h"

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

// More threads than this gain nothing: the faults then wait for each other.
constexpr unsigned kMostPopulatingThreads = 4;

void Populate(std::uintptr_t from, std::uintptr_t to) {
    if (from < to)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
}

// Populates the pages that lie wholly inside [block, block + size) for writing, several
// threads each a share; pages the system cannot populate are left to fault in as usual.
void PopulatePages(void* block, std::size_t size) {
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

bool PopulatesNewBlocks() {
    return readyScopes > 0;
}

std::size_t ReadyBytes(std::size_t size) {
    return readyPart == ReadyPart::whole ? size : size / 4 * 3;
}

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

// The sanitizers' own allocator keeps its operator new: a block from malloc that their
// operator delete frees would be reported as a mismatch.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    for (;;) {
        if (void* block = std::malloc(size == 0 ? 1 : size)) {
            if (size >= tn::ui::kReadyBlockBytes && tn::ui::PopulatesNewBlocks())
                tn::ui::PopulatePages(block, tn::ui::ReadyBytes(size));
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
}
#endif
