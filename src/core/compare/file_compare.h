// The line comparison of two text files in one forward pass: whenever the newest line ends a
// run of at least three lines that also occur in that order among the other file's unsettled
// lines, everything before the run is written out as one difference block. Not a minimal
// difference: the output follows this procedure exactly.
#pragma once

#include "core/compare/compare_side.h"
#include "core/platform/log_sink.h"
#include "core/platform/user_interface.h"
#include "core/tools/byte_source.h"
#include "core/tools/yield_hook.h"

#include <cstdint>
#include <string>

namespace tn {

struct CompareLimits {
    // The most lines both windows may hold together; reaching it counts as running out of
    // memory for a line, which writes the oldest unsettled lines as a block.
    std::int64_t maxWindowLines = std::int64_t{1} << 20;
};

class CFileCompare {
public:
    CFileCompare(ILogSink& log, IYieldHook& yield, CompareLimits limits = {});

    // Compares the two inputs and writes the difference blocks. CYieldException, file errors
    // and std::bad_alloc pass on to the caller; what was written stays written.
    void Run(IByteSource& first, IByteSource& second);

private:
    void ReadCompareLine(int s);
    std::int64_t SettledAtEnd() const;
    void MakeRoom(int s);
    void ReportBlock(std::int64_t run, std::int64_t last0, std::int64_t last1);
    void WriteHeader(std::int64_t deleted, std::int64_t added);
    void ListLines(int s, std::int64_t upto);
    void DropLines(int s, std::int64_t upto) { sides_[s].DropUpTo(upto); }
    void Write(const std::string& line) { log_.AppendLine(line); }

    ILogSink& log_;
    IYieldHook& yield_;
    CompareLimits limits_;
    CCompareSide sides_[2];
    std::string line_;
};

// CFileCompare::Run with the cancel handled: a cancel gives the error beep and "Operation
// cancelled!" in the status bar. Returns false when cancelled. The caller's cancel box shows
// "COMPARING FILES" (string str::kComparingFiles).
bool CompareFiles(IByteSource& first, IByteSource& second, ILogSink& log, IYieldHook& yield,
                  const UserInterface& ui, CompareLimits limits = {});

} // namespace tn
