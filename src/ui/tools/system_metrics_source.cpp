// The metrics from the screen, the style, the pointing devices and the style hints.
#include "ui/tools/system_metrics_source.h"

#include "core/tools/system_metrics.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDevice>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleHints>

#include <cstdlib>

namespace tn::ui {

namespace {

int Style(QStyle::PixelMetric metric) {
    return QApplication::style()->pixelMetric(metric);
}

QRect Screen(bool available) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return available ? screen->availableGeometry() : screen->geometry();
}

// The X cursor theme's size where the session sets it.
int CursorSize() {
    const char* size = std::getenv("XCURSOR_SIZE");
    int value = size ? std::atoi(size) : 0;
    return value > 0 ? value : 0;
}

int MenuBarHeight() {
    QMenuBar bar;
    bar.addMenu("&File");
    return bar.sizeHint().height();
}

// The smallest size an MDI window can be dragged to: its title bar's needs.
QSize MinimumTrackSize() {
    QMdiArea area;
    QMdiSubWindow* window = area.addSubWindow(new QWidget);
    return window->minimumSizeHint();
}

bool MousePresent() {
    for (const QInputDevice* device : QInputDevice::devices())
        if (device->type() == QInputDevice::DeviceType::Mouse ||
            device->type() == QInputDevice::DeviceType::TouchPad)
            return true;
    return false;
}

int ScreenMetric(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return Screen(false).width();
    case SM_CYSCREEN:
        return Screen(false).height();
    case SM_CXFULLSCREEN:
        return Screen(true).width();
    case SM_CYFULLSCREEN:
        return Screen(true).height() - Style(QStyle::PM_TitleBarHeight);
    default:
        return 0;
    }
}

int StyleMetric(int index) {
    switch (index) {
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return Style(QStyle::PM_ScrollBarExtent);
    case SM_CYCAPTION:
        return Style(QStyle::PM_TitleBarHeight);
    case SM_CXBORDER:
    case SM_CYBORDER:
        return Style(QStyle::PM_DefaultFrameWidth);
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return Style(QStyle::PM_ScrollBarSliderMin);
    case SM_CXICON:
    case SM_CYICON:
        return Style(QStyle::PM_LargeIconSize);
    case SM_CXSIZE:
    case SM_CYSIZE:
        return Style(QStyle::PM_TitleBarButtonSize);
    case SM_CXFRAME:
    case SM_CYFRAME:
        return Style(QStyle::PM_MdiSubWindowFrameWidth);
    case SM_CYMENU:
        return MenuBarHeight();
    case SM_CXMINTRACK:
        return MinimumTrackSize().width();
    case SM_CYMINTRACK:
        return MinimumTrackSize().height();
    default:
        return 0;
    }
}

} // namespace

int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
    case SM_CYSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CYFULLSCREEN:
        return ScreenMetric(index);
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return CursorSize();
    case SM_MOUSEPRESENT:
        return MousePresent() ? 1 : 0;
    case SM_DEBUG:
        return QLibraryInfo::isDebugBuild() ? 1 : 0;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        // The rectangle is centred on the first click; the hint is its half width.
        return 2 * QGuiApplication::styleHints()->mouseDoubleClickDistance();
    case SM_MENUDROPALIGNMENT:
        return QGuiApplication::isRightToLeft() ? 1 : 0;
    case SM_DBCSENABLED:
        return MultiByteCharacterSet() ? 1 : 0;
    default:
        // The window manager draws dialog frames; sizes of minimised windows and of icon
        // spacing, button swapping, pen and Kanji windows have no counterpart: 0.
        return StyleMetric(index);
    }
}

} // namespace tn::ui
