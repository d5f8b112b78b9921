// Global search: a regular expression searched line by line through a list of files, the
// matching lines (or counts) written into a log.
#pragma once

#include "core/platform/log_sink.h"
#include "core/platform/user_interface.h"
#include "core/platform/yield.h"
#include "core/search/compiled_regex.h"
#include "core/search/search_file.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tn {

// What the Global Search dialog asks for.
struct GrepRequest {
    std::string searchFor;
    std::string fileList;        // names and wildcards separated by blanks
    std::string searchDirectory; // empty: the names stand on their own
    bool matchCase = true;
    bool wholeWord = false;
    bool listLines = true;
    // "Include Subfolders": every file specification is looked for in the whole tree below its
    // folder (a specification naming a folder stands for all its files), each folder's files
    // before its subfolders, both in byte order; links to folders are not followed. Match lines
    // name the files relative to the search directory (the current directory when there is
    // none), which the log is asked to take as its own.
    bool includeSubfolders = false;
    // Names and wildcards one by one, never split at blanks (the command line's arguments); when
    // not empty they are searched instead of `fileList`, and a name of a folder is reported
    // rather than skipped (without subfolders).
    std::vector<std::string> fileNames;
};

// Where the results of one search go: the log window, made when the search starts.
class IGrepLogHost {
public:
    IGrepLogHost() = default;
    virtual ~IGrepLogHost() = default;
    IGrepLogHost(const IGrepLogHost&) = delete;
    IGrepLogHost& operator=(const IGrepLogHost&) = delete;

    // Creates the log window titled `title` (with the wait cursor shown until CloseLog) and
    // returns it, with its directory in `directory`: names under it are shown relative to it.
    // On entry `directory` is empty, or with subfolders the folder the search wants the log
    // to take as its own, so that the relative names of its lines can be opened.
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
    cancelled,    // "Operation cancelled!" was shown; the lines found so far stay in the log
    gaveUp,       // nothing matched, and the search gave up on a file (each was reported)
};

struct GrepResult {
    GrepOutcome outcome = GrepOutcome::notFound;
    int matchedFiles = 0;
    int errors = 0;      // files or directories that could not be read (each already reported)
    int gaveUpFiles = 0; // files on which the pattern ran out of backtracking space
};

struct GrepOptions {
    int threads = 0; // files read and searched at once; 0: as many as the machine has cores
    // The cancel box: called on the calling thread between files and at least every few
    // megabytes or milliseconds within one, and told the shown name of the file being read.
    // None: the search cannot be cancelled.
    IYieldHook* yield = nullptr;
};

// The Global Search command: compiles the pattern, checks the directory, searches and reports.
GrepResult RunGlobalSearch(const GrepRequest& request, IGrepLogHost& host, const UserInterface& ui,
                           const GrepOptions& options = {});

// Expands the request's file list after its directory (with or without subfolders) and searches
// each file, in the list's order, into a log made by `host` and titled "GREP %s" with the
// pattern text. A file or folder that cannot be read is reported and skipped; a cancel is
// reported and ends the search. Out of memory is passed on as std::bad_alloc.
GrepResult SearchFiles(const GrepRequest& request, const CompiledRegex& pattern, IGrepLogHost& host,
                       const UserInterface& ui, const GrepOptions& options = {});

// The result of searching one file, before it is written to the log.
struct FileSearchResult {
    std::string lines; // the match lines, each ended by LF (a line never holds one)
    std::int64_t matchingLines = 0;
    bool failed = false; // a file error ended the file
    int cause = 0;
    bool cancelled = false; // the yield hook cancelled within the file
    // The line on which the pattern ran out of backtracking space, which ended the file; 0
    // when it did not.
    std::int64_t gaveUpLine = 0;
};

class CPieceFilter;

inline constexpr std::size_t kFlushBytes = 1 << 20;

// What SearchFile is given besides the file.
struct FileSearchControl {
    // The scan for lines that may match, made for the pattern searched with; none: one is
    // made for the file.
    const CPieceFilter* filter = nullptr;
    // The file was listed as a regular file (see CSearchFile::Open).
    bool knownRegular = false;
    // Asked every CSearchFile::kYieldBytes read; a cancel (false or CYieldException) ends the
    // file with `cancelled` set and what was found kept.
    IYieldHook* yield = nullptr;
    // Takes the match lines (and empties them) whenever they pass flushBytes, so that a file
    // with a great many matches is never held whole. None: they all stay in the result.
    std::function<void(std::string& lines)> flush;
    std::size_t flushBytes = kFlushBytes;
};

// Searches one file line by line (see CSearchFile for long lines); an empty line is skipped,
// and with `listLines` a matching one gives the line "%s(%d): %s" with `shownName`, the line
// number and the line's bytes, NUL bytes included, cut after CSearchFile::kHeadBytes.
FileSearchResult SearchFile(const std::string& name, const std::string& shownName, bool listLines,
                            CompiledRegex& pattern, CSearchFile& file,
                            const FileSearchControl& control = {});

// Writes one file's result as the search does: its match lines, then the report of its file
// error or of the line where the search gave up, then without `listLines` the line "%s: %d"
// with `name` when it had matching lines and was not cancelled.
// Returns true when the file had a matching line.
bool DeliverFileResult(const FileSearchResult& result, const std::string& name, bool listLines,
                       ILogSink& log, const UserInterface& ui);

} // namespace tn
