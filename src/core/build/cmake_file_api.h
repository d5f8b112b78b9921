// CMake's file API: the query that asks a configure run for its code model, and the targets
// read back from the reply under <build>/.cmake/api/v1/reply.
#pragma once

#include <string>
#include <vector>

namespace tn {

struct CMakeTarget {
    std::string name;
    std::string type;     // "EXECUTABLE", "STATIC_LIBRARY", "UTILITY"...
    std::string artifact; // the full path of its first artifact; empty when it has none
};

// Creates <build>/.cmake/api/v1/query/codemodel-v2 (folders included); false when it cannot.
bool WriteCodemodelQuery(const std::string& buildFolder);

// Whether the build folder holds a reply of the file API (an index file).
bool HasCodemodelReply(const std::string& buildFolder);

// The targets of the newest reply, in the order of the code model; empty when there is no
// reply or it cannot be read. Every file is size-checked and every field type-checked: a reply
// that does not have the expected shape gives what could be read of it.
std::vector<CMakeTarget> ReadCodemodelTargets(const std::string& buildFolder);

// The first executable target of that name, or the first executable when the name is empty.
const CMakeTarget* FindExecutable(const std::vector<CMakeTarget>& targets,
                                  const std::string& name);

} // namespace tn
