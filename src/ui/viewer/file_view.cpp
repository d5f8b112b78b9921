// The file view window: its flags and title, commands, menus, fonts, scroll bars and close.
#include "ui/viewer/file_view.h"

#include "core/editor/window_flags.h"
#include "core/files/file_errors.h"
#include "core/files/file_utils.h"
#include "core/resources/command_ids.h"
#include "core/resources/menu_table.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "core/search/find_replace.h"
#include "core/editor/memory_text_buffer.h"
#include "core/viewer/file_search.h"
#include "ui/print/print_window.h"
#include "ui/tools/yield_dialog.h"
#include "ui/app/tn_app.h"
#include "ui/document/document_host.h"
#include "ui/shell/frame_services.h"
#include "ui/shell/menu_items.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <vector>

namespace tn::ui {

CFileView::CFileView(IFrameServices& frame, unsigned options)
    : CTnChild(frame, options), text_(new CFileViewText(frame.App().Services().clock)) {
    flags |= kWindowReadOnly;
    flags &= ~(kWindowMaintainIndent | kWindowBlockIndent);
    text_->SetFileErrorHandler([this](const CFileException& error) { ReportFileError(error); });
    // Posted to the frame, as the status bar's position follows the caret.
    connect(
        text_, &CFileViewText::positionShown, this,
        [this](qint64 line, qint64 column) {
            Host().ShowPosition(line, static_cast<unsigned>(column));
        },
        Qt::QueuedConnection);
}

void CFileView::Create(const std::optional<std::string>& name, const QIcon& icon) {
    if (name) {
        flags = (flags | kWindowFileDocument) & ~kWindowUntitled;
        SetDocumentName(*name);
        GetDirectoryOf(*name, directory);
    } else {
        flags = (flags | kWindowUntitled) & ~kWindowFileDocument;
    }
    setWindowIcon(icon);
    UpdateScrollBars();
    ApplyFont(false);
    CreateWindow(text_);
}

void CFileView::FollowRename(const std::string& fullName) {
    SetDocumentName(fullName);
    GetDirectoryOf(fullName, directory);
}

void CFileView::GotoPosition(std::int64_t record, int column) {
    Model().GotoPosition({record, column});
}

void CFileView::JumpTo(long long lineOrAddress, long column, bool) {
    GotoPosition(std::max(lineOrAddress, 1LL) - 1,
                 static_cast<int>(std::clamp(column, 1L, 1L << 20) - 1));
}

bool CFileView::OnCommand(unsigned id) {
    switch (id) {
    case kCmdPrint:
        PrintRecords();
        return true;
    case kCmdCopy:
        // Enabled, but there is no selection to copy.
        return true;
    default:
        return CTnChild::OnCommand(id);
    }
}

// Print: the lines of every record (the Print dialog's Selection: the records shown), through
// the print engine. A file of more records than a printout holds in memory prints the records
// shown, and the status bar says so.
void CFileView::PrintRecords() {
    CRecordFile* file = Model().RecordFile();
    IRecordLayout* layout = Model().Layout();
    if (!file || !layout)
        return;
    const std::int64_t count = Model().RecordCount();
    const std::int64_t top = std::min(Model().TopRecord(), count);
    const std::int64_t shownEnd = std::min<std::int64_t>(count, top + Model().VisibleLines());
    const bool whole = count <= kMostPrintedRecords;
    const std::int64_t first = whole ? 0 : top, end = whole ? count : shownEnd;
    std::string text;
    std::vector<char> line(layout->LineCapacity() + 1);
    std::vector<TextPos> starts;
    try {
        file->SeekRecord(first);
        for (std::int64_t record = first; record < end; ++record) {
            starts.push_back(text.size());
            text.append(line.data(), layout->ReadLine(*file, line.data()));
            text += "\r\n";
        }
    } catch (const CFileException& error) {
        tn::ReportFileError(Frame().App().Ui(), error);
        return;
    }
    if (!whole)
        Frame().App().Ui().status.ShowStatusMessage(LoadString(str::kPrintingRecordsShown), 5);
    CMemoryTextBuffer records(std::move(text));
    // The records shown are the selection the dialog offers.
    if (top < shownEnd && top >= first) {
        const auto from = static_cast<std::size_t>(top - first);
        const auto to = static_cast<std::size_t>(shownEnd - 1 - first);
        records.SetSel(starts[from], starts[to]);
    }
    PrintWindow(Frame().App(), this, {records, GetDocumentName(), true, false});
}

void CFileView::GotoFoundByte(std::uint64_t, std::uint64_t line) {
    GotoPosition(static_cast<std::int64_t>(line), 0);
}

// Find in the file the view shows, forward from the byte after the caret (or from the top),
// in bounded memory with the cancel box. In a hexadecimal view a pattern made of pairs of
// hexadecimal digits ("1F 8B") is a byte string; anything else is a regular expression.
bool CFileView::FindPattern(FindState& state, bool interactive, long long, long long) {
    CRecordFile* file = Model().RecordFile();
    if (!file)
        return false;
    const UserInterface& ui = Frame().App().Ui();
    std::string bytes;
    const bool byteString = (flags & kWindowHexView) && ParseHexBytes(state.findText, bytes);
    if (!byteString && state.needsCompile) {
        const int error = CompileSearchPattern(state.findText, state.matchCase, state.wholeWord,
                                               state.pattern);
        if (error != kRegexOk) {
            ui.messages.ShowMessage(CompileErrorText(error), MB_ICONEXCLAMATION);
            return false;
        }
        state.needsCompile = false;
    }
    const CFileSearch search = byteString ? CFileSearch(bytes) : CFileSearch(state.pattern);
    const SearchStart from = FindStart();
    FileMatch match;
    bool declined = false; // the restart from the top was cancelled
    try {
        CYieldDialog box(Frame().Window(), true, Frame().App().Ui());
        box.Open(str::kSearchingFile);
        match = search.Search(file->GetFileName(), from.offset, from.line, box);
        if (!match.found && interactive && from.offset > 0) {
            declined = MessageBoxFormat(ui, MB_OKCANCEL | MB_ICONQUESTION, str::kRestartFromStart,
                                        state.findText.c_str()) != IDOK;
            if (!declined)
                match = search.Search(file->GetFileName(), 0, 0, box);
        }
    } catch (const CYieldException&) {
        ui.status.ShowStatusMessage(LoadString(str::kOperationCancelled), 5);
        return false;
    } catch (const CFileException& error) {
        tn::ReportFileError(ui, error);
        return false;
    }
    if (!match.found) {
        if (interactive && !declined)
            MessageBoxFormat(ui, MB_ICONEXCLAMATION, str::kCannotFind, state.findText.c_str());
        return false;
    }
    GotoFoundByte(match.offset, match.line);
    return true;
}

// The caret's byte and line in the file: the byte after it, so that Find Next moves on; the
// top when the caret is at the start.
CFileView::SearchStart CFileView::FindStart() const {
    const CRecordFile* file = Model().RecordFile();
    const RecordPosition caret = Model().Caret();
    if (!file->IsFixed() || (caret.record == 0 && caret.column == 0))
        return {};
    const auto size = static_cast<std::uint64_t>(file->GetRecordSize());
    const std::uint64_t offset = static_cast<std::uint64_t>(std::max<std::int64_t>(caret.record, 0)) *
                                     size + CaretByteInRecord() + 1;
    return {offset, 0};
}

bool CFileView::StatusBarShown() const {
    return !(Frame().App().settings.flags & kFlagStatusBarHidden);
}

void CFileView::InitMenuPopup(QMenu* menu, int index) {
    CTnChild::InitMenuPopup(menu, index);
    if (index == 2)
        EnableMenuItem(menu, kCmdGotoLine, true);
    else if (index == kDocumentHelpPopup)
        EnableMenuItem(menu, kCmdFileStats, StatusBarShown());
}

void CFileView::InitEditMenu(QMenu* menu, bool isPopup) {
    CTnChild::InitEditMenu(menu, isPopup);
    for (QAction* action : menu->actions())
        if (unsigned command = ItemCommand(action))
            action->setEnabled(command == kCmdCopy);
}

void CFileView::ApplyFont(bool takeGlobalFont) {
    if (takeGlobalFont)
        windowFont = Frame().App().screenFont;
    text_->ApplyFont(windowFont);
    ApplyTabs();
}

void CFileView::ApplyTabs() {
    text_->ApplyTabs(Frame().App().settings.tabSize);
}

void CFileView::UpdateScrollBars() {
    text_->SetHorizontalBarShown(flags & kWindowHScroll);
    text_->SetVerticalBarShown(flags & kWindowVScroll);
}

void CFileView::closeEvent(QCloseEvent* event) {
    CTnChild::closeEvent(event);
    // The file is let go at once, not when the object goes.
    if (IsDestroyed())
        text_->Close();
}

// A file error while painting: reported for the window's name, then the window closes.
void CFileView::ReportFileError(const CFileException& error) {
    QPointer<CFileView> self(this);
    tn::ReportFileError(Frame().App().Ui(), GetDocumentName(), error.cause);
    if (self && !IsDestroyed())
        close();
}

} // namespace tn::ui
