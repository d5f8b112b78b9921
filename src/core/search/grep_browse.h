// What Global Search's Browse puts into its fields from the files chosen in the file dialog.
#pragma once

#include <string>
#include <vector>

namespace tn {

struct BrowsedNames {
    std::string directory; // for "In Directory"
    std::string files;     // for "In Files": the names separated by blanks, quoted when they hold one
};

// Full names chosen together: their directory ("/" for the root), and their names in it. A name
// outside that directory stays whole.
BrowsedNames SplitBrowsedNames(const std::vector<std::string>& names);

} // namespace tn
