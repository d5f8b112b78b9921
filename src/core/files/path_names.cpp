// Lexical path helpers.
#include "core/files/path_names.h"

#include <vector>

namespace tn {

std::string NormalisePath(std::string_view absolute) {
    if (absolute.empty() || absolute.front() != '/')
        return std::string(absolute);
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos < absolute.size()) {
        std::size_t end = absolute.find('/', pos);
        if (end == std::string_view::npos)
            end = absolute.size();
        std::string_view part = absolute.substr(pos, end - pos);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = end + 1;
    }
    if (parts.empty())
        return "/";
    std::string result;
    for (std::string_view part : parts) {
        result += '/';
        result += part;
    }
    return result;
}

std::string_view DirectoryPart(std::string_view name) {
    std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : name.substr(0, slash + 1);
}

std::string_view WithoutTrailingSlash(std::string_view name) {
    std::size_t end = name.find_last_not_of('/');
    return end == std::string_view::npos ? name.substr(0, 1) : name.substr(0, end + 1);
}

std::string JoinPath(std::string_view directory, std::string_view name) {
    if (directory.empty() || name.starts_with('/'))
        return std::string(name);
    std::string joined(directory);
    if (!joined.ends_with('/'))
        joined += '/';
    return joined += name;
}

} // namespace tn
