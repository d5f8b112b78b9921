// A character device node of a test's own, made inside its temporary folder, so that code that
// must refuse devices is never handed one of the machine's (a wrong rename or delete then
// only loses this node).
#pragma once

#include <string>

namespace tn::test {

// Makes a node at `path` for the null device (which reads empty and swallows writes); false
// when this user may not make device nodes (mknod needs a superuser or CAP_MKNOD), and the
// caller then skips the case that needs it.
bool MakeNullDeviceNode(const std::string& path);

} // namespace tn::test
