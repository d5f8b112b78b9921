// Running a test body as an unprivileged user.
#include "support/unprivileged.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tn::test {
namespace {

constexpr uid_t kNobody = 65534;

void WriteAllTo(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

std::string ReadAllFrom(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

} // namespace

std::string RunUnprivileged(const std::function<std::string()>& body) {
    if (geteuid() != 0)
        return body();
    int fds[2];
    if (pipe(fds) != 0)
        return "<cannot drop privileges>";
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        std::string result = "<cannot drop privileges>";
        if (setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0)
            result = body();
        WriteAllTo(fds[1], result);
        _exit(0);
    }
    close(fds[1]);
    std::string result = child > 0 ? ReadAllFrom(fds[0]) : "<cannot drop privileges>";
    close(fds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return result;
}

void OpenToEveryone(const std::string& directory) {
    chmod(directory.c_str(), 0777);
}

} // namespace tn::test
