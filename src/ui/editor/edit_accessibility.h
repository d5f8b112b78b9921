// The edit control's accessible interface for large texts.
#pragma once

#include <cstddef>

class QWidget;

namespace tn::ui {

// The accessible interface of the edit component works out the caret's character offset by
// counting every character from the start of the text, at every caret move and change, even
// when no assistive technology listens: seconds per keystroke in a text of a gigabyte. A
// control holding more than this many bytes gets a plain interface without the text instead.
inline constexpr std::size_t kPlainAccessibilityBytes = std::size_t{4} << 20;
// The same for a log while output flows into it: its caret follows the output, and the count
// comes at each repaint (3 ms a megabyte), so that a log goes plain much sooner.
inline constexpr std::size_t kPlainOutputAccessibilityBytes = std::size_t{256} << 10;

// Gives `control` the plain interface when `large`, the edit component's own otherwise; an
// interface of the other kind made earlier is dropped, so that it stops listening.
void SetLargeTextAccessibility(QWidget& control, bool large);

} // namespace tn::ui
