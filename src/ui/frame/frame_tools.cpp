// The Tools commands that run long operations into a log window: Compare Files (6000) and
// Extract Strings (6001), each under the cancel box.
#include "ui/frame/tn_frame.h"

#include "core/compare/compare_command.h"
#include "core/files/file_list_text.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/search/compiled_regex.h"
#include "core/settings/global_flags.h"
#include "core/tools/extract_strings.h"
#include "ui/app/tn_app.h"
#include "ui/compare/compare_dialog.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/file_edit_windows.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/editor/tn_log.h"
#include "ui/tools/extract_dialog.h"
#include "ui/tools/log_output.h"
#include "ui/tools/yield_dialog.h"

#include <QPointer>

namespace tn::ui {

namespace {

constexpr int kExtractHelpTopic = 4;

// Batches of the frame begun by a command, all ended when it returns however it ends.
class CommandBatches {
public:
    explicit CommandBatches(CTnFrame& frame) : frame_(frame) {}
    ~CommandBatches() {
        while (depth_ > 0)
            End();
    }
    CommandBatches(const CommandBatches&) = delete;
    CommandBatches& operator=(const CommandBatches&) = delete;
    void Begin(bool hideDocuments) {
        frame_.BeginBatch(hideDocuments);
        ++depth_;
    }
    void End() {
        --depth_;
        frame_.EndBatch();
    }

private:
    CTnFrame& frame_;
    int depth_ = 0;
};

// The scroll bars of new windows, as the Global Settings choose them.
unsigned LogOptions(const CTnApp& app) {
    return DefaultOpenOptions(app.settings.flags, false, false);
}

} // namespace

void CTnFrame::RegisterToolCommands() {
    router_.Add(kCmdCompare, [this] { ToolCommand(kCmdCompare); });
    router_.Add(kCmdExtractStrings, [this] { ToolCommand(kCmdExtractStrings); });
}

void CTnFrame::ToolCommand(unsigned id) {
    // Logs are file edit windows; without them the command cannot show anything.
    if (!FileEditFactoryOf(*this)) {
        Alert(MB_ICONEXCLAMATION);
        return;
    }
    if (id == kCmdCompare)
        CompareFilesCommand();
    else
        ExtractStringsCommand();
}

std::string CTnFrame::BrowseForFile() {
    return ChooseExistingFile(this, app_, *FileEditFactoryOf(*this));
}

void CTnFrame::CompareFilesCommand() {
    if (!SaveAll(str::kSaveBeforeContinuing))
        return;
    CCompareDialog dialog(this, app_.Ui(), [this] { return BrowseForFile(); });
    if (app_.Services().dialogs.Run(dialog) != QDialog::Accepted)
        return;
    const std::string first = dialog.FirstFile(), second = dialog.SecondFile();
    CYieldDialog box(*this, true);
    CLogOutput output(box);
    QPointer<CTnLog> log;
    CommandBatches batches(*this);
    auto openLog = [&]() -> ILogSink& {
        batches.Begin(true);
        log = CTnLog::CreateForOutput(*this, LogOptions(app_), false);
        log->SetTitleFormat(str::kCompareTitle, first.c_str(), second.c_str());
        batches.End();
        // The log repaints while it fills.
        batches.Begin(false);
        box.Open(str::kComparingFiles);
        output.SetLog(log);
        return output;
    };
    RunFileComparison(app_.Ui(), first, second, openLog, output);
    output.Flush();
    box.Close();
    if (log)
        log->MarkClean();
}

// The binary files chosen in a file dialog, their names separated by blanks (in double quotes
// when they hold one).
std::string CTnFrame::BrowseForBinaries() {
    int filterIndex = 0;
    CTnFileDialog dialog(this, true, "",
                         kDialogMultiSelect | kDialogFileMustExist | kDialogHideReadOnly,
                         LoadString(str::kBinaryFilesFilter), filterIndex);
    if (app_.Services().dialogs.Run(dialog) != QDialog::Accepted)
        return {};
    return JoinFileList(dialog.FileNames());
}

void CTnFrame::ExtractStringsCommand() {
    CompiledRegex pattern;
    ExtractFields fields{"", kDefaultExtractPattern};
    for (;;) {
        CExtractDialog dialog(
            this, fields, [this] { return BrowseForBinaries(); },
            [this] { app_.Help().HelpContext(app_.helpPath, kExtractHelpTopic); });
        if (app_.Services().dialogs.Run(dialog) != QDialog::Accepted)
            return;
        fields = dialog.Fields();
        const int error = CompileExtractPattern(fields.filterPattern, pattern);
        if (error == kRegexOk)
            break;
        app_.Ui().messages.ShowMessage(CompileErrorText(error), MB_ICONEXCLAMATION);
    }
    CommandBatches batches(*this);
    batches.Begin(true);
    QPointer<CTnLog> log = CTnLog::CreateForOutput(*this, LogOptions(app_), true);
    log->SetTitleFormat(str::kExtractTitle, fields.filterPattern.c_str());
    batches.End();
    // The wait cursor, and the log repaints while it fills.
    batches.Begin(false);
    CYieldDialog box(*this, true);
    CLogOutput output(box);
    output.SetLog(log);
    box.Open(str::kExtractingStrings, fields.filterPattern.c_str());
    ExtractStrings(fields.binaryFiles, log->directory, pattern, output, output, app_.Ui());
    output.Flush();
    box.Close();
    if (log)
        log->MarkClean();
}

} // namespace tn::ui
