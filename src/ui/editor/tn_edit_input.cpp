// CTnEdit's keyboard and mouse handling.
#include "ui/editor/tn_edit.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace tn::ui {

namespace {

bool IsModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// The same press at another point, without Alt (which would start a rectangular selection).
QMouseEvent MovedPress(const QMouseEvent& event, QPointF position) {
    const QPointF global = event.globalPosition() + (position - event.position());
    return QMouseEvent(event.type(), position, global, event.button(), event.buttons(),
                       event.modifiers() & ~Qt::AltModifier);
}

} // namespace

void CTnEdit::keyPressEvent(QKeyEvent* event) {
    QsciScintilla::keyPressEvent(event);
    CheckOutOfSpace();
    if (!IsModifierKey(event->key()))
        PostCaretMoved();
}

void CTnEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        if (notify_)
            notify_->OnRightButton(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton && event->position().x() < kMarginWidth) {
        // The line-selection strip: Ctrl selects everything; otherwise the press lands at the
        // left edge of the text, so a drag selects from the start of that line.
        if (event->modifiers() & Qt::ControlModifier) {
            SetSel(0, kNoPos);
            PostCaretMoved();
            event->accept();
            return;
        }
        QMouseEvent moved = MovedPress(*event, QPointF(TextLeft(), event->position().y()));
        QsciScintilla::mousePressEvent(&moved);
        return;
    }
    QMouseEvent plain = MovedPress(*event, event->position());
    QsciScintilla::mousePressEvent(&plain);
}

void CTnEdit::mouseReleaseEvent(QMouseEvent* event) {
    QsciScintilla::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        PostCaretMoved();
}

void CTnEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    if (event->position().x() < kMarginWidth) {
        // The caret's line together with its line break.
        const std::size_t line = LineFromChar(static_cast<TextPos>(SendScintilla(SCI_GETCURRENTPOS)));
        const TextPos next = LineIndex(line + 1);
        SetSel(LineIndex(line), next == kNoPos ? GetTextLength() : next);
        PostCaretMoved();
        event->accept();
        return;
    }
    QsciScintilla::mouseDoubleClickEvent(event);
    PostCaretMoved();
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
