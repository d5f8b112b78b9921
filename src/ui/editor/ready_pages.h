// Large blocks whose pages are made ready by several threads before their first use. The edit
// component fills the memory of a large text on one thread, and there the first touch of each
// page (a fault, and the page cleared) costs more than the copy itself; several threads
// populating the pages take a fraction of that time.
#pragma once

#include <cstddef>

namespace tn::ui {

// How much of each large block is made ready.
enum class ReadyPart {
    whole, // a block written all at once
    // A block that takes the place of the last large one, which it grows from: the part that
    // the old contents are copied to at once, the rest once a large block (the old one) is
    // freed, so that the two never take all their room at once.
    grownFrom,
};

// While one lives, blocks of at least kReadyBlockBytes that the global operator new gives on
// this thread have their pages populated before they are returned. Only for a thread that
// writes what it allocates at once (the loader's): a page populated is memory taken.
class CReadyPagesScope {
public:
    explicit CReadyPagesScope(ReadyPart part);
    ~CReadyPagesScope();
    CReadyPagesScope(const CReadyPagesScope&) = delete;
    CReadyPagesScope& operator=(const CReadyPagesScope&) = delete;

private:
    const ReadyPart outer_;
};

inline constexpr std::size_t kReadyBlockBytes = std::size_t{32} << 20;

} // namespace tn::ui
