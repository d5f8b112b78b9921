// Texts of the tool windows: the cancel box and the Compare Files and Extract Strings dialogs.
#include "core/resources/string_ids.h"
#include "core/resources/string_parts.h"

namespace tn {
namespace {

const StringEntry kToolWindowStrings[] = {
    {str::kYieldCancel, "Cancel"},
    {str::kCompareDialogTitle, "Compare Files"},
    {str::kWorkingDirectoryLabel, "Working Directory:"},
    {str::kFirstFileLabel, "&First File:"},
    {str::kSecondFileLabel, "&Second File:"},
    {str::kCompareBrowse, "Browse..."},
    {str::kExtractDialogTitle, "Extract Strings"},
    {str::kBinaryFilesLabel, "Binary &Files:"},
    {str::kFilterPatternLabel, "Filter &Pattern:"},
    {str::kExtractBrowse, "&Browse..."},
    {str::kExtractHelp, "&Help"},
    {str::kBinaryFilesFilter, "Binaries|*.o;*.a;*.so;*.exe;*.obj;*.lib;*.dll|All Files (*.*)|*.*|"},
    {str::kDialogOk, "OK"},
};

} // namespace

std::span<const StringEntry> ToolWindowStrings() {
    return kToolWindowStrings;
}

} // namespace tn
