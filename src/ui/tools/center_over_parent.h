// CenterOverParent: places a dialog over its parent window, as the program's dialogs stand.
#pragma once

class QWidget;

namespace tn::ui {

// Moves `window` (keeping its size) to its place over `parent`, both taken in screen
// coordinates with their frames.
void CenterOverParent(QWidget& window, const QWidget& parent);

} // namespace tn::ui
