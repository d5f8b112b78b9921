// The receiver of result lines of the long operations: a log window, or standard output.
#pragma once

#include <string_view>

namespace tn {

class ILogSink {
public:
    ILogSink() = default;
    virtual ~ILogSink() = default;
    ILogSink(const ILogSink&) = delete;
    ILogSink& operator=(const ILogSink&) = delete;

    // Appends one result line. `line` holds the line's bytes without a line break; the sink
    // ends it its own way (CR LF in a log window, LF on standard output).
    virtual void AppendLine(std::string_view line) = 0;
};

} // namespace tn
