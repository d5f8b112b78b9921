// Names of tool messages to full paths.
#include "core/build/path_resolver.h"

#include <unistd.h>

namespace tn {

namespace {

// Appends one component to a normalised absolute path.
void AppendComponent(std::string& path, std::string_view component) {
    if (component.empty() || component == ".")
        return;
    if (component == "..") {
        std::size_t slash = path.rfind('/');
        path.resize(slash == 0 || slash == std::string::npos ? 1 : slash);
        return;
    }
    if (path.empty() || path.back() != '/')
        path += '/';
    path.append(component);
}

void AppendComponents(std::string& path, std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t slash = text.find('/', start);
        if (slash == std::string_view::npos)
            slash = text.size();
        AppendComponent(path, text.substr(start, slash - start));
        start = slash + 1;
    }
}

} // namespace

std::string JoinAndNormalise(std::string_view base, std::string_view name) {
    std::string path = "/";
    path.reserve(base.size() + name.size() + 1);
    if (name.empty() || name.front() != '/')
        AppendComponents(path, base);
    AppendComponents(path, name);
    return path;
}

bool CPathResolver::Exists(const std::string& path) {
    auto found = exists_.find(path);
    if (found != exists_.end())
        return found->second;
    const bool exists = access(path.c_str(), F_OK) == 0;
    exists_.emplace(path, exists);
    return exists;
}

std::string CPathResolver::Resolve(std::string_view name, const std::vector<std::string>& folders) {
    if (!name.empty() && name.front() == '/')
        return JoinAndNormalise({}, name);
    if (folders.empty())
        return JoinAndNormalise("/", name);
    for (const std::string& folder : folders) {
        std::string path = JoinAndNormalise(folder, name);
        if (Exists(path))
            return path;
    }
    return JoinAndNormalise(folders.front(), name);
}

} // namespace tn
