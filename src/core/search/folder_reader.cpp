// Reading folders: one directory read each, on helper threads ahead of the walk.
#include "core/search/folder_reader.h"

#include "core/files/long_path.h"
#include "core/files/wildcard.h"
#include "core/search/search_file.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {
namespace {

// Listings read ahead and not yet taken; beyond, the walk reads folders itself.
constexpr std::size_t kMaxAhead = 4096;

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
    listing.files.emplace_back(entry.d_name, type == DT_REG);
}

} // namespace

FolderListing ReadFolder(const std::string& path, bool followLink,
                         const std::vector<std::string>& patterns) {
    FolderListing listing;
    // A folder that became a link since it was listed is not followed.
    int fd = OpenLongPath(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0) {
        listing.cause = SearchFileCause(errno);
        if (fd >= 0)
            close(fd);
        return listing;
    }
    listing.device = st.st_dev;
    listing.inode = st.st_ino;
    DIR* dir = fdopendir(fd);
    if (!dir) {
        listing.cause = SearchFileCause(errno);
        close(fd);
        return listing;
    }
    errno = 0;
    while (const dirent* entry = readdir(dir)) {
        std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            Classify(dirfd(dir), *entry, patterns, listing);
        errno = 0;
    }
    if (errno != 0)
        listing.cause = SearchFileCause(errno);
    closedir(dir);
    std::sort(listing.files.begin(), listing.files.end());
    std::sort(listing.folders.begin(), listing.folders.end());
    return listing;
}

CFolderReader::CFolderReader(const std::vector<std::string>& patterns, int helpers)
    : patterns_(patterns) {
    try {
        for (int i = 0; i < helpers; ++i)
            helpers_.emplace_back([this] { Help(); });
    } catch (const std::system_error&) { // fewer helpers, or none: the walk reads itself
    }
}

CFolderReader::~CFolderReader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        work_.notify_all();
    }
    for (std::thread& helper : helpers_)
        helper.join();
}

void CFolderReader::Offer(const std::string& path, const std::vector<std::string>& folders) {
    if (helpers_.empty())
        return;
    std::string prefix = path == "/" ? path : path + "/";
    bool added = false;
    for (auto it = folders.rbegin(); it != folders.rend() && entries_.size() < kMaxAhead; ++it) {
        std::string child = prefix + *it;
        if (entries_.try_emplace(child).second) {
            stack_.push_back(std::move(child));
            added = true;
        }
    }
    if (added)
        work_.notify_all();
}

void CFolderReader::Help() {
    UseOwnDescriptorTable();
    std::unique_lock lock(mutex_);
    for (;;) {
        work_.wait(lock, [&] { return stopping_ || !stack_.empty(); });
        if (stopping_)
            return;
        std::string path = std::move(stack_.back());
        stack_.pop_back();
        auto found = entries_.find(path);
        if (found == entries_.end() || found->second.state != State::queued)
            continue; // taken by the walk in the meantime
        found->second.state = State::reading;
        lock.unlock();
        FolderListing listing = ReadFolder(path, false, patterns_);
        lock.lock();
        Entry& entry = entries_[path];
        entry.listing = std::move(listing);
        entry.state = State::done;
        if (entry.listing.cause == 0)
            Offer(path, entry.listing.folders);
        done_.notify_all();
    }
}

FolderListing CFolderReader::Take(const std::string& path, bool followLink) {
    std::unique_lock lock(mutex_);
    auto found = entries_.find(path);
    if (found != entries_.end() && found->second.state != State::queued) {
        done_.wait(lock, [&] { return entries_[path].state == State::done; });
        found = entries_.find(path);
        FolderListing listing = std::move(found->second.listing);
        entries_.erase(found);
        return listing;
    }
    if (found != entries_.end())
        entries_.erase(found); // queued but not begun: read here rather than wait
    lock.unlock();
    FolderListing listing = ReadFolder(path, followLink, patterns_);
    lock.lock();
    if (listing.cause == 0)
        Offer(path, listing.folders);
    return listing;
}

} // namespace tn
