// The walk of a folder tree: one directory read per folder, a stack instead of recursion.
#include "core/search/tree_walk.h"

#include "core/files/wildcard.h"
#include "core/platform/file_exception.h"
#include "core/search/search_file.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tn {
namespace {

struct Pending {
    std::string path;
    std::size_t depth;
};

struct FolderId {
    dev_t device;
    ino_t inode;
    bool operator==(const FolderId&) const = default;
};

// The entries of one folder, split into matching files and subfolders.
struct FolderListing {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

bool Matches(const std::vector<std::string>& patterns, std::string_view name) {
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return MatchWildcard(pattern, name); });
}

// Sorts one entry; the entry's type comes from the directory where the file system gives it.
void Classify(int folder, const dirent& entry, const std::vector<std::string>& patterns,
              FolderListing& listing) {
    unsigned char type = entry.d_type;
    struct stat st {};
    if (type == DT_UNKNOWN && fstatat(folder, entry.d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISLNK(st.st_mode) ? DT_LNK : DT_REG;
    if (type == DT_DIR) {
        listing.folders.emplace_back(entry.d_name);
        return;
    }
    if (!Matches(patterns, entry.d_name))
        return;
    // A link to a folder is neither walked nor searched, and a link to nothing is nothing; any
    // other link is searched as a file (a loop of links is then reported as one).
    if (type == DT_LNK) {
        bool found = fstatat(folder, entry.d_name, &st, 0) == 0;
        if (found ? S_ISDIR(st.st_mode) : errno == ENOENT)
            return;
    }
    listing.files.emplace_back(entry.d_name);
}

// Reads the folder open on `fd` (taking the descriptor); false with errno on a failure.
bool ListFolder(int fd, const std::vector<std::string>& patterns, FolderListing& listing) {
    DIR* dir = fdopendir(fd);
    if (!dir) {
        int error = errno;
        close(fd);
        errno = error;
        return false;
    }
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            Classify(dirfd(dir), *entry, patterns, listing);
        errno = 0;
    }
    int error = errno;
    closedir(dir);
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.folders.begin(), listing.folders.end());
    errno = error;
    return error == 0;
}

} // namespace

void WalkFileTree(const std::string& root, const std::vector<std::string>& patterns,
                  const std::function<bool(TreeEntry&)>& visit) {
    std::vector<Pending> stack{{root, 0}};
    std::vector<FolderId> ancestors;
    while (!stack.empty()) {
        Pending folder = std::move(stack.back());
        stack.pop_back();
        ancestors.resize(folder.depth);
        // Below the root a folder that became a link since it was listed is not followed.
        int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC | (folder.depth > 0 ? O_NOFOLLOW : 0);
        int fd = open(folder.path.c_str(), flags);
        struct stat st {};
        int cause = 0;
        if (fd < 0)
            cause = SearchFileCause(errno);
        else if (fstat(fd, &st) == 0 &&
                 std::find(ancestors.begin(), ancestors.end(), FolderId{st.st_dev, st.st_ino}) !=
                     ancestors.end()) {
            close(fd);
            cause = CFileException::linkLoop;
        }
        FolderListing listing;
        if (cause == 0 && !ListFolder(fd, patterns, listing))
            cause = SearchFileCause(errno);
        if (cause != 0) {
            TreeEntry failed{folder.path, cause};
            if (!visit(failed))
                return;
            continue;
        }
        ancestors.push_back({st.st_dev, st.st_ino});
        std::string prefix = folder.path == "/" ? folder.path : folder.path + "/";
        for (const std::string& file : listing.files) {
            TreeEntry entry{prefix + file, 0};
            if (!visit(entry))
                return;
        }
        for (auto it = listing.folders.rbegin(); it != listing.folders.rend(); ++it)
            stack.push_back({prefix + *it, folder.depth + 1});
    }
}

} // namespace tn
