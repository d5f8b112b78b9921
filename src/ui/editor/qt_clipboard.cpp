// The system clipboard over QClipboard.
#include "ui/editor/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tn::ui {

bool CQtClipboard::GetText(std::string& text) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return false;
    const QString chars = data->text();
    text = (utf8_() ? chars.toUtf8() : chars.toLatin1()).toStdString();
    return true;
}

bool CQtClipboard::SetText(const std::string& text) {
    const QByteArray bytes = QByteArray::fromStdString(text);
    QGuiApplication::clipboard()->setText(utf8_() ? QString::fromUtf8(bytes)
                                                  : QString::fromLatin1(bytes));
    return true;
}

} // namespace tn::ui
