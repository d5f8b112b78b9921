// The file view's Find: a regular expression or a byte string searched through a file of any
// size a piece at a time, in bounded memory.
#pragma once

#include "core/platform/yield.h"
#include "core/search/compiled_regex.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tn {

// Where a search found its match: the byte offset and length, and the line it begins on (from
// 0, lines ending at LF).
struct FileMatch {
    bool found = false;
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    std::uint64_t line = 0;
};

// A byte string written in hexadecimal: pairs of digits, blanks allowed between pairs
// ("1F 8B 08", "1f8b08"). False when the text is not one, or empty.
bool ParseHexBytes(std::string_view text, std::string& bytes);

class CFileSearch {
public:
    // The longest stretch of a line searched as one (a longer line is cut); the memory a
    // search holds is two of them at most, and the cancel box is asked once a piece.
    static constexpr std::size_t kPieceBytes = std::size_t{4} << 20;
    // What one read takes: small enough that the bytes read are still in the processor's
    // cache when they are searched and their lines counted.
    static constexpr std::size_t kReadBytes = std::size_t{256} << 10;

    // A search for `bytes` as they stand (a string longer than a piece is never found).
    explicit CFileSearch(std::string bytes);
    // A search for the compiled pattern (its first-byte map built). A match lies within one
    // line; a line longer than a piece is searched a piece at a time, so a match across the
    // cut of such a line is not found.
    explicit CFileSearch(CompiledRegex& pattern);

    // Searches the file `path` from byte `from` (which starts line `fromLine`) to its end.
    // The hook is asked after every piece searched (its cancel box shows the file's name); a
    // cancel throws CYieldException or ends the search with nothing found. Raises
    // CFileException when the file cannot be read.
    FileMatch Search(const std::string& path, std::uint64_t from, std::uint64_t fromLine,
                     IYieldHook& yield) const;

private:
    // The first match in window[0, searchEnd) (whole lines from the window's start); its
    // offset in the window and length, or false.
    bool FindIn(const char* window, std::size_t size, std::size_t searchEnd, std::size_t& at,
                std::size_t& length) const;
    // Where the search may end in window[0, held) when `fresh` bytes were read last and more
    // may follow: whole lines for a pattern, every start with all its bytes in view for a string.
    std::size_t SearchableEnd(const char* window, std::size_t held, std::size_t fresh) const;

    std::string bytes_;
    CompiledRegex* pattern_ = nullptr;
};

} // namespace tn
