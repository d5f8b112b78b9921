// Global search: a regular expression searched line by line through a list of files, the
// matching lines (or counts) written into a log.
#pragma once

#include "core/platform/log_sink.h"
#include "core/platform/user_interface.h"
#include "core/search/compiled_regex.h"
#include "core/search/search_file.h"

#include <cstdint>
#include <string>

namespace tn {

// What the Global Search dialog asks for.
struct GrepRequest {
    std::string searchFor;
    std::string fileList;        // names and wildcards separated by blanks
    std::string searchDirectory; // empty: the names stand on their own
    bool matchCase = true;
    bool wholeWord = false;
    bool listLines = true;
};

// Where the results of one search go: the log window, made when the search starts.
class IGrepLogHost {
public:
    IGrepLogHost() = default;
    virtual ~IGrepLogHost() = default;
    IGrepLogHost(const IGrepLogHost&) = delete;
    IGrepLogHost& operator=(const IGrepLogHost&) = delete;

    // Creates the log window titled `title` (with the wait cursor shown until CloseLog) and
    // returns it. Names under `directory` (the log's own directory) are shown relative to it.
    virtual ILogSink& OpenLog(const std::string& title, std::string& directory) = 0;
    // The search has ended: with a match the log stays, marked clean; without, it is destroyed.
    virtual void CloseLog(bool matched) = 0;
};

enum class GrepOutcome {
    matched,
    notFound,     // "Cannot find '%s'" was shown
    badPattern,   // the compile message was shown; the focus belongs in "Search For"
    badDirectory, // "All or part of the path is invalid"; the focus belongs in "In Directory"
    outOfMemory,  // OutOfMemoryAlert was given
    gaveUp,       // nothing matched, and the search gave up on a file (each was reported)
};

struct GrepResult {
    GrepOutcome outcome = GrepOutcome::notFound;
    int matchedFiles = 0;
    int errors = 0; // files or directories that could not be read (each already reported)
    int gaveUpFiles = 0; // files on which the pattern ran out of backtracking space
};

struct GrepOptions {
    int threads = 0; // files read and searched at once; 0: as many as the machine has cores
};

// The Global Search command: compiles the pattern, checks the directory, searches and reports.
GrepResult RunGlobalSearch(const GrepRequest& request, IGrepLogHost& host, const UserInterface& ui,
                           const GrepOptions& options = {});

// Expands `fileList` after `directory` and searches each file, in the list's sorted order,
// into a log made by `host` and titled "GREP %s" with `patternText`. A file that cannot be
// opened or read is reported and skipped. Out of memory is passed on as std::bad_alloc.
GrepResult SearchFiles(const std::string& fileList, const std::string& directory, bool listLines,
                       const std::string& patternText, const CompiledRegex& pattern,
                       IGrepLogHost& host, const UserInterface& ui,
                       const GrepOptions& options = {});

// The result of searching one file, before it is written to the log.
struct FileSearchResult {
    std::string lines; // the match lines, each ended by LF (a piece never holds an LF)
    std::int64_t matchingLines = 0;
    bool failed = false; // a file error ended the file
    int cause = 0;
    // The line on which the pattern ran out of backtracking space, which ended the file; 0
    // when it did not.
    std::int64_t gaveUpLine = 0;
};

// Searches one file: each piece of at most 255 bytes counts as a line, an empty one is skipped,
// and with `listLines` a matching one gives the line "%s(%d): %s" with `shownName`, the line
// number and the piece.
FileSearchResult SearchFile(const std::string& name, const std::string& shownName, bool listLines,
                            CompiledRegex& pattern, CSearchFile& file);

// Writes one file's result as the search does: its match lines, then the report of its file
// error or of the line where the search gave up, then without `listLines` the line "%s: %d"
// with `name` when it had matching lines.
// Returns true when the file had a matching line.
bool DeliverFileResult(const FileSearchResult& result, const std::string& name, bool listLines,
                       ILogSink& log, const UserInterface& ui);

} // namespace tn
