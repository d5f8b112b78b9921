// Runs a piece of a test without superuser rights, so that permission checks apply.
#pragma once

#include <functional>
#include <string>

namespace tn::test {

// Runs `body` and returns its result. Under a superuser it runs in a child process as the
// unprivileged user "nobody" (65534); the result then comes back through a pipe, and
// "<cannot drop privileges>" stands for a child that could not change its user.
std::string RunUnprivileged(const std::function<std::string()>& body);

// Lets every user enter and write in `directory` (test directories are private by default).
void OpenToEveryone(const std::string& directory);

} // namespace tn::test
