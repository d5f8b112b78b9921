// The walk of a folder tree: a stack instead of recursion, the folders read ahead.
#include "core/search/tree_walk.h"

#include "core/platform/file_exception.h"
#include "core/search/folder_reader.h"

#include <algorithm>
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

} // namespace

void WalkFileTree(const std::string& root, const std::vector<std::string>& patterns,
                  const std::function<bool(TreeEntry&)>& visit, int helpers) {
    CFolderReader reader(patterns, helpers);
    std::vector<Pending> stack{{root, 0}};
    std::vector<FolderId> ancestors;
    while (!stack.empty()) {
        Pending folder = std::move(stack.back());
        stack.pop_back();
        ancestors.resize(folder.depth);
        FolderListing listing = reader.Take(folder.path, folder.depth == 0);
        FolderId id{listing.device, listing.inode};
        if (listing.cause == 0 &&
            std::find(ancestors.begin(), ancestors.end(), id) != ancestors.end())
            listing.cause = CFileException::linkLoop;
        if (listing.cause != 0) {
            TreeEntry failed{folder.path, listing.cause};
            if (!visit(failed))
                return;
            continue;
        }
        ancestors.push_back(id);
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
