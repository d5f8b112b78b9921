// Browse's split of chosen names into a directory and the names in it.
#include "core/search/grep_browse.h"

#include "core/files/file_list_text.h"
#include "core/files/file_utils.h"

namespace tn {

BrowsedNames SplitBrowsedNames(const std::vector<std::string>& names) {
    BrowsedNames result;
    if (names.empty() || !GetDirectoryOf(names.front(), result.directory))
        return result;
    const std::string prefix =
        result.directory.back() == '/' ? result.directory : result.directory + '/';
    for (const std::string& name : names) {
        if (!result.files.empty())
            result.files += ' ';
        const bool inside = name.size() > prefix.size() &&
                            name.compare(0, prefix.size(), prefix) == 0 &&
                            name.find('/', prefix.size()) == std::string::npos;
        result.files += QuoteFileName(inside ? name.substr(prefix.size()) : name);
    }
    return result;
}

} // namespace tn
