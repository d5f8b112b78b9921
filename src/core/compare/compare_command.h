// The Compare Files command without its dialog and window: checking the two names, opening
// the files and running the comparison with its failures reported.
#pragma once

#include "core/compare/file_compare.h"
#include "core/platform/log_sink.h"
#include "core/platform/user_interface.h"
#include "core/tools/yield_hook.h"

#include <functional>
#include <string>

namespace tn {

struct CompareNameCheck {
    bool ok = false;
    // When not ok: the field that gets the focus back (0 first, 1 second), and the warning:
    // string `warningId` formatted with `warningName` (empty when the text takes no name).
    int field = 0;
    unsigned warningId = 0;
    std::string warningName;
    // When ok: the full paths that replace the typed names.
    std::string first;
    std::string second;
};

// The dialog's OK: each name must be an existing file ("Cannot open\n'%s'" with the name as
// typed), and the two full paths must differ ("It's pointless to compare a file with itself").
CompareNameCheck CheckCompareNames(const std::string& first, const std::string& second);

// Shows the check's warning in an exclamation box.
void ShowCompareNameWarning(const UserInterface& ui, const CompareNameCheck& check);

enum class CompareOutcome {
    completed,
    cancelled,
    failed, // a file could not be opened or read, or memory ran out; already reported
};

// Opens both files (a failure is reported as "Access denied to this file") and compares them
// into `log`. File errors during the run go to ReportFileError, a memory shortage to
// OutOfMemoryAlert, a cancel to the cancel report; what was written stays in the log.
CompareOutcome RunFileComparison(const UserInterface& ui, const std::string& first,
                                 const std::string& second, ILogSink& log, IYieldHook& yield,
                                 CompareLimits limits = {});
// The same with the log made by `openLog` once both files are open, so that a file that cannot
// be opened leaves no log behind. A memory shortage in `openLog` is reported as any other.
CompareOutcome RunFileComparison(const UserInterface& ui, const std::string& first,
                                 const std::string& second,
                                 const std::function<ILogSink&()>& openLog, IYieldHook& yield,
                                 CompareLimits limits = {});

} // namespace tn
