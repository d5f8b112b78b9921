// The main window shown until the frame takes its place.
#include "ui/app/placeholder_window.h"

#include "core/resources/string_table.h"

namespace tn::ui {

PlaceholderWindow::PlaceholderWindow() {
    setWindowTitle(QString::fromUtf8(LoadString(100)));
    resize(800, 600);
}

} // namespace tn::ui
