// Name checks, opening and failure handling of the Compare Files command.
#include "core/compare/compare_command.h"

#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/platform/file_exception.h"
#include "core/resources/string_ids.h"
#include "core/tools/input_file.h"

#include <new>

namespace tn {

CompareNameCheck CheckCompareNames(const std::string& first, const std::string& second) {
    CompareNameCheck check;
    FileStatus status[2];
    const std::string* names[2] = {&first, &second};
    for (int field = 0; field < 2; ++field) {
        if (!GetFileStatus(*names[field], status[field])) {
            check.field = field;
            check.warningId = str::kCannotOpen;
            check.warningName = *names[field];
            return check;
        }
    }
    if (status[0].fullName == status[1].fullName) {
        check.field = 1;
        check.warningId = str::kCompareWithItself;
        return check;
    }
    check.ok = true;
    check.first = status[0].fullName;
    check.second = status[1].fullName;
    return check;
}

void ShowCompareNameWarning(const UserInterface& ui, const CompareNameCheck& check) {
    if (check.ok)
        return;
    MessageBoxFormat(ui, MB_ICONEXCLAMATION, check.warningId, check.warningName.c_str());
}

CompareOutcome RunFileComparison(const UserInterface& ui, const std::string& first,
                                 const std::string& second, ILogSink& log, IYieldHook& yield,
                                 CompareLimits limits) {
    return RunFileComparison(
        ui, first, second, [&log]() -> ILogSink& { return log; }, yield, limits);
}

CompareOutcome RunFileComparison(const UserInterface& ui, const std::string& first,
                                 const std::string& second,
                                 const std::function<ILogSink&()>& openLog, IYieldHook& yield,
                                 CompareLimits limits) {
    CInputFile files[2];
    const std::string* names[2] = {&first, &second};
    for (int s = 0; s < 2; ++s) {
        if (!files[s].Open(*names[s])) {
            files[0].Close();
            ReportFileError(ui, *names[s], CFileException::accessDenied);
            return CompareOutcome::failed;
        }
    }
    try {
        ILogSink& log = openLog();
        // Both files are read side by side; the cancel box names the pair.
        yield.Reading(first + "\n" + second);
        return CompareFiles(files[0], files[1], log, yield, ui, limits) ? CompareOutcome::completed
                                                                        : CompareOutcome::cancelled;
    } catch (const CFileException& error) {
        ReportFileError(ui, error);
    } catch (const std::bad_alloc&) {
        OutOfMemoryAlert(ui);
    }
    return CompareOutcome::failed;
}

} // namespace tn
