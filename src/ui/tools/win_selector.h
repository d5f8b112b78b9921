// CWinSelector: the window selector, a small sizeable window owned by the frame with a sorted
// list of the document windows' titles. Picking a title brings that window to the top, Enter
// or a double click hands the focus back to the frame, and Delete closes the picked window.
#pragma once

#include <QWidget>

class QListWidget;

namespace tn::ui {

class CTnChild;
class IFrameServices;

class CWinSelector final : public QWidget {
    Q_OBJECT
public:
    // The list's control id, also its object name.
    static constexpr int kListId = 1;
    // A list item holds at most this many characters of a title.
    static constexpr int kTitleLength = 127;

    // A window of the frame's, deleted when it is closed; it tells when it goes (Closed).
    CWinSelector(IFrameServices& frame, const QRect& rect);
    ~CWinSelector() override;

    // UM_WINDOWLIST: 1 created, 2 destroyed, 6 activated, 12 retitled.
    void WindowList(int code, CTnChild* window);
    // Turns the list's painting off and on around a batch of changes.
    void SetListRedraw(bool on);
    // The first item whose window is `window`, or -1.
    int FindItemByWindow(const CTnChild* window) const;
    // The window of an item, or nullptr.
    CTnChild* ItemWindow(int item) const;

    QListWidget* List() const { return list_; }

signals:
    // UM_WINDOWLIST code 2 with the selector itself: it is going.
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing destroys the selector; its owner then forgets it.
    void closeEvent(QCloseEvent* event) override;

private:
    void AddWindow(CTnChild* window);
    void SetCurrent(int item);
    void SelectionChanged();
    void FocusFrame();

    IFrameServices& frame_;
    QListWidget* list_ = nullptr;
    bool settingCurrent_ = false;
};

} // namespace tn::ui
