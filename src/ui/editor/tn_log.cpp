// CTnLog: output, the refused editing commands, the menus and the jump.
#include "ui/editor/tn_log.h"

#include "core/editor/edit_window_limits.h"
#include "core/editor/jump_line.h"
#include "core/editor/window_flags.h"
#include "core/files/path_names.h"
#include "core/resources/command_ids.h"
#include "core/resources/format.h"
#include "ui/app/tn_app.h"
#include "ui/document/window_icons.h"
#include "ui/editor/file_edit_factory.h"
#include "ui/editor/file_edit_windows.h"
#include "ui/shell/frame_services.h"
#include "ui/shell/menu_items.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QTimer>

#include <cstdarg>

namespace tn::ui {

namespace {

constexpr std::size_t kAppendTextSize = 512;
constexpr int kLogHelpTopic = 5;
constexpr int kRepaintMilliseconds = 100;

// The flags of every log: read-only and untitled, the scroll bars as asked.
unsigned LogOptions(unsigned options) {
    return (options & (kWindowHScroll | kWindowVScroll)) | kWindowReadOnly;
}

void ClickAt(QWidget& viewport, QPoint localPos, QPoint globalPos) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, localPos, globalPos, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&viewport, &event);
    }
}

} // namespace

CTnLog::CTnLog(IFrameServices& frame, CFileEditFactory& factory, unsigned options, bool jumpEnabled)
    : CTnFileEdit(frame, factory, LogOptions(options)), jumpEnabled_(jumpEnabled),
      outputLimit_(kEditWindowLimit) {
    setWindowIcon(MakeLogIcon());
}

CTnLog* CTnLog::CreateForOutput(IFrameServices& frame, unsigned options, bool jumpEnabled) {
    auto* log = new CTnLog(frame, FileEditFactoryOf(frame), options, jumpEnabled);
    log->Edit().UseOutputDocument();
    log->CreateEditWindow();
    return log;
}

CTnLog* CTnLog::CreateOnFile(IFrameServices& frame, const std::string& name, unsigned options) {
    auto* log = new CTnLog(frame, FileEditFactoryOf(frame), options, true);
    if (!log->LoadFile(name))
        return nullptr;
    log->CreateEditWindow();
    return log;
}

int CTnLog::AppendText(const char* format, ...) {
    if (OutOfMemory())
        return -1;
    std::va_list args;
    va_start(args, format);
    const std::string text = FormatBoundedV(kAppendTextSize, format, args);
    va_end(args);
    if (text.empty())
        return 0;
    AppendBytes(text);
    return static_cast<int>(text.size());
}

void CTnLog::AppendLine(std::string_view line) {
    if (OutOfMemory())
        return;
    std::string text(line);
    text += "\r\n";
    AppendBytes(text);
}

void CTnLog::AppendBlock(std::string_view text) {
    if (!OutOfMemory() && !text.empty())
        AppendBytes(text);
}

void CTnLog::ClearText() {
    CTnEdit& edit = Edit();
    edit.Extensions().SetSelection(0, kNoPos);
    edit.ReplaceSel("");
    edit.EmptyUndoBuffer();
    edit.ClearModify();
}

void CTnLog::ShowLine(std::size_t line) {
    CTnEdit& edit = Edit();
    if (line >= edit.GetLineCount())
        return;
    const TextPos start = edit.LineIndex(line);
    edit.Extensions().SetSelection(start, start + edit.LineLength(start));
}

void CTnLog::AppendBytes(std::string_view text) {
    // The edit component counts positions in 32 bits: a log may not grow past what an edit
    // window holds.
    if (Edit().GetTextLength() + text.size() > outputLimit_) {
        OnOutOfSpace();
        return;
    }
    HoldPainting();
    // The caret goes after the new text as at once; the view follows it when the log is
    // painted again.
    Edit().AppendAtEnd(text);
    scrollHeld_ = true;
    PostCaretMoved();
}

// A producer yields after about every line; painting the log each time would cost more than
// the work itself. While output flows the log is repainted once per interval instead.
void CTnLog::HoldPainting() {
    if (paintingHeld_)
        return;
    paintingHeld_ = true;
    // The whole control, scroll bars included: any paint of the window costs a flush of it.
    Edit().setUpdatesEnabled(false);
    QTimer::singleShot(kRepaintMilliseconds, this, [this] { ShowOutput(); });
}

void CTnLog::ShowOutput() {
    if (!paintingHeld_)
        return;
    paintingHeld_ = false;
    if (scrollHeld_) {
        scrollHeld_ = false;
        Edit().ScrollCaret();
    }
    Edit().setUpdatesEnabled(true);
    if (caretMovedWhileHeld_) {
        caretMovedWhileHeld_ = false;
        CTnFileEdit::PostCaretMoved();
    }
}

// The status bar shows the caret's position; while output flows it follows with the painting.
void CTnLog::PostCaretMoved() {
    if (paintingHeld_)
        caretMovedWhileHeld_ = true;
    else
        CTnFileEdit::PostCaretMoved();
}

// --- commands and menus

bool CTnLog::OnCommand(unsigned id) {
    switch (id) {
    case kCmdGotoLine:
        if (jumpEnabled_)
            Jump();
        else
            Alert(MB_ICONEXCLAMATION);
        return true;
    // The text is the producer's, and a log never indents or becomes writable.
    case kCmdUndo:
    case kCmdCut:
    case kCmdPaste:
    case kCmdShiftLeft:
    case kCmdShiftRight:
    case kCmdAlign:
    case kCmdIndent:
    case kCmdReadOnly:
        Alert(MB_ICONEXCLAMATION);
        return true;
    case kCmdContextHelp:
        App().Help().HelpContext(App().helpPath, kLogHelpTopic);
        return true;
    default:
        return CTnFileEdit::OnCommand(id);
    }
}

void CTnLog::InitMenuPopup(QMenu* menu, int index) {
    CTnChild::InitMenuPopup(menu, index);
    if (index == 2)
        EnableMenuItem(menu, kCmdGotoLine, jumpEnabled_);
}

void CTnLog::InitEditMenu(QMenu* menu, bool isPopup) {
    CTnChild::InitEditMenu(menu, isPopup);
}

void CTnLog::OnRightButton(QPoint globalPos) {
    if (!jumpEnabled_)
        return;
    Frame().ActivateChild(*this);
    QWidget& viewport = *Edit().viewport();
    ClickAt(viewport, viewport.mapFromGlobal(globalPos), globalPos);
    Jump();
}

// --- the jump

void CTnLog::Jump() {
    if (!jumpEnabled_)
        return;
    CTnEdit& edit = Edit();
    const TextPos start = edit.LineIndex(kNoPos);
    const std::size_t length = edit.LineLength(start);
    if (jumpSource_) {
        if (std::optional<JumpRequest> known = jumpSource_(edit.LineFromChar(start))) {
            edit.Extensions().SetSelection(start, start + length);
            IFrameServices* frame = &Frame();
            QMetaObject::invokeMethod(
                &frame->Window(), [frame, request = *known] { frame->OpenAtLine(request); },
                Qt::QueuedConnection);
            return;
        }
    }
    JumpRequest request;
    // Where the text alone is ambiguous, the names that exist in the log's directory decide.
    const std::size_t recognised =
        ParseJumpLine(edit.GetText().substr(start, length), request, FilesIn(directory));
    if (recognised == 0) {
        Alert(MB_ICONEXCLAMATION);
        return;
    }
    edit.Extensions().SetSelection(start, start + recognised);
    // Relative names belong to the log's directory, the current one when it was made.
    request.fileName = JoinPath(directory, request.fileName);
    IFrameServices* frame = &Frame();
    QMetaObject::invokeMethod(
        &frame->Window(), [frame, request] { frame->OpenAtLine(request); }, Qt::QueuedConnection);
}

} // namespace tn::ui
