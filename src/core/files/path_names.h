// Lexical path helpers and the status helpers the file utilities share.
#pragma once

#include <string>
#include <string_view>
#include <sys/stat.h>

namespace tn {

// An absolute name with ".", ".." and repeated or trailing "/" resolved lexically; ".." at the
// root stays at the root. A relative name is returned as it is.
std::string NormalisePath(std::string_view absolute);

// The directory part of a name up to and including its last "/"; empty without a "/".
std::string_view DirectoryPart(std::string_view name);

// The part of a name after its last "/"; the whole name without a "/".
inline std::string_view NamePart(std::string_view name) {
    return name.substr(DirectoryPart(name).size());
}

// The name without its trailing "/"s; "/" stays "/".
std::string_view WithoutTrailingSlash(std::string_view name);

// `name` taken in `directory`: the directory, a "/" unless it ends with one, and the name; the
// name alone when it is absolute or the directory is empty.
std::string JoinPath(std::string_view directory, std::string_view name);

// True when the permission class that applies to this process has no write bit, or the file
// lies on a read-only file system.
bool IsReadOnlyFile(const std::string& path, const struct stat& st);

// The attribute bits of a status record for a file with `st`.
unsigned FileAttributesOf(const std::string& path, const struct stat& st);

// The system's temporary directory: $TMPDIR when it names a directory, else /tmp.
std::string TempDirectory();

} // namespace tn
