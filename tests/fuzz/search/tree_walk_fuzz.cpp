// The tree walk on random trees (folders, files, links to folders above, to files and to
// nothing, made in a scratch folder from the input): every file is listed once, in search order
// (a folder's files before its subfolders, both in byte order), links to folders are never
// walked, and what helpers read ahead changes nothing.
#include "core/search/tree_walk.h"
#include "support/fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using tn::fuzz::Check;

namespace {

// Builds the tree: each byte is an operation (low two bits) and a name (the rest).
void BuildTree(const fs::path& root, const std::uint8_t* data, std::size_t size) {
    std::vector<fs::path> folders{root};
    fs::path current = root;
    std::error_code error;
    for (std::size_t i = 0; i < size && i < 64; ++i) {
        const std::string name(1, static_cast<char>('a' + (data[i] >> 2) % 8));
        switch (data[i] & 3) {
        case 0:
            if (current.string().size() < root.string().size() + 40 &&
                fs::create_directory(current / name, error)) {
                current /= name;
                folders.push_back(current);
            }
            break;
        case 1:
            tn::fuzz::WriteScratchFile(
                (current / (name + ".c")).string().substr(tn::fuzz::ScratchFolder().size() + 1), "");
            break;
        case 2:
            if (current != root)
                current = current.parent_path();
            break;
        default:
            // A link to a folder met so far (perhaps above: a loop were it followed), or to
            // nothing.
            fs::create_symlink(i % 3 ? folders[(data[i] >> 2) % folders.size()] : root / "gone",
                               current / (name + "l"), error);
            break;
        }
    }
}

// The order by a plain recursive walk that never follows a link.
void PlainOrder(const fs::path& folder, std::vector<std::string>& names) {
    std::vector<std::string> files, subfolders;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) {
            std::error_code error;
            if (fs::exists(entry.path(), error) && !fs::is_directory(entry.path(), error))
                files.push_back(name); // a link to a file is a file; to a folder or nothing, none
        } else {
            (entry.is_directory() ? subfolders : files).push_back(name);
        }
    }
    std::sort(files.begin(), files.end());
    std::sort(subfolders.begin(), subfolders.end());
    for (const std::string& file : files)
        names.push_back((folder / file).string());
    for (const std::string& sub : subfolders)
        PlainOrder(folder / sub, names);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path root = fs::path(tn::fuzz::ScratchFolder()) / "tree";
    fs::remove_all(root);
    fs::create_directory(root);
    BuildTree(root, data, size);
    std::vector<std::string> expected;
    PlainOrder(root, expected);
    for (int helpers : {0, 3}) {
        std::vector<std::string> walked;
        tn::WalkFileTree(root.string(), {"*"}, [&](tn::TreeEntry& entry) {
            Check(entry.cause == 0);
            walked.push_back(entry.name);
            return true;
        }, helpers);
        Check(walked == expected);
    }
    // Ending the walk early ends it at once.
    std::size_t visits = 0;
    tn::WalkFileTree(root.string(), {"*"}, [&](tn::TreeEntry&) { return ++visits < 2; });
    Check(visits == std::min<std::size_t>(expected.size(), 2));
    fs::remove_all(root);
    return 0;
}
