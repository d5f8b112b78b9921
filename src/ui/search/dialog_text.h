// The bytes of the program's texts in the search dialogs' fields, and back.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

class QLineEdit;

namespace tn::ui {

// Valid UTF-8 shows as such, other bytes one by one (Latin-1), as the edit windows show them.
QString TextOfBytes(std::string_view bytes);
std::string BytesOfText(const QString& text);

// Keeps the field's text within `limit` bytes as the user types, dropping what does not fit.
void LimitFieldBytes(QLineEdit* field, std::size_t limit);

} // namespace tn::ui
