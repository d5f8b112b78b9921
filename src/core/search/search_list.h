// The files of one global search: the sorted list of its file specifications, or the trees
// below their folders.
#pragma once

#include "core/platform/user_interface.h"
#include "core/search/global_search.h"
#include "core/search/ordered_search.h"

#include <string>
#include <vector>

namespace tn {

struct SearchTree {
    std::string folder;                // a full name
    std::vector<std::string> patterns; // wildcards for the names of its files
};

struct SearchList {
    std::vector<std::string> names; // without subfolders: the expanded list
    std::vector<SearchTree> trees;  // with subfolders: in byte order of their folders
    // With subfolders: the full name of the search directory, which the log is asked to take;
    // empty when the request names none.
    std::string directory;
};

// Lists the request's files on the calling thread: without subfolders through CFileDir (which
// reports a directory it cannot read), with subfolders only the trees to walk. Out of memory
// passes on.
SearchList ListSearchFiles(const GrepRequest& request, const UserInterface& ui);

// The items of `list` in search order, named in match lines relative to `logDirectory`; the
// trees are walked as the items are taken, and each folder that cannot be read is an item of
// its own. A file below two of the trees is searched once. `helpers` threads read the trees'
// folders ahead of the walk.
SearchItemSource MakeItemSource(const SearchList& list, const std::string& logDirectory,
                                int helpers = 0);

} // namespace tn
