// The files of a folder tree in search order: each folder's files before its subfolders, both
// in byte order of their names; symbolic links to folders are not followed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tn {

struct TreeEntry {
    std::string name; // the root, a "/" and the path below it
    int cause = 0;    // not 0: a folder that could not be read, with its file-error cause
};

// Walks the tree below the folder `root`, giving `visit` each file (anything but a folder or a
// link to one) whose name matches one of the wildcard `patterns`, and each folder that cannot
// be read, in search order. A folder met again below itself (a mount looping back) counts as a
// link loop. `visit` returns false to end the walk. With `helpers`, that many threads read the
// folders ahead of the walk.
void WalkFileTree(const std::string& root, const std::vector<std::string>& patterns,
                  const std::function<bool(TreeEntry&)>& visit, int helpers = 0);

} // namespace tn
