// Conversions between the program's byte texts and the dialogs' fields.
#include "ui/search/dialog_text.h"

#include "core/files/utf8_text.h"

#include <QLineEdit>

namespace tn::ui {

QString TextOfBytes(std::string_view bytes) {
    const auto size = static_cast<qsizetype>(bytes.size());
    return IsValidUtf8(bytes) ? QString::fromUtf8(bytes.data(), size)
                              : QString::fromLatin1(bytes.data(), size);
}

std::string BytesOfText(const QString& text) {
    return text.toUtf8().toStdString();
}

void LimitFieldBytes(QLineEdit* field, std::size_t limit) {
    field->setMaxLength(static_cast<int>(limit));
    QObject::connect(field, &QLineEdit::textChanged, field, [field, limit](const QString& text) {
        if (static_cast<std::size_t>(text.toUtf8().size()) <= limit)
            return;
        QString cut = text;
        while (!cut.isEmpty() && static_cast<std::size_t>(cut.toUtf8().size()) > limit)
            cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
        field->setText(cut);
    });
}

} // namespace tn::ui
