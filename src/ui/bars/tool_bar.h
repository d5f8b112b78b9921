// The tool bar: a strip of picture buttons across the top of the frame.
#pragma once

#include "ui/bars/bar_colours.h"
#include "ui/bars/tool_item.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace tn::ui {

class CToolBar;

// The bar's window: it paints the items and turns mouse presses into item presses.
class ToolBarWindow final : public QWidget {
    Q_OBJECT
public:
    ToolBarWindow(CToolBar& bar, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CToolBar& bar_;
};

class CToolBar final {
public:
    static constexpr int kMaxItems = 32;
    static constexpr int kPictureButtons = 8; // the style of a bar of picture buttons
    static constexpr int kBorder = 1;         // the system's border height
    static constexpr int kItemHeight = 21;

    CToolBar() = default;
    ~CToolBar() { Destroy(); }
    CToolBar(const CToolBar&) = delete;
    CToolBar& operator=(const CToolBar&) = delete;

    // Creates the window as a child of `owner` and prepares the pictures from the two strips;
    // false (and nothing made) when a strip cannot be had.
    bool Create(int style, QWidget* owner, unsigned colourStrip, unsigned monoStrip);
    void Destroy();
    bool Exists() const { return !window_.isNull(); }
    QWidget* Window() const { return window_.data(); }
    bool Visible() const { return visible_; }

    // Places the bar across the top of a parent of that client size; answers its height.
    int Resize(int width, int height);
    void Show(bool show);

    // Inserts at the place of `before` (at the end when none); false when the bar is full.
    bool Insert(std::unique_ptr<ToolItem> item, const ToolItem* before = nullptr);
    bool InsertBeforeCommand(std::unique_ptr<ToolItem> item, unsigned command);
    bool RemoveCommand(unsigned command);
    bool EnableCommand(unsigned command, bool enable);
    void Recolour();

    int Height() const { return height_; }
    int Top() const { return top_; }
    int ItemCount() const { return static_cast<int>(items_.size()); }
    ToolItem* Item(int index) const;
    ToolItem* FindCommand(unsigned command) const;
    const BarColours& Colours() const { return colours_; }
    const QImage& Pictures() const { return pictures_; }
    const QImage& GreyedPictures() const { return greyed_; }

    void RepaintRect(const QRect& rect);
    void Paint(QPainter& painter, const QRect& update) const;
    void MousePress(int x, int y);
    void MouseMove(int x, int y);
    void MouseRelease(int x, int y);

private:
    bool PreparePictures();
    void PlaceFrom(std::size_t index);

    QPointer<ToolBarWindow> window_;
    std::vector<std::unique_ptr<ToolItem>> items_;
    ToolItem* captured_ = nullptr;
    unsigned colourStrip_ = 0;
    unsigned monoStrip_ = 0;
    QImage pictures_;
    QImage greyed_;
    BarColours colours_;
    bool visible_ = false;
    int style_ = 0;
    int height_ = kItemHeight + 7 * kBorder;
    int top_ = 2 * kBorder;
};

} // namespace tn::ui
