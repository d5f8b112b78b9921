// Resolving the file names in a tool's messages against the folders the tool ran in, with the
// answers of the file system cached: a build log names the same few files again and again.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tn {

// `name` taken against `base` (when relative) and lexically normalised: "." and empty
// components dropped, ".." taking back the component before it (never above the root).
std::string JoinAndNormalise(std::string_view base, std::string_view name);

class CPathResolver {
public:
    // Whether a file exists at the full path, asked of the file system once per path.
    bool Exists(const std::string& path);

    // The full path of `name`: an absolute name normalised; a relative one against the first
    // folder of `folders` in which it exists, or against the first folder when it exists in
    // none (the tool may have named a file it did not find).
    std::string Resolve(std::string_view name, const std::vector<std::string>& folders);

private:
    std::unordered_map<std::string, bool> exists_;
};

} // namespace tn
