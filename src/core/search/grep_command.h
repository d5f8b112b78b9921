// The global search as a command: `tarnel-tool grep [-i] [-w] [-c] [-r] PATTERN [DIRECTORY]
// FILESPEC...`, its arguments and its exit status.
#pragma once

#include "core/platform/log_sink.h"
#include "core/platform/user_interface.h"
#include "core/search/global_search.h"

#include <string>
#include <vector>

namespace tn {

struct GrepCommandLine {
    GrepRequest request;
    int threads = 0; // -jN: files searched at once; 0: one per core
    bool help = false;
    std::string error; // a usage error when not empty
};

// -i is Match Case off, -w Match Whole Word Only, -c List Matching Lines off, -r Include
// Subfolders, -jN the number of files searched at once; letters may be combined ("-iw", "-ij1")
// and "--" ends the options. With two or more
// names after PATTERN the first is DIRECTORY unless it holds a wildcard or names an existing
// file that is no directory; each other argument is one file name, never split at blanks.
GrepCommandLine ParseGrepCommandLine(const std::vector<std::string>& args);

// The text of `tarnel-tool grep --help`.
const char* GrepUsage();

// Searches with the current directory as the log's directory: result lines to `out`, messages
// to `ui`. Returns 0 when something matched, 1 when nothing did, 2 after an error.
int RunGrepCommand(const GrepRequest& request, ILogSink& out, const UserInterface& ui,
                   const GrepOptions& options = {});

} // namespace tn
