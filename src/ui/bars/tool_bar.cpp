// The tool bar: items, placement, painting and the mouse.
#include "ui/bars/tool_bar.h"

#include "ui/bars/tool_pictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>

namespace tn::ui {

ToolBarWindow::ToolBarWindow(CToolBar& bar, QWidget* parent) : QWidget(parent), bar_(bar) {
    setObjectName("CToolBar");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ToolBarWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    bar_.Paint(painter, event->rect());
}

void ToolBarWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        bar_.MousePress(event->position().toPoint().x(), event->position().toPoint().y());
}

void ToolBarWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        bar_.MouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void ToolBarWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        bar_.MouseRelease(event->position().toPoint().x(), event->position().toPoint().y());
}

bool CToolBar::Create(int style, QWidget* owner, unsigned colourStrip, unsigned monoStrip) {
    if (Exists())
        return true;
    style_ = style;
    colourStrip_ = colourStrip;
    monoStrip_ = monoStrip;
    colours_ = ReadBarColours(QApplication::palette());
    height_ = kItemHeight + 7 * kBorder;
    top_ = 2 * kBorder;
    if (!PreparePictures())
        return false;
    window_ = new ToolBarWindow(*this, owner);
    window_->setGeometry(0, 0, owner ? owner->width() : 0, height_);
    visible_ = false;
    return true;
}

bool CToolBar::PreparePictures() {
    QImage colour = LoadStrip(colourStrip_);
    QImage mono = LoadStrip(monoStrip_);
    if (colour.isNull() || mono.isNull())
        return false;
    pictures_ = colours_.threeD ? PrepareColourPictures(colour, colours_.face)
                                : mono.convertToFormat(QImage::Format_RGB32);
    greyed_ = PrepareGreyedPictures(mono, colours_.face, colours_.shadow, colours_.highlight);
    return true;
}

void CToolBar::Destroy() {
    captured_ = nullptr;
    items_.clear();
    if (window_)
        delete window_.data();
    pictures_ = QImage();
    greyed_ = QImage();
    visible_ = false;
}

int CToolBar::Resize(int width, int) {
    if (Exists())
        window_->setGeometry(0, 0, width, height_);
    return height_;
}

void CToolBar::Show(bool show) {
    if (!Exists())
        return;
    visible_ = show;
    window_->setVisible(show);
    if (show)
        window_->repaint();
}

ToolItem* CToolBar::Item(int index) const {
    if (index < 0 || index >= ItemCount())
        return nullptr;
    return items_[static_cast<std::size_t>(index)].get();
}

ToolItem* CToolBar::FindCommand(unsigned command) const {
    for (const auto& item : items_)
        if (item->Command() == command)
            return item.get();
    return nullptr;
}

void CToolBar::PlaceFrom(std::size_t index) {
    int left = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (i >= index && items_[i]->Outer() != QRect(left, top_, items_[i]->Width(), kItemHeight))
            items_[i]->Place(this, QRect(left, top_, items_[i]->Width(), kItemHeight));
        left += items_[i]->Width();
    }
}

bool CToolBar::Insert(std::unique_ptr<ToolItem> item, const ToolItem* before) {
    if (!item || ItemCount() >= kMaxItems)
        return false;
    std::size_t index = items_.size();
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == before)
            index = i;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    PlaceFrom(index);
    return true;
}

bool CToolBar::InsertBeforeCommand(std::unique_ptr<ToolItem> item, unsigned command) {
    return Insert(std::move(item), FindCommand(command));
}

bool CToolBar::RemoveCommand(unsigned command) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->Command() != command)
            continue;
        if (captured_ == items_[i].get())
            captured_ = nullptr;
        RepaintRect(items_[i]->Inner());
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        PlaceFrom(i);
        return true;
    }
    return false;
}

bool CToolBar::EnableCommand(unsigned command, bool enable) {
    ToolItem* item = FindCommand(command);
    if (!item)
        return false;
    if (item->Enabled() != enable) {
        item->SetEnabled(enable);
        RepaintRect(item->Inner());
    }
    return true;
}

void CToolBar::Recolour() {
    colours_ = ReadBarColours(QApplication::palette());
    if (!pictures_.isNull())
        PreparePictures();
    for (const auto& item : items_)
        item->Recolour();
    if (Exists())
        window_->update();
}

void CToolBar::RepaintRect(const QRect& rect) {
    if (Exists())
        window_->update(rect);
}

void CToolBar::Paint(QPainter& painter, const QRect& update) const {
    if (!visible_ || !Exists())
        return;
    painter.fillRect(update, colours_.face);
    int width = window_->width();
    painter.setPen(colours_.frame);
    painter.drawLine(0, height_ - 1, width - 1, height_ - 1);
    if (colours_.threeD) {
        painter.setPen(colours_.shadow);
        painter.drawLine(0, height_ - 2, width - 1, height_ - 2);
    }
    for (const auto& item : items_)
        if (update.intersects(item->Inner()))
            item->Paint(painter, update);
}

void CToolBar::MousePress(int x, int y) {
    for (const auto& item : items_) {
        if (!item->HitTest(x, y))
            continue;
        captured_ = item.get();
        captured_->SetPressed(true);
        if (captured_->Callback())
            captured_->Callback()(*captured_, kToolPressed, captured_->Command());
        return;
    }
}

void CToolBar::MouseMove(int x, int y) {
    if (captured_)
        captured_->SetPressed(captured_->Outer().contains(x, y));
}

void CToolBar::MouseRelease(int x, int y) {
    ToolItem* item = captured_;
    captured_ = nullptr;
    if (!item)
        return;
    item->SetPressed(false);
    bool over = item->Outer().contains(x, y);
    int code = over ? item->Latched() : kToolReleasedOutside;
    if (item->Callback()) {
        int latched = item->Callback()(*item, code, item->Command());
        if (over)
            item->SetLatched(latched);
    }
}

} // namespace tn::ui
