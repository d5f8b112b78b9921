// The files of one global search: CFileDir's list, or the trees below the named folders.
#include "core/search/search_list.h"

#include "core/files/file_dir.h"
#include "core/files/file_list_text.h"
#include "core/files/file_utils.h"
#include "core/files/path_names.h"
#include "core/files/token_list.h"
#include "core/files/wildcard.h"
#include "core/search/tree_walk.h"

#include <map>
#include <unordered_set>

namespace tn {
namespace {

// The words of the request: the directory first, as one word, then the file specifications:
// the command line's names one by one, or the list text's names, split at blanks except where
// a name stands in double quotes.
std::vector<std::string> RequestWords(const GrepRequest& request) {
    std::vector<std::string> words{request.searchDirectory};
    if (request.fileNames.empty()) {
        std::vector<std::string> listed = SplitFileList(request.fileList);
        words.insert(words.end(), listed.begin(), listed.end());
    } else {
        words.insert(words.end(), request.fileNames.begin(), request.fileNames.end());
    }
    return words;
}

// The tree a specification stands for: a folder's whole tree, or the files of the tree below
// its folder part that match its last part.
void AddTree(const std::string& spec, std::map<std::string, std::vector<std::string>>& trees) {
    std::string folder = spec;
    std::string pattern = "*";
    if (HasWildcards(spec) || !IsDirectory(spec)) {
        std::string_view part = DirectoryPart(spec);
        pattern = spec.substr(part.size());
        folder = part.empty() ? std::string(".") : std::string(WithoutTrailingSlash(part));
    }
    if (pattern.empty())
        return;
    std::string full = GetFullPath(folder);
    trees[full.empty() ? folder : full].push_back(pattern);
}

SearchList ListTrees(const GrepRequest& request) {
    CTokenList words;
    SearchList list;
    if (words.Assign(RequestWords(request)) == 0)
        return list;
    // As in CFileDir: with two words or more, a first one naming a directory is the base.
    std::string base;
    if (words.Count() >= 2) {
        base = std::string(WithoutTrailingSlash(*words.Next()));
        if (!IsDirectory(base)) {
            base.clear();
            words.Restart();
        }
    }
    std::map<std::string, std::vector<std::string>> trees;
    while (std::optional<std::string> word = words.Next())
        AddTree(JoinPath(base, *word), trees);
    for (auto& [folder, patterns] : trees)
        list.trees.push_back({folder, std::move(patterns)});
    if (!base.empty())
        list.directory = GetFullPath(base);
    return list;
}

} // namespace

SearchList ListSearchFiles(const GrepRequest& request, const UserInterface& ui) {
    if (request.includeSubfolders)
        return ListTrees(request);
    SearchList list;
    CFileDir files(ui);
    // Folders among the command line's names are reported; in the dialog's list they are not.
    files.ExpandWords(RequestWords(request), !request.fileNames.empty());
    list.names = files.Names();
    return list;
}

SearchItemSource MakeItemSource(const SearchList& list, const std::string& logDirectory,
                                int helpers) {
    return [&list, logDirectory, helpers](const std::function<bool(SearchItem&)>& add) {
        for (const std::string& name : list.names) {
            SearchItem item{name, GetRelativeName(logDirectory, name), 0};
            if (!add(item))
                return;
        }
        std::unordered_set<std::string> seen;
        bool nested = list.trees.size() > 1;
        for (const SearchTree& tree : list.trees) {
            bool goOn = true;
            WalkFileTree(
                tree.folder, tree.patterns,
                [&](TreeEntry& entry) {
                    if (nested && entry.cause == 0 && !seen.insert(entry.name).second)
                        return true;
                    SearchItem item{entry.name, GetRelativeName(logDirectory, entry.name),
                                    entry.cause, entry.regular};
                    return goOn = add(item);
                },
                helpers);
            if (!goOn)
                return;
        }
    };
}

} // namespace tn
