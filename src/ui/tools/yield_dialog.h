// CYieldDialog: the cancel box of a long operation on the user-interface thread. While it is
// open the main window is disabled; each Yield of the operation runs the waiting events, so
// windows repaint and the box's Cancel (or Escape) works, and reports the cancel.
//
//     CYieldDialog box(frame, true, ui);
//     box.Open(str::kComparingFiles);
//     RunTheOperation(box);   // calls box.Yield(), which throws CYieldException once cancelled
//     box.Close();            // or let the box go: its destructor closes it
#pragma once

#include "core/tools/yield_hook.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace tn::ui {

class CYieldDialog final : public QDialog, public CYieldBox {
    Q_OBJECT
public:
    // `mainWindow` is disabled while the box is open. A box made to throw on cancel makes
    // Yield throw CYieldException once cancelled; otherwise Yield returns false. `ui` gives the
    // out-of-memory alert when the box cannot be opened for lack of memory.
    CYieldDialog(QWidget& mainWindow, bool throwOnCancel, const UserInterface& ui);
    ~CYieldDialog() override;

    // Disables the main window and shows the box over it with string `stringId` formatted
    // with the arguments (cut to 256 characters). False when the box could not be shown (out of
    // memory: after the out-of-memory alert); the main window is then enabled, and Yield still
    // runs the events.
    bool Open(unsigned stringId, ...);
    // Enables the main window and takes the box away; nothing when it is not open.
    void Close();
    bool IsOpen() const { return open_; }

    // The file the operation reads, shown under the message.
    void Reading(const std::string& name) override;

    QLabel* MessageLabel() const { return message_; }
    QLabel* FileLabel() const { return file_; }
    QPushButton* CancelButton() const { return cancel_; }

protected:
    void PumpMessages() override;
    // Cancel, Escape, or closing the box: the user's cancel.
    void reject() override;
    // Takes a quit request as a cancel, so that the program does not end under the operation.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mainWindow_;
    const UserInterface& ui_;
    QLabel* message_;
    QLabel* file_;
    QPushButton* cancel_;
    bool open_ = false;
};

} // namespace tn::ui
