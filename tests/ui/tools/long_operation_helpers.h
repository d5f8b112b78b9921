// Helpers for the tests of commands that run under the cancel box: finding the box, and
// pressing its Cancel once the operation has written something, from inside the operation's
// own event pumping (no timing involved).
#pragma once

#include "ui/editor/tn_log.h"
#include "ui/frame/tn_frame.h"
#include "ui/tools/yield_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace tn::test {

// The cancel box that is showing, or none.
inline ui::CYieldDialog* OpenYieldBox() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<ui::CYieldDialog*>(widget); box && box->IsOpen())
            return box;
    return nullptr;
}

// The first log window of the frame, or none.
inline ui::CTnLog* FirstLog(ui::CTnFrame& frame) {
    for (ui::CTnChild* child : frame.Children())
        if (auto* log = dynamic_cast<ui::CTnLog*>(child))
            return log;
    return nullptr;
}

// Presses Cancel in the box (or Escape there) as soon as a log holds at least `bytes` bytes, as
// the user would between two yields of the operation. `pressed` is set when it did;
// `fileShown`, when given, gets the file the box showed then.
inline void PressCancelOnceLogged(ui::CTnFrame& frame, std::size_t bytes, bool& pressed,
                                  std::string* fileShown = nullptr, bool escape = false) {
    auto step = std::make_shared<std::function<void()>>();
    auto tries = std::make_shared<int>(0);
    *step = [&frame, bytes, &pressed, fileShown, escape, step, tries] {
        ui::CTnLog* log = FirstLog(frame);
        ui::CYieldDialog* box = OpenYieldBox();
        const bool ready = box && log && log->Edit().GetTextLength() >= bytes;
        if (ready) {
            if (fileShown)
                *fileShown = box->FileLabel()->toolTip().toStdString();
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->CancelButton()->click();
            pressed = true;
        }
        // Given up after this many turns of the event loop: the operation never yielded.
        if (ready || ++*tries >= 100000) {
            *step = nullptr; // the running copy still holds what it needs
            return;
        }
        QMetaObject::invokeMethod(qApp, *step, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(qApp, *step, Qt::QueuedConnection);
}

} // namespace tn::test
