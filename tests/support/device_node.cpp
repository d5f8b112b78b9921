// A character device node of a test's own.
#include "support/device_node.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace tn::test {

bool MakeNullDeviceNode(const std::string& path) {
    // 1:3 is the null device's number on Linux.
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

} // namespace tn::test
