// The icons of the document windows, drawn in code: the file edit window's (icon 40) and the
// one that log windows and file views share (icon 41).
#pragma once

#include <QIcon>

namespace tn::ui {

// A written page with a pencil: a file edit window.
QIcon MakeEditIcon();
// A listing of lines with a pointer at one of them: a log window, and a file view.
QIcon MakeLogIcon();

} // namespace tn::ui
