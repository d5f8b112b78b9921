// Output of the command-line tool: result lines to a stream, each ended with LF, and the user
// interface's messages as text on another stream.
#pragma once

#include "core/platform/log_sink.h"
#include "core/platform/user_interface.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace tn {

// Writes each line's bytes unchanged and an LF, through a buffer of its own.
class CLineWriter final : public ILogSink {
public:
    explicit CLineWriter(std::FILE* stream) : stream_(stream) { buffer_.reserve(kBufferSize); }
    ~CLineWriter() override { Flush(); }

    void AppendLine(std::string_view line) override;
    // Writes what is buffered; false once a write has failed.
    bool Flush();
    std::int64_t LinesWritten() const { return lines_; }

private:
    static constexpr std::size_t kBufferSize = 256 * 1024;

    std::FILE* stream_;
    std::string buffer_;
    std::int64_t lines_ = 0;
    bool failed_ = false;
};

// Message boxes and status messages as lines on a stream, beeps as nothing: the user interface
// of a program without windows. A question is answered No (or Cancel), which changes nothing.
class CConsoleUi final : public IMessageBox, public IBeeper, public IStatusMessages {
public:
    explicit CConsoleUi(std::FILE* stream) : stream_(stream) {}

    int ShowMessage(const std::string& text, unsigned style) override;
    void Beep(unsigned) override {}
    void ShowStatusMessage(const std::string& text, int seconds) override;

    // How many errors were reported: messages other than information, and status messages
    // (a program without windows shows only out of memory and cancels there).
    int ErrorsShown() const { return errors_; }

    UserInterface ui{*this, *this, *this};

private:
    std::FILE* stream_;
    int errors_ = 0;
};

} // namespace tn
