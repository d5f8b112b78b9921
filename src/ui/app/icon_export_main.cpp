// tarnel-icons DIRECTORY: writes the program's icon, as it draws it, into DIRECTORY as the
// freedesktop icon theme lays it out (hicolor/NxN/apps/tarnel.png), for the install.
#include "ui/frame/app_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarnel-icons DIRECTORY\n");
        return 2;
    }
    // Drawing needs no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QIcon icon = tn::ui::MakeAppIcon();
    int written = 0;
    for (const QSize& size : icon.availableSizes()) {
        if (size.width() != size.height())
            continue;
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size.width());
        if (!QDir().mkpath(folder) || !icon.pixmap(size).save(folder + "/tarnel.png", "PNG")) {
            std::fprintf(stderr, "tarnel-icons: cannot write %s\n", qPrintable(folder));
            return 1;
        }
        ++written;
    }
    return written > 0 ? 0 : 1;
}
