// The items of the tool bar: separators and picture buttons.
#pragma once

#include <QPainter>
#include <QRect>

#include <functional>

namespace tn::ui {

class CToolBar;
class ToolItem;

// Called on a press (code -1), a release outside the item (-2), or a release over it (the
// item's latched state); answers the new latched state.
using ToolCallback = std::function<int(ToolItem& item, int code, unsigned command)>;

// Codes of the callback.
inline constexpr int kToolPressed = -1;
inline constexpr int kToolReleasedOutside = -2;

class ToolItem {
public:
    ToolItem(int width, unsigned command, ToolCallback callback)
        : width_(width), command_(command), callback_(std::move(callback)) {}
    virtual ~ToolItem() = default;
    ToolItem(const ToolItem&) = delete;
    ToolItem& operator=(const ToolItem&) = delete;

    // Sets the owner and the rectangle and repaints the item.
    virtual void Place(CToolBar* bar, const QRect& rect);
    virtual void SetPressed(bool pressed);
    virtual void Paint(QPainter& painter, const QRect& update) const = 0;
    virtual void Recolour() {}
    virtual bool HitTest(int x, int y) const = 0;

    int Width() const { return width_; }
    const QRect& Outer() const { return outer_; }
    // The inner rectangle: left and top as the outer, right and bottom one more.
    QRect Inner() const { return outer_.adjusted(0, 0, 1, 1); }
    unsigned Command() const { return command_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Pressed() const { return pressed_; }
    int Latched() const { return latched_; }
    void SetLatched(int latched) { latched_ = latched; }
    int StateCount() const { return stateCount_; }
    const ToolCallback& Callback() const { return callback_; }
    CToolBar* Owner() const { return owner_; }

protected:
    void Repaint() const;
    int stateCount_ = 0;

private:
    CToolBar* owner_ = nullptr;
    int width_;
    QRect outer_;
    unsigned command_;
    ToolCallback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
    int latched_ = 0;
};

class ToolSeparator final : public ToolItem {
public:
    static constexpr int kWidth = 8;
    // The program's separators have command 0, except the one that ends the project buttons.
    explicit ToolSeparator(unsigned command = 0) : ToolItem(kWidth, command, nullptr) {}
    void Paint(QPainter&, const QRect&) const override {}
    bool HitTest(int, int) const override { return false; }
};

class ToolButton final : public ToolItem {
public:
    static constexpr int kWidth = 24;
    ToolButton(int picture, unsigned command, ToolCallback callback)
        : ToolItem(kWidth, command, std::move(callback)), picture_(picture) {
        stateCount_ = 2;
    }
    void Paint(QPainter& painter, const QRect& update) const override;
    bool HitTest(int x, int y) const override { return Enabled() && Outer().contains(x, y); }
    int Picture() const { return picture_; }

private:
    int picture_;
};

} // namespace tn::ui
