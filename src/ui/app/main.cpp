// Tarnel's entry point.
#include "ui/app/placeholder_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tn::ui::PlaceholderWindow window;
    window.show();
    return app.exec();
}
