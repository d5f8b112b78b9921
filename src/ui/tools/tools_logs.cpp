// The Tools commands that run long operations into a log window: Compare Files (6000) and
// Extract Strings (6001), each under the cancel box.
#include "ui/tools/tools_controller.h"

#include "core/compare/compare_command.h"
#include "core/files/file_list_text.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/search/compiled_regex.h"
#include "core/tools/extract_strings.h"
#include "ui/app/tn_app.h"
#include "ui/compare/compare_dialog.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/file_edit_windows.h"
#include "ui/editor/output_log.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/editor/tn_log.h"
#include "ui/shell/frame_services.h"
#include "ui/tools/extract_dialog.h"
#include "ui/tools/log_output.h"
#include "ui/tools/yield_dialog.h"

namespace tn::ui {

namespace {
constexpr int kExtractHelpTopic = 4;
}

void CToolsController::LogCommand(unsigned id) {
    if (id == kCmdCompare)
        CompareFilesCommand();
    else
        ExtractStringsCommand();
}

std::string CToolsController::BrowseForFile() {
    return ChooseExistingFile(&frame_.Window(), frame_.App(), FileEditFactoryOf(frame_));
}

void CToolsController::CompareFilesCommand() {
    CTnApp& app = frame_.App();
    if (!frame_.SaveAll(str::kSaveBeforeContinuing))
        return;
    CCompareDialog dialog(&frame_.Window(), app.Ui(), [this] { return BrowseForFile(); });
    if (app.Services().dialogs.Run(dialog) != QDialog::Accepted)
        return;
    const std::string first = dialog.FirstFile(), second = dialog.SecondFile();
    CYieldDialog box(frame_.Window(), true, frame_.App().Ui());
    CLogOutput lines(box);
    COutputLog output(frame_);
    auto openLog = [&]() -> ILogSink& {
        CTnLog* log = output.Open(false, [&](CTnLog& made) {
            made.SetTitleFormat(str::kCompareTitle, first.c_str(), second.c_str());
        });
        box.Open(str::kComparingFiles);
        lines.SetLog(log);
        return lines;
    };
    RunFileComparison(app.Ui(), first, second, openLog, lines);
    lines.Flush();
    box.Close();
    output.Close(true);
}

// The binary files chosen in a file dialog, their names separated by blanks (in double quotes
// when they hold one).
std::string CToolsController::BrowseForBinaries() {
    int filterIndex = 0;
    CTnFileDialog dialog(&frame_.Window(), true, "",
                         kDialogMultiSelect | kDialogFileMustExist | kDialogHideReadOnly,
                         LoadString(str::kBinaryFilesFilter), filterIndex);
    if (frame_.App().Services().dialogs.Run(dialog) != QDialog::Accepted)
        return {};
    return JoinFileList(dialog.FileNames());
}

void CToolsController::ExtractStringsCommand() {
    CTnApp& app = frame_.App();
    CompiledRegex pattern;
    ExtractFields fields{"", kDefaultExtractPattern};
    for (;;) {
        CExtractDialog dialog(
            &frame_.Window(), fields, [this] { return BrowseForBinaries(); },
            [this] { frame_.HelpContext(kExtractHelpTopic); });
        if (app.Services().dialogs.Run(dialog) != QDialog::Accepted)
            return;
        fields = dialog.Fields();
        const int error = CompileExtractPattern(fields.filterPattern, pattern);
        if (error == kRegexOk)
            break;
        app.Ui().messages.ShowMessage(CompileErrorText(error), MB_ICONEXCLAMATION);
    }
    COutputLog output(frame_);
    CTnLog* log = output.Open(true, [&](CTnLog& made) {
        made.SetTitleFormat(str::kExtractTitle, fields.filterPattern.c_str());
    });
    CYieldDialog box(frame_.Window(), true, frame_.App().Ui());
    CLogOutput lines(box);
    lines.SetLog(log);
    box.Open(str::kExtractingStrings, fields.filterPattern.c_str());
    ExtractStrings(fields.binaryFiles, log->directory, pattern, lines, lines, app.Ui());
    lines.Flush();
    box.Close();
    output.Close(true);
}

} // namespace tn::ui
