// Extract Strings without its dialog and window: the byte runs of files that match a pattern,
// listed with their file offsets as "%s(0x%.4lx): %s" lines.
#pragma once

#include "core/platform/log_sink.h"
#include "core/platform/user_interface.h"
#include "core/search/compiled_regex.h"
#include "core/tools/byte_source.h"
#include "core/tools/yield_hook.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// The scan buffer: blocks of 32 KB after a carry of the last 1 KB of the previous filling, so
// that a match can always look 1 KB ahead unless the file ends.
inline constexpr std::size_t kExtractCarry = 1024;
inline constexpr std::size_t kExtractBlock = 32768;
inline constexpr std::size_t kExtractBufferSize = kExtractBlock + kExtractCarry;
// A match is listed in pieces of at most this many bytes, each on a line of its own.
inline constexpr std::size_t kExtractPieceLength = 128;
// Four or more bytes from space to tilde.
inline constexpr const char* kDefaultExtractPattern = "[ -~][ -~][ -~][ -~]+";

// Compiles a filter pattern as the command does: case kept, no whole-word wrapping, with the
// first-byte map built. Returns a CompileError; CompileErrorText gives its message.
int CompileExtractPattern(std::string_view pattern, CompiledRegex& compiled);

// One result line: the shown name, the piece's offset in at least four lower-case hexadecimal
// digits, and the piece's bytes unchanged.
void FormatExtractLine(std::string& line, std::string_view shownName, std::uint64_t offset,
                       std::string_view piece);

// Scans one file from its start, trying the pattern at every offset, and writes a line per
// piece of every match. False only when the scan buffer cannot be had (after
// OutOfMemoryAlert). When the pattern runs out of backtracking space at an offset, whether a
// string begins there is not known: that is reported, ends the file's scan and sets `gaveUp`
// when given. File errors and CYieldException pass on to the caller.
bool ExtractFromFile(const std::string& shownName, IByteSource& file, CompiledRegex& pattern,
                     ILogSink& log, IYieldHook& yield, const UserInterface& ui,
                     bool* gaveUp = nullptr);

struct ExtractSummary {
    int filesScanned = 0;
    // Files that could not be opened or read; each was reported.
    int failures = 0;
    // Files whose scan ended where the pattern ran out of backtracking space; each was reported.
    int gaveUp = 0;
    bool cancelled = false;
    bool outOfMemory = false;
};

// The scan over every file of `binaryFiles` (names and wildcards as CFileDir expands them, a
// name with a blank in double quotes),
// each shown relative to `directory`. A file that cannot be opened is reported and skipped; a
// read error, a cancel or a memory shortage is reported and ends the scan.
ExtractSummary ExtractStrings(const std::string& binaryFiles, const std::string& directory,
                              CompiledRegex& pattern, ILogSink& log, IYieldHook& yield,
                              const UserInterface& ui);

// The same for names and wildcards given one by one (a command line's arguments), never split
// at blanks; a name of a directory is reported rather than skipped.
ExtractSummary ExtractStrings(const std::vector<std::string>& names, const std::string& directory,
                              CompiledRegex& pattern, ILogSink& log, IYieldHook& yield,
                              const UserInterface& ui);

} // namespace tn
