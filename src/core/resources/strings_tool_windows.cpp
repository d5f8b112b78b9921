// Texts of the tool windows: the cancel box, the Compare Files and Extract Strings dialogs and
// the Run dialog.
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
    {str::kRunMinimizedHint, "The program's first window is minimised once it appears, when the "
                             "window manager allows it."},
    {str::kRunMinimizedUnavailable, "This window system does not let one program minimise "
                                    "another's window: the program starts normally."},
};

} // namespace

std::span<const StringEntry> ToolWindowStrings() {
    return kToolWindowStrings;
}

} // namespace tn
