// The positions that a build log's lines name, and the walk over its errors and warnings that
// Next Error and Previous Error take.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tn {

enum class MessageKind {
    error,
    warning,
    note, // notes and the "included from" lines: jumps, but not stops of Next Error
};

struct BuildMessage {
    std::size_t logLine = 0; // 0-based line of the log
    std::string file;        // full path
    int line = 0;            // 1-based
    int column = 0;          // 1-based; 0 when none was given
    MessageKind kind = MessageKind::error;
    std::string text; // what the tool said, for the status bar and the markers
};

class CBuildMessages {
public:
    // Messages arrive in the order of their log lines.
    void Add(BuildMessage message);
    void Clear();
    // Replaces the text of the latest message (CMake writes its text on the lines after).
    void SetLatestText(std::string text);

    const std::vector<BuildMessage>& All() const { return messages_; }
    // The message of a log line, if the line names a position.
    const BuildMessage* AtLogLine(std::size_t logLine) const;
    std::size_t ErrorCount() const { return stops_.size(); }

    // The next (or previous) error or warning after the last one visited, from the last back
    // to the first (and from the first to the last); none when there is none. Starting again
    // after Clear, Next gives the first and Previous the last.
    const BuildMessage* Next();
    const BuildMessage* Previous();
    // Makes the walk go on from the message of this log line (a jump the user chose himself).
    void VisitLogLine(std::size_t logLine);

private:
    std::vector<BuildMessage> messages_;
    std::vector<std::size_t> stops_; // indices into messages_ of the errors and warnings
    std::optional<std::size_t> current_; // index into stops_
};

} // namespace tn
