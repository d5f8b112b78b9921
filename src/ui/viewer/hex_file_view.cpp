// The hexadecimal view window: opening the file, Goto Address and the statistics.
#include "ui/viewer/hex_file_view.h"

#include "core/editor/window_flags.h"
#include "core/files/file_errors.h"
#include "core/resources/command_ids.h"
#include "core/viewer/fixed_record_file.h"
#include "core/viewer/hex_dump.h"
#include "ui/app/tn_app.h"
#include "ui/document/window_icons.h"
#include "ui/shell/frame_services.h"
#include "ui/viewer/goto_address_dialog.h"
#include "ui/viewer/hex_record_layout.h"

#include <memory>

namespace tn::ui {

namespace {

constexpr int kStatisticsSeconds = 5;

} // namespace

CHexFileView::CHexFileView(IFrameServices& frame, unsigned options) : CFileView(frame, options) {
    flags |= kWindowHexView;
}

CHexFileView* CHexFileView::Open(IFrameServices& frame, const std::string& name, unsigned options) {
    // The file is opened before the window is made, so that a failure leaves none behind.
    auto file = std::make_unique<CFixedRecordFile>(kHexRecordSize);
    CFileException error(CFileException::none, name);
    if (!file->Open(name, RecordOpenMode::read, &error)) {
        tn::ReportFileError(frame.App().Ui(), name, error.cause);
        return nullptr;
    }
    auto* view = new CHexFileView(frame, options);
    view->fileLength_ = file->GetFileLength();
    auto layout = std::make_unique<CHexRecordLayout>(view->fileLength_);
    view->Text().Open(std::move(file), std::move(layout));
    view->Create(name, MakeLogIcon());
    view->ShowViewStatistics();
    return view;
}

const CHexRecordLayout* CHexFileView::Layout() const {
    return dynamic_cast<const CHexRecordLayout*>(Model().Layout());
}

void CHexFileView::JumpTo(long long lineOrAddress, long column, bool hexadecimal) {
    if (hexadecimal)
        GotoAddress(static_cast<std::uint64_t>(lineOrAddress));
    else
        CFileView::JumpTo(lineOrAddress, column, hexadecimal);
}

void CHexFileView::GotoAddress(std::uint64_t address) {
    const CHexRecordLayout* layout = Layout();
    if (!layout)
        return;
    RecordPosition target = layout->GotoTarget(address);
    CFileView::GotoPosition(target.record, target.column);
}

void CHexFileView::GotoFoundByte(std::uint64_t offset, std::uint64_t) {
    GotoAddress(offset);
}

// Columns 10 to 44 hold the bytes in hexadecimal (groups of four, a blank between groups),
// 47 to 62 the same bytes as characters.
std::uint64_t CHexFileView::CaretByteInRecord() const {
    const int column = Model().Caret().column;
    if (column >= 47)
        return static_cast<std::uint64_t>(std::min(column - 47, 15));
    if (column < 10)
        return 0;
    const int inHex = column - 10;
    return static_cast<std::uint64_t>(std::min((inHex / 9) * 4 + std::min((inHex % 9) / 2, 3), 15));
}

void CHexFileView::ShowViewStatistics() {
    if (!StatusBarShown())
        return;
    Frame().App().StatusMessages().ShowStatusMessage(
        FormatViewStatistics(GetDocumentName(), fileLength_), kStatisticsSeconds);
}

bool CHexFileView::OnCommand(unsigned id) {
    switch (id) {
    case kCmdGotoLine:
        GotoAddressCommand();
        return true;
    case kCmdFileStats:
        ShowViewStatistics();
        return true;
    default:
        return CFileView::OnCommand(id);
    }
}

void CHexFileView::GotoAddressCommand() {
    CTnApp& app = Frame().App();
    CGotoAddressDialog dialog(FormatGotoAddressText(Model().PreviousPosition().record),
                              app.Ui().beeper, this);
    dialog.setObjectName(QStringLiteral("gotoAddress"));
    if (app.Services().dialogs.Run(dialog) == QDialog::Accepted)
        GotoAddress(dialog.Address());
}

bool OpenHexFileView(IFrameServices& frame, const std::string& name, unsigned options) {
    return CHexFileView::Open(frame, name, options) != nullptr;
}

} // namespace tn::ui
