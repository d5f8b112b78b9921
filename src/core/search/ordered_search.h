// Files searched on several threads, their results handed over strictly in list order.
#pragma once

#include "core/search/compiled_regex.h"
#include "core/search/global_search.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace tn {

// Calls `deliver` on the calling thread with the result of each file, in the order of `names`,
// exactly as a sequential run would. Each worker searches with its own copy of `pattern`.
// Out of memory in a worker, or an exception from `deliver`, stops the workers and is passed on.
void SearchFilesInOrder(const std::vector<std::string>& names,
                        const std::vector<std::string>& shownNames, bool listLines,
                        const CompiledRegex& pattern, int threads,
                        const std::function<void(std::size_t, FileSearchResult&)>& deliver);

// The number of workers for `files` files when `requested` (0: one per core) are asked for.
int WorkerCount(int requested, std::size_t files);

} // namespace tn
