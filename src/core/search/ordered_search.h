// Files searched on several threads while they are being listed, their results handed over
// strictly in list order.
#pragma once

#include "core/platform/yield.h"
#include "core/search/compiled_regex.h"
#include "core/search/global_search.h"

#include <cstddef>
#include <functional>
#include <string>

namespace tn {

struct SearchItem {
    std::string name;     // as listed
    std::string shown;    // in match lines
    int cause = 0;        // not 0: nothing to search, but this file error to report in its place
    bool regular = false; // known to be a regular file when it was listed
};

// Hands the items of one search to `add` in order, ending early when `add` returns false.
using SearchItemSource = std::function<void(const std::function<bool(SearchItem&)>& add)>;

// Receives the results in order: for a file with many matches first parts of its match lines
// (`complete` false, only `lines` set), then, once, the rest of its result (`complete` true).
using SearchResultSink =
    std::function<void(const SearchItem& item, FileSearchResult& result, bool complete)>;

// How much the workers hold for the delivery: past `heldBytes` of match lines of files not yet
// delivered a worker waits (the file being delivered excepted), and a file hands over its match
// lines whenever they pass `flushBytes`. Tests make them small.
struct OrderedSearchLimits {
    std::size_t heldBytes = 32 << 20;
    std::size_t flushBytes = kFlushBytes;
};

// Runs `source` on a thread of its own and searches its items on up to `threads` workers (0: one
// per core, 1: everything on the calling thread; more are started as files wait), handing each
// result to `deliver` on the calling thread exactly as a sequential run would. The calling thread tells `yield` the file it waits
// for and yields between files and every few milliseconds while it waits; a cancel (false or
// CYieldException) stops the work at once and gives false. Out of memory in a worker or the
// source, or an exception from `deliver`, stops the work and is passed on.
bool SearchFilesInOrder(const SearchItemSource& source, bool listLines,
                        const CompiledRegex& pattern, int threads, IYieldHook& yield,
                        const SearchResultSink& deliver, const OrderedSearchLimits& limits = {});

// The number of workers when `requested` (0: one per core) are asked for.
int WorkerCount(int requested);

} // namespace tn
