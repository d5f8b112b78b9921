// The program's icon, drawn in code: a page with the letter T.
#pragma once

#include <QIcon>
#include <QImage>

namespace tn::ui {

// The icon of the frame and of the program, at every size the window system asks for.
QIcon MakeAppIcon();
// The same picture at `size` x `size` pixels on a transparent ground (for icon files).
QImage RenderAppIcon(int size);

} // namespace tn::ui
