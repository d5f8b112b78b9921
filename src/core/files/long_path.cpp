// Opening a file by a path of any length.
#include "core/files/long_path.h"

#include <cerrno>
#include <climits>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace tn {

namespace {

// The longest run of whole components from the start of `rest` that stays below PATH_MAX;
// 0 when the first component alone is too long.
std::size_t RunLength(std::string_view rest) {
    std::size_t end = 0;
    for (std::size_t slash = rest.find('/', 1); slash != std::string_view::npos;
         slash = rest.find('/', slash + 1)) {
        if (slash >= PATH_MAX)
            break;
        end = slash;
    }
    return end;
}

} // namespace

int OpenLongPath(const std::string& path, int flags, int mode) {
    const int fd = ::open(path.c_str(), flags, mode);
    if (fd >= 0 || errno != ENAMETOOLONG)
        return fd;
    std::string_view rest = path;
    int folder = AT_FDCWD;
    while (rest.size() >= PATH_MAX) {
        const std::size_t run = RunLength(rest);
        if (run == 0) {
            if (folder != AT_FDCWD)
                ::close(folder);
            errno = ENAMETOOLONG;
            return -1;
        }
        const std::string part(rest.substr(0, run));
        const int next = ::openat(folder, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const int error = errno;
        if (folder != AT_FDCWD)
            ::close(folder);
        if (next < 0) {
            errno = error;
            return -1;
        }
        folder = next;
        rest.remove_prefix(run + 1);
    }
    const int opened = ::openat(folder, std::string(rest).c_str(), flags, mode);
    const int error = errno;
    if (folder != AT_FDCWD)
        ::close(folder);
    errno = error;
    return opened;
}

} // namespace tn
