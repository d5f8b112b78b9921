// Expansion of file specifications: one directory read per pattern, sorted at the end.
#include "core/files/file_dir.h"

#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/files/path_names.h"
#include "core/files/wildcard.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <new>
#include <sys/stat.h>

namespace tn {
namespace {

// Errors that mean a file specification names nothing, rather than that it could not be read.
bool MeansNothingThere(int error) {
    return error == ENOENT || error == ENOTDIR;
}

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

// True when the entry is a directory; entries of unknown type and links are looked up.
bool EntryIsDirectory(const dirent& entry, const std::string& fullName) {
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK)
        return false;
    struct stat st {};
    return stat(fullName.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

int CFileDir::Expand(std::initializer_list<std::string_view> texts) {
    listDirectories_ = false;
    try {
        words_.Split(texts);
    } catch (const std::bad_alloc&) {
        names_.clear();
        words_.Clear();
        throw;
    }
    return ExpandTokens();
}

int CFileDir::ExpandWords(const std::vector<std::string>& words, bool listFolders) {
    listDirectories_ = listFolders;
    try {
        words_.Assign(words);
    } catch (const std::bad_alloc&) {
        names_.clear();
        words_.Clear();
        throw;
    }
    return ExpandTokens();
}

int CFileDir::ExpandTokens() {
    names_.clear();
    reported_.clear();
    position_ = 0;
    try {
        if (words_.Count() == 0)
            return 0;
        std::string base = TakeBaseDirectory();
        while (std::optional<std::string> word = words_.Next())
            ExpandSpecification(JoinPath(base, *word));
        std::sort(names_.begin(), names_.end());
        names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
    } catch (const std::bad_alloc&) {
        names_.clear();
        words_.Clear();
        throw;
    }
    return Count();
}

std::optional<std::string> CFileDir::GetNext() {
    if (position_ >= names_.size()) {
        position_ = 0;
        return std::nullopt;
    }
    return names_[position_++];
}

// With two words or more a first word naming a directory becomes the base, ending in "/";
// otherwise the base is empty and the words restart from the first.
std::string CFileDir::TakeBaseDirectory() {
    if (words_.Count() < 2)
        return {};
    std::string first(WithoutTrailingSlash(*words_.Next()));
    if (!IsDirectory(first)) {
        words_.Restart();
        return {};
    }
    if (first.back() != '/')
        first += '/';
    return first;
}

void CFileDir::ExpandSpecification(const std::string& spec) {
    std::string_view directory = DirectoryPart(spec);
    std::string_view pattern = std::string_view(spec).substr(directory.size());
    if (HasWildcards(pattern))
        ExpandPattern(spec, directory, pattern);
    else
        ExpandName(spec);
}

void CFileDir::ExpandName(const std::string& spec) {
    struct stat st {};
    if (stat(spec.c_str(), &st) != 0) {
        if (MeansNothingThere(errno) || listDirectories_)
            names_.push_back(spec);
        else
            ReportUnreadable(spec, errno);
        return;
    }
    if (S_ISDIR(st.st_mode) && !listDirectories_)
        return;
    std::string full = GetFullPath(spec);
    names_.push_back(full.empty() ? spec : full);
}

void CFileDir::ExpandPattern(const std::string& spec, std::string_view directory,
                             std::string_view pattern) {
    const std::string searched = directory.empty() ? std::string(".") : std::string(directory);
    std::unique_ptr<DIR, DirCloser> dir(opendir(searched.c_str()));
    if (!dir) {
        if (MeansNothingThere(errno))
            names_.push_back(spec);
        else
            ReportUnreadable(std::string(WithoutTrailingSlash(searched)), errno);
        return;
    }
    // Names of one directory share its full path, made once rather than per entry.
    std::string prefix = GetFullPath(searched);
    prefix = prefix.empty() ? std::string(directory) : prefix == "/" ? prefix : prefix + "/";
    bool matched = false;
    while (const dirent* entry = readdir(dir.get())) {
        std::string_view name = entry->d_name;
        if (!MatchWildcard(pattern, name))
            continue;
        matched = true;
        std::string full = prefix + std::string(name);
        if (!EntryIsDirectory(*entry, full))
            names_.push_back(std::move(full));
    }
    if (!matched)
        names_.push_back(spec);
}

void CFileDir::ReportUnreadable(const std::string& name, int error) {
    if (!ui_ || std::find(reported_.begin(), reported_.end(), name) != reported_.end())
        return;
    reported_.push_back(name);
    ReportFileError(*ui_, name, FileErrorCause(error));
}

} // namespace tn
