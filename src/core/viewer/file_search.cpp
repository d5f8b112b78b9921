// The file view's Find through a file of any size.
#include "core/viewer/file_search.h"

#include "core/files/ascii_text.h"
#include "core/files/file_errors.h"
#include "core/platform/file_exception.h"
#include "core/search/search_file.h"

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

namespace {

// The first place in text[0, last) where `bytes` begins (all of it within text[0, size)), or
// nullptr. Candidates are found by their first byte, which is fast where that byte is rare;
// where it turns out common, the rest goes to the general search. The string's bytes from
// any start before `last` lie within the text.
const char* FindBytes(const char* text, std::size_t last, const std::string& bytes) {
    const char first = bytes[0];
    std::size_t pos = 0, misses = 0;
    while (pos < last) {
        const void* hit = std::memchr(text + pos, first, last - pos);
        if (!hit)
            return nullptr;
        pos = static_cast<std::size_t>(static_cast<const char*>(hit) - text);
        if (std::memcmp(text + pos, bytes.data(), bytes.size()) == 0)
            return text + pos;
        ++pos;
        if (++misses > 64 + pos / 64) {
            const void* found = ::memmem(text + pos, last - pos + bytes.size() - 1, bytes.data(),
                                         bytes.size());
            return static_cast<const char*>(found);
        }
    }
    return nullptr;
}

} // namespace

bool CFileSearch::FindIn(const char* window, std::size_t size, std::size_t searchEnd,
                         std::size_t& at, std::size_t& length) const {
    if (!pattern_) {
        if (bytes_.empty() || size < bytes_.size())
            return false;
        // A string that starts before searchEnd and ends inside the window.
        const std::size_t last = std::min(searchEnd, size - bytes_.size() + 1);
        const char* found = FindBytes(window, last, bytes_);
        if (!found)
            return false;
        at = static_cast<std::size_t>(found - window);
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

// The bytes before the last read hold no line feed: they are what is left of a line after
// the last search took everything up to its last line feed. So only the fresh bytes are looked
// through for the last one.
std::size_t CFileSearch::SearchableEnd(const char* window, std::size_t held,
                                       std::size_t fresh) const {
    if (!pattern_)
        return held >= bytes_.size() ? held - bytes_.size() + 1 : 0;
    const char* freshStart = window + (held - fresh);
    if (const void* lastBreak = ::memrchr(freshStart, '\n', fresh))
        return static_cast<std::size_t>(static_cast<const char*>(lastBreak) - window) + 1;
    // An unfinished line as long as a piece is searched as it stands (and so cut), so
    // that the window never holds more than two pieces.
    return held < kPieceBytes ? 0 : held;
}

FileMatch CFileSearch::Search(const std::string& path, std::uint64_t from, std::uint64_t fromLine,
                              IYieldHook& yield) const {
    ReadOnlyFile file(path);
    yield.Reading(path);
    // A string longer than a piece would not fit the window.
    if (!pattern_ && bytes_.size() > kPieceBytes)
        return {};
    // The window holds the bytes not searched yet: the end of what was read that a match may
    // still begin in (an unfinished line, or the last bytes for a string), then the next read.
    std::vector<char> window(kPieceBytes + kReadBytes);
    std::size_t held = 0;
    std::size_t sinceYield = 0;
    std::uint64_t windowStart = from;
    std::uint64_t line = fromLine;
    for (;;) {
        const std::size_t got =
            file.Read(window.data() + held, kReadBytes, windowStart + held, path);
        held += got;
        const bool atEnd = got == 0;
        const std::size_t searchEnd = atEnd ? held : SearchableEnd(window.data(), held, got);
        std::size_t at = 0, length = 0;
        if (searchEnd > 0 && FindIn(window.data(), held, searchEnd, at, length))
            return {true, windowStart + at, length,
                    line + static_cast<std::uint64_t>(CountLineFeeds(window.data(), at))};
        if (atEnd)
            return {};
        line += static_cast<std::uint64_t>(CountLineFeeds(window.data(), searchEnd));
        std::memmove(window.data(), window.data() + searchEnd, held - searchEnd);
        windowStart += searchEnd;
        held -= searchEnd;
        sinceYield += got;
        if (sinceYield >= kPieceBytes) {
            sinceYield = 0;
            if (!yield.Yield())
                return {};
        }
    }
}

} // namespace tn
