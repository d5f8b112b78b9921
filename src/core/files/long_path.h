// Opening a file by a path of any length: a path the system refuses as too long is opened a
// part at a time, each part below the folder descriptor of the one before, so that the depth
// of a tree is limited only by the file system.
#pragma once

#include <string>

namespace tn {

// As open(2), for a path of any length: where the whole path is too long, its folders are
// opened in runs of components shorter than the system's limit (links among them followed,
// as open follows them) and the last component below them with `flags`. -1 with errno set on
// failure (ENAMETOOLONG only for a single component that is too long).
int OpenLongPath(const std::string& path, int flags, int mode = 0);

} // namespace tn
