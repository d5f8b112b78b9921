// Removing the temporary files that killed saves and copies left behind.
#include "core/files/leftover_files.h"

#include <algorithm>
#include <ctime>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tn {

namespace {

bool AllOf(std::string_view text, bool (*test)(char)) {
    return std::all_of(text.begin(), text.end(), test);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetterOrDigit(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Removes `name` below `folder` when it is an abandoned leftover.
void RemoveIfAbandoned(int folder, const char* name) {
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
        info.st_mtime + kLeftoverMinAgeSeconds <= std::time(nullptr) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        struct stat now {};
        // Unlinked only while the name still is the file that was locked.
        if (::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == info.st_ino &&
            now.st_dev == info.st_dev)
            ::unlinkat(folder, name, 0);
    }
    ::close(fd);
}

} // namespace

bool IsLeftoverName(std::string_view name) {
    if (name.size() < 4 || name[0] != '.')
        return false;
    // A save's: ".NAME.tnDIGITS", or ".tnDIGITS" for a long name.
    const std::size_t tn = name.rfind(".tn");
    if (tn != std::string_view::npos) {
        const std::string_view digits = name.substr(tn + 3);
        if (!digits.empty() && digits.size() <= 6 && AllOf(digits, IsDigit) && (tn == 0 || tn > 1))
            return true;
    }
    // A copy's: ".NAME.tn-XXXXXX".
    const std::size_t copy = name.rfind(".tn-");
    return copy != std::string_view::npos && copy > 1 && name.size() == copy + 10 &&
           AllOf(name.substr(copy + 4), IsLetterOrDigit);
}

void RemoveLeftovers(const std::string& directory) {
    const int folder = ::open(directory.empty() ? "." : directory.c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    const int listed = ::dup(folder);
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!listing) {
        if (listed >= 0)
            ::close(listed);
        ::close(folder);
        return;
    }
    while (const dirent* entry = ::readdir(listing))
        if (IsLeftoverName(entry->d_name))
            RemoveIfAbandoned(folder, entry->d_name);
    ::closedir(listing);
    ::close(folder);
}

} // namespace tn
