// What the fuzz targets share: the check that ends a run, a user interface that answers every
// question with Yes and shows nothing, and a scratch file of the target's own.
#pragma once

#include "core/platform/user_interface.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace tn::fuzz {

// Names the failed check's line, so that a crash report says which promise broke.
inline void Check(bool ok, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (ok)
        return;
    std::fprintf(stderr, "check failed at %s:%d\n", file, line);
    std::abort();
}

class CAgreeingUi final : public IMessageBox, public IBeeper, public IStatusMessages {
public:
    int ShowMessage(const std::string& /*text*/, unsigned style) override {
        ++shown;
        return (style & MB_BUTTONMASK) == MB_OK ? IDOK : (style & MB_BUTTONMASK) == MB_OKCANCEL ? IDOK : IDYES;
    }
    void Beep(unsigned /*type*/) override {}
    void ShowStatusMessage(const std::string& /*text*/, int /*seconds*/) override {}
    UserInterface ui{*this, *this, *this};
    int shown = 0;
};

// A private folder made once per process under the system's temporary folder, removed by
// nobody but the target's own cleanup (each target keeps to the names it writes).
inline const std::string& ScratchFolder() {
    static const std::string folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarnel-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }();
    return folder;
}

// Writes `bytes` to `name` in the scratch folder and returns its full path.
inline std::string WriteScratchFile(const std::string& name, std::string_view bytes) {
    const std::string path = ScratchFolder() + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    Check(fd >= 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        Check(n > 0);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return path;
}

} // namespace tn::fuzz
