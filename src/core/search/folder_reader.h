// The listings of the folders of a tree, read on helper threads ahead of the walk that needs
// them in order.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unordered_map>
#include <vector>

namespace tn {

// One folder read: its matching files and its subfolders in byte order, or the cause of the
// failure to read it.
struct FolderListing {
    int cause = 0;
    dev_t device = 0;
    ino_t inode = 0;
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// Reads the folder `path`, following a link only with `followLink`; the files are those whose
// names match one of the wildcard `patterns`, links to folders and to nothing left out.
FolderListing ReadFolder(const std::string& path, bool followLink,
                         const std::vector<std::string>& patterns);

// Reads subfolders ahead, depth first in the walk's order, on `helpers` threads, holding at
// most a bounded number of listings not yet taken. Without helpers it reads each folder when
// it is taken.
class CFolderReader {
public:
    CFolderReader(const std::vector<std::string>& patterns, int helpers);
    ~CFolderReader();
    CFolderReader(const CFolderReader&) = delete;
    CFolderReader& operator=(const CFolderReader&) = delete;

    // The listing of `path`, read ahead or now; the helpers then read its subfolders ahead.
    FolderListing Take(const std::string& path, bool followLink);

private:
    enum class State { queued, reading, done };
    struct Entry {
        State state = State::queued;
        FolderListing listing;
    };

    void Help();
    // Queues the subfolders of `path` to be read ahead, under the lock.
    void Offer(const std::string& path, const std::vector<std::string>& folders);

    const std::vector<std::string>& patterns_;
    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable done_;
    std::unordered_map<std::string, Entry> entries_;
    std::deque<std::string> stack_; // the next folder to read ahead at the back
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

} // namespace tn
