// The program's icon, drawn in code: a page with the letter T.
#pragma once

#include <QIcon>

namespace tn::ui {

QIcon MakeAppIcon();

} // namespace tn::ui
