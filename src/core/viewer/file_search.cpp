// The file view's Find through a file of any size.
#include "core/viewer/file_search.h"

#include "core/files/ascii_text.h"
#include "core/files/file_errors.h"
#include "core/platform/file_exception.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace tn {

namespace {

// The file, open for reading for the life of the object.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd_ < 0)
            throw CFileException(FileErrorCause(errno), path);
    }
    ~ReadOnlyFile() { ::close(fd_); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Up to `size` bytes at `offset`; 0 at the end.
    std::size_t Read(char* into, std::size_t size, std::uint64_t offset, const std::string& path) {
        for (;;) {
            const ssize_t got = ::pread(fd_, into, size, static_cast<off_t>(offset));
            if (got >= 0)
                return static_cast<std::size_t>(got);
            if (errno != EINTR)
                throw CFileException(FileErrorCause(errno), path);
        }
    }

private:
    int fd_;
};

} // namespace

bool ParseHexBytes(std::string_view text, std::string& bytes) {
    bytes.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t') {
            ++i;
            continue;
        }
        if (i + 1 >= text.size())
            return false;
        const int high = HexDigitValue(text[i]), low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return !bytes.empty();
}

CFileSearch::CFileSearch(std::string bytes) : bytes_(std::move(bytes)) {}

CFileSearch::CFileSearch(CompiledRegex& pattern) : pattern_(&pattern) {}

bool CFileSearch::FindIn(const char* window, std::size_t size, std::size_t searchEnd,
                         std::size_t& at, std::size_t& length) const {
    if (!pattern_) {
        if (bytes_.empty() || size < bytes_.size())
            return false;
        // A string that starts before searchEnd and ends inside the window.
        const std::size_t last = std::min(searchEnd, size - bytes_.size() + 1);
        const void* found = last ? ::memmem(window, last + bytes_.size() - 1, bytes_.data(),
                                            bytes_.size())
                                 : nullptr;
        if (!found)
            return false;
        at = static_cast<std::size_t>(static_cast<const char*>(found) - window);
        length = bytes_.size();
        return true;
    }
    MatchSpans spans;
    const std::int64_t found =
        SearchRegex(*pattern_, window, static_cast<std::int64_t>(searchEnd), 0,
                    static_cast<std::int64_t>(searchEnd), &spans);
    if (found < 0)
        return false;
    at = static_cast<std::size_t>(found);
    length = static_cast<std::size_t>(spans.end[0] - spans.start[0]);
    return true;
}

FileMatch CFileSearch::Search(const std::string& path, std::uint64_t from, std::uint64_t fromLine,
                              IYieldHook& yield) const {
    ReadOnlyFile file(path);
    yield.Reading(path);
    // The window holds the bytes not searched yet: the end of the last piece that a match
    // may still begin in (an unfinished line, or the last bytes for a string), then the next.
    std::vector<char> window(2 * kPieceBytes);
    std::size_t held = 0;
    std::uint64_t windowStart = from;
    std::uint64_t line = fromLine;
    for (;;) {
        const std::size_t got =
            file.Read(window.data() + held, kPieceBytes, windowStart + held, path);
        held += got;
        const bool atEnd = got == 0;
        // What can be searched now: whole lines for a pattern (or everything at the end, or a
        // line longer than a piece); for a string, every start with all its bytes in view.
        std::size_t searchEnd = held;
        if (!atEnd) {
            if (pattern_) {
                const char* lastBreak = static_cast<const char*>(::memrchr(window.data(), '\n', held));
                if (lastBreak)
                    searchEnd = static_cast<std::size_t>(lastBreak - window.data()) + 1;
                else if (held < kPieceBytes)
                    searchEnd = 0;
                // An unfinished line longer than a piece is cut, so the window never
                // holds more than two pieces.
                if (held - searchEnd > kPieceBytes)
                    searchEnd = held - kPieceBytes;
            } else {
                searchEnd = held >= bytes_.size() ? held - bytes_.size() + 1 : 0;
            }
        }
        std::size_t at = 0, length = 0;
        if (searchEnd > 0 && FindIn(window.data(), held, searchEnd, at, length)) {
            line += static_cast<std::uint64_t>(std::count(window.data(), window.data() + at, '\n'));
            return {true, windowStart + at, length, line};
        }
        if (atEnd)
            return {};
        line += static_cast<std::uint64_t>(std::count(window.data(), window.data() + searchEnd, '\n'));
        std::memmove(window.data(), window.data() + searchEnd, held - searchEnd);
        windowStart += searchEnd;
        held -= searchEnd;
        if (!yield.Yield())
            return {};
    }
}

} // namespace tn
