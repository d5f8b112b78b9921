// CTnEdit's keyboard and mouse handling: the editor's rules first, then the control's own.
#include "ui/editor/tn_edit.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace tn::ui {

namespace {

// The virtual-key codes the editor's key rules look at; other keys need no code of their own.
unsigned VirtualKeyOf(int key) {
    switch (key) {
    case Qt::Key_Shift:
        return kVkShift;
    case Qt::Key_Control:
        return kVkControl;
    case Qt::Key_Home:
        return kVkHome;
    case Qt::Key_End:
        return kVkEnd;
    case Qt::Key_Escape:
        return kVkEscape;
    default:
        return 0xFF;
    }
}

// The same press at another point, without Alt (which would start a rectangular selection).
QMouseEvent MovedPress(const QMouseEvent& event, QPointF position) {
    const QPointF global = event.globalPosition() + (position - event.position());
    return QMouseEvent(event.type(), position, global, event.button(), event.buttons(),
                       event.modifiers() & ~Qt::AltModifier);
}

// The component takes Ctrl, not Alt, as the key of a rectangular selection by mouse (window
// managers of this platform often keep Alt+drag for themselves); here Alt+drag selects a
// rectangle and Ctrl+click adds a caret, so Alt reaches the component as Ctrl.
QMouseEvent WithAltAsRectangleKey(const QMouseEvent& event) {
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::ControlModifier;
    if (modifiers & Qt::AltModifier)
        modifiers = (modifiers & ~Qt::AltModifier) | Qt::ControlModifier;
    return QMouseEvent(event.type(), event.position(), event.globalPosition(), event.button(),
                       event.buttons(), modifiers);
}

// The character a key gives, as the system's WM_CHAR would: none for keys that only move or
// delete, and none with Ctrl or Alt held.
QString TypedCharacter(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Tab:
        return QStringLiteral("\t");
    case Qt::Key_Backspace:
        return QStringLiteral("\b");
    case Qt::Key_Delete:
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    const QString text = event.text();
    return !text.isEmpty() && text[0].isPrint() ? text : QString();
}

} // namespace

std::string CTnEdit::TypedBytes(const QString& text) const {
    const QByteArray bytes = ShowsUtf8() ? text.toUtf8() : text.toLatin1();
    return bytes.toStdString();
}

void CTnEdit::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (extensions_.OnKeyDown(VirtualKeyOf(event->key()), shift, ctrl) == EditInput::handled) {
        event->accept();
        return;
    }
    TypeText(event);
    CheckOutOfSpace();
}

void CTnEdit::TypeText(QKeyEvent* event) {
    const QString typed = TypedCharacter(*event);
    if (typed.isEmpty()) {
        // A key that types nothing reaches the control without its text, which the control
        // would otherwise insert (some systems give a letter's text with Ctrl held).
        QKeyEvent bare(event->type(), event->key(), event->modifiers(), QString(),
                       event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QsciScintilla::keyPressEvent(&bare);
        event->setAccepted(bare.isAccepted());
        return;
    }
    event->accept();
    const std::string bytes = TypedBytes(typed);
    if (extensions_.OnChar(bytes, owner_.GetEditSettings()) == EditInput::handled)
        return;
    BreakTypingStep(bytes);
    // The plain control puts a TAB in place of the selection; the other characters, Enter
    // and Backspace are the control's own.
    if (typed == QStringLiteral("\t")) {
        if (!IsReadOnly())
            ReplaceSel("\t");
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

// The control joins consecutive typing into one undo step; a word or a line begins a new one.
void CTnEdit::BreakTypingStep(const std::string& typed) {
    TextPos start, end;
    GetSel(start, end);
    const char before =
        start > 0
            ? static_cast<char>(
                  SendScintilla(SCI_GETCHARAT, static_cast<unsigned long>(ShownPos(start - 1))))
            : '\0';
    if (tn::CTnEdit::StartsUndoStep(before, typed)) {
        SendScintilla(SCI_BEGINUNDOACTION);
        SendScintilla(SCI_ENDUNDOACTION);
    }
}

void CTnEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        owner_.OnRightButton(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && event->position().x() < MarginsWidth()) {
        // The line-selection strip: Ctrl selects everything; otherwise the press lands at the
        // left edge of the text, so a drag selects from the start of that line.
        if (event->modifiers() & Qt::ControlModifier) {
            SetSel(0, kNoPos);
            owner_.PostCaretMoved();
            event->accept();
            return;
        }
        QMouseEvent moved = MovedPress(*event, QPointF(TextLeft(), event->position().y()));
        QsciScintilla::mousePressEvent(&moved);
        return;
    }
    const Qt::KeyboardModifiers keys =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (event->button() == Qt::LeftButton && keys == Qt::ControlModifier) {
        AddCaretAt(event->position());
        event->accept();
        return;
    }
    QMouseEvent press = WithAltAsRectangleKey(*event);
    QsciScintilla::mousePressEvent(&press);
}

void CTnEdit::AddCaretAt(QPointF position) {
    const long at = SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(position.x()),
                                  static_cast<long>(position.y()));
    SendScintilla(SCI_ADDSELECTION, static_cast<unsigned long>(at), at);
    owner_.PostCaretMoved();
}

void CTnEdit::mouseMoveEvent(QMouseEvent* event) {
    QMouseEvent move = WithAltAsRectangleKey(*event);
    QsciScintilla::mouseMoveEvent(&move);
}

void CTnEdit::mouseReleaseEvent(QMouseEvent* event) {
    QMouseEvent release = WithAltAsRectangleKey(*event);
    QsciScintilla::mouseReleaseEvent(&release);
    if (event->button() == Qt::LeftButton)
        extensions_.OnLButtonUp();
}

void CTnEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (event->position().x() < MarginsWidth()) {
        // The caret's line together with its line break.
        const TextPos caret = RealPos(static_cast<TextPos>(SendScintilla(SCI_GETCURRENTPOS)));
        const std::size_t line = LineFromChar(caret);
        const TextPos next = LineIndex(line + 1);
        SetSel(LineIndex(line), next == kNoPos ? GetTextLength() : next);
        owner_.PostCaretMoved();
        return;
    }
    const bool spaceDelimits = owner_.GetEditSettings().globalFlags & kGlobalSpaceDelimitsWords;
    if (extensions_.OnLButtonDblClk(spaceDelimits) == EditInput::passToControl)
        QsciScintilla::mouseDoubleClickEvent(event);
}

void CTnEdit::contextMenuEvent(QContextMenuEvent* event) {
    // The right button press has already gone to the owner.
    event->accept();
}

void CTnEdit::dragEnterEvent(QDragEnterEvent* event) {
    // Files dropped on the text are for the frame, which opens them.
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QsciScintilla::dragEnterEvent(event);
}

} // namespace tn::ui
