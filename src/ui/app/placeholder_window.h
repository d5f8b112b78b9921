// The main window shown until the frame takes its place.
#pragma once

#include <QMainWindow>

namespace tn::ui {

class PlaceholderWindow final : public QMainWindow {
    Q_OBJECT
public:
    PlaceholderWindow();
};

} // namespace tn::ui
