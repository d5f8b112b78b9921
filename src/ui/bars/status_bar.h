// The status bar: a one-line message, or a row of panes with a clock at the right end.
#pragma once

#include "ui/bars/status_bar_group.h"
#include "ui/bars/status_pane.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tn::ui {

class CStatusBar;

// The bar's window; it paints what its bar holds.
class StatusBarWindow final : public QWidget {
    Q_OBJECT
public:
    StatusBarWindow(CStatusBar& bar, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CStatusBar& bar_;
};

class CStatusBar final {
public:
    static constexpr int kMaxPanes = 11;

    explicit CStatusBar(StatusBarGroup& group) : group_(group) {}
    ~CStatusBar();
    CStatusBar(const CStatusBar&) = delete;
    CStatusBar& operator=(const CStatusBar&) = delete;

    // Creates the bar's window as a visible child of `parent`, of size 0 until laid out.
    bool Create(QWidget* parent);
    // Removes the clock and the message timer, deletes the panes and the window; false when
    // there was no window.
    bool Destroy();
    bool Exists() const { return !window_.isNull(); }
    QWidget* Window() const { return window_.data(); }

    // Places the bar across the bottom of a parent of that client size; the bar's height, 0
    // without a window.
    int Resize(int width, int height);

    // Append a pane sized to its widest text; its index, or -1 without a window or when the
    // bar is full.
    int AddPositionPane();
    int AddTwoStatePane(const std::string& offText, const std::string& onText);
    int AddListPane(const std::string& texts);
    // The space before the next pane becomes (n + 1) x 5 pixels.
    void AddGap(int n) { gap_ = n + 1; }
    bool AddCaps(const std::string& onText);
    bool AddNum(const std::string& onText);
    void RefreshLocks();

    void SetPosition(int pane, long long line, unsigned column);
    void SetIndex(int pane, int index);
    void SetOn(int pane, bool on);
    void Toggle(int pane);
    // The pane shows nothing until one of the setters above sets it again.
    void Blank(int pane);

    // Shows `text` over the whole bar, panes and clock; with seconds > 0 it is cleared
    // after that time. No text brings the panes back.
    void SetMessage(std::optional<std::string> text, int seconds);
    // The text of string `stringId` (at most 127 characters; "No resource string %u" when it
    // has none) as the message; id 0 clears the message.
    void ShowHelp(unsigned stringId, int seconds);
    void ClearMessage() { SetMessage(std::nullopt, 0); }

    bool AddClock();
    void RemoveClock();
    // Reads the clock's format again from the regional settings and, when it changed, shows
    // the clock in the new one (at its new width).
    void RefreshClockFormat();
    bool HasClock() const { return clock_ != nullptr; }
    void Recolour() { group_.Recolour(); }

    // What is shown, for the frame and for tests.
    bool ShowingMessage() const { return showingMessage_; }
    const std::string& Message() const { return message_; }
    int PaneCount() const { return static_cast<int>(panes_.size()); }
    std::string PaneText(int pane) const;
    QRect PaneRect(int pane) const;
    std::string ClockText() const { return clock_ ? clock_->Text() : std::string(); }
    QRect ClockRect() const { return clock_ ? clock_->Outer().ToQRect() : QRect(); }
    bool MessageTimerActive() const { return messageTimer_ && messageTimer_->IsActive(); }

    void Paint(QPainter& painter) const;
    void Repaint();
    void RepaintClock();

private:
    int AddPane(std::unique_ptr<StatusPane> pane, const std::vector<std::string>& texts);
    void MakeClockPane(ClockFormat format);
    StatusPane* Pane(int index) const;
    void RepaintPane(const StatusPane& pane);
    int TextWidth(const std::string& text) const;

    StatusBarGroup& group_;
    QPointer<StatusBarWindow> window_;
    bool showingMessage_ = false;
    std::string message_;
    int gap_ = 1;
    std::unique_ptr<ClockPane> clock_;
    int capsPane_ = -1;
    int numPane_ = -1;
    std::unique_ptr<ITimer> messageTimer_;
    std::vector<std::unique_ptr<StatusPane>> panes_;
};

} // namespace tn::ui
