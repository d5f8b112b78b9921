// CBuildOutputParser: reads a build's output line by line, keeps track of the folder each
// message was written in (make's "Entering directory" and "Leaving directory", ninja's, the
// folder the tool was started in) and records every line that names a source position:
// GCC and Clang diagnostics, their "In file included from" chains, CMake's errors and
// warnings, and make's own "file:line: ***" errors.
#pragma once

#include "core/build/build_messages.h"
#include "core/build/path_resolver.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

// A position named by one line, before its name is resolved.
struct LinePosition {
    std::string_view name;
    int line = 0;
    int column = 0;
    MessageKind kind = MessageKind::note;
    std::string_view text;
    bool cmake = false; // CMake's message: its text is on the lines that follow
};

// The position a line names, if any (the line has no escapes left).
std::optional<LinePosition> ParseMessageLine(std::string_view line);

// The folder of a make or ninja "Entering directory" line, and whether it is make's leaving.
struct DirectoryChange {
    std::string_view folder;
    bool leaving = false;
    bool ninja = false;
};
std::optional<DirectoryChange> ParseDirectoryLine(std::string_view line);

class CBuildOutputParser {
public:
    explicit CBuildOutputParser(CBuildMessages& messages);

    // A new command starts in `folder` (a full path): the folders entered before are forgotten.
    void StartCommand(const std::string& folder);
    // One line of output (without its line break) at 0-based line `logLine` of the log.
    // Returns the line as the log shows it: without escape sequences.
    std::string AddLine(std::string_view raw, std::size_t logLine);
    // Only the bookkeeping of AddLine, for a line already free of escapes.
    void AddPlainLine(std::string_view line, std::size_t logLine);

private:
    void EnterFolder(std::string folder);
    void LeaveFolder(std::string_view folder);
    void UpdateSearchOrder();
    void TakeCMakeText(std::string_view line);

    CBuildMessages& messages_;
    CPathResolver resolver_;
    std::string runFolder_;
    std::vector<std::string> entered_; // make's stack of folders, innermost last
    std::vector<std::string> seen_;    // every folder entered since the command started
    std::vector<std::string> searchOrder_;
    // A CMake message whose text is still to come, by its index in the messages.
    std::optional<std::size_t> pendingCMakeText_;
    std::string cmakeText_;
    int cmakeBlankLines_ = 0;
};

} // namespace tn
