// The Tools commands that run long operations into a log window: Compare Files (6000) and
// Extract Strings (6001), each under the cancel box.
#include "ui/frame/tn_frame.h"

#include "core/compare/compare_command.h"
#include "core/resources/command_ids.h"
#include "core/resources/string_ids.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/compare/compare_dialog.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/file_edit_windows.h"
#include "ui/editor/tn_file_dialog.h"
#include "ui/editor/tn_log.h"
#include "ui/tools/yield_dialog.h"

#include <QPointer>

namespace tn::ui {

namespace {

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

bool CTnFrame::ToolCommand(unsigned id) {
    if (id != kCmdCompare)
        return false;
    // Logs are file edit windows; without them the command cannot show anything.
    if (!FileEditFactoryOf(*this)) {
        Alert(MB_ICONEXCLAMATION);
        return true;
    }
    CompareFilesCommand();
    return true;
}

std::string CTnFrame::BrowseForFile() {
    std::string filter;
    app_.settings.GetCompilerValue(str::kOptFileFilter, filter);
    CTnFileDialog dialog(this, true, "", kDialogFileMustExist | kDialogHideReadOnly, filter,
                         FileEditFactoryOf(*this)->FilterIndex());
    if (app_.Services().dialogs.Run(dialog) != QDialog::Accepted || dialog.FileNames().empty())
        return {};
    return dialog.FileNames().front();
}

void CTnFrame::CompareFilesCommand() {
    if (!SaveAll(str::kSaveBeforeContinuing))
        return;
    CCompareDialog dialog(this, app_.Ui(), [this] { return BrowseForFile(); });
    if (app_.Services().dialogs.Run(dialog) != QDialog::Accepted)
        return;
    const std::string first = dialog.FirstFile(), second = dialog.SecondFile();
    CYieldDialog box(*this, true);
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
        return *log;
    };
    RunFileComparison(app_.Ui(), first, second, openLog, box);
    box.Close();
    if (log)
        log->MarkClean();
}

void CTnFrame::ExtractStringsCommand() {}

} // namespace tn::ui
