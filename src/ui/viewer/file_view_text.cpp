// The file view's widget: events into the model, scroll bars and the caret.
#include "ui/viewer/file_view_text.h"

#include "core/resources/virtual_keys.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace tn::ui {

namespace {

// A wheel notch is 120 eighths of a degree.
constexpr int kWheelNotch = 120;

unsigned VirtualKeyOf(int key) {
    switch (key) {
    case Qt::Key_Home:
        return vk::kHome;
    case Qt::Key_End:
        return vk::kEnd;
    case Qt::Key_PageUp:
        return vk::kPageUp;
    case Qt::Key_PageDown:
        return vk::kPageDown;
    case Qt::Key_Up:
        return vk::kUp;
    case Qt::Key_Down:
        return vk::kDown;
    case Qt::Key_Left:
        return vk::kLeft;
    case Qt::Key_Right:
        return vk::kRight;
    default:
        return 0;
    }
}

ScrollCode ScrollCodeOf(int action) {
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        return ScrollCode::lineUp;
    case QAbstractSlider::SliderSingleStepAdd:
        return ScrollCode::lineDown;
    case QAbstractSlider::SliderPageStepSub:
        return ScrollCode::pageUp;
    case QAbstractSlider::SliderPageStepAdd:
        return ScrollCode::pageDown;
    case QAbstractSlider::SliderToMinimum:
        return ScrollCode::top;
    case QAbstractSlider::SliderToMaximum:
        return ScrollCode::bottom;
    default:
        return ScrollCode::thumbTrack;
    }
}

} // namespace

CFileViewText::CFileViewText(IClock& clock, QWidget* parent)
    : QWidget(parent), model_(*this, clock), blink_(clock.CreateTimer([this] { BlinkCaret(); })),
      horizontal_(new QScrollBar(Qt::Horizontal, this)),
      vertical_(new QScrollBar(Qt::Vertical, this)) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    vertical_->setRange(0, CFileViewModel::kThumbRange);
    horizontal_->setRange(0, 0);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setContextMenuPolicy(Qt::NoContextMenu);
        bar->setCursor(Qt::ArrowCursor);
        bar->installEventFilter(this);
    }
    connect(vertical_, &QScrollBar::actionTriggered, this, &CFileViewText::OnVerticalAction);
    connect(horizontal_, &QScrollBar::actionTriggered, this, &CFileViewText::OnHorizontalAction);
    connect(vertical_, &QScrollBar::sliderReleased, this, [this] {
        model_.VScroll(ScrollCode::thumbPosition, vertical_->sliderPosition());
        SyncBars();
    });
    connect(horizontal_, &QScrollBar::sliderReleased, this, [this] {
        model_.HScroll(ScrollCode::thumbPosition, horizontal_->sliderPosition());
        SyncBars();
    });
    ApplyFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

CFileViewText::~CFileViewText() = default;

void CFileViewText::Open(std::unique_ptr<CRecordFile> file, std::unique_ptr<IRecordLayout> layout) {
    lineBuffer_.assign(layout ? layout->LineCapacity() : 0, ' ');
    model_.Open(std::move(file), std::move(layout));
    if (focused_)
        model_.UpdateCaret();
}

void CFileViewText::ApplyFont(const QFont& font) {
    font_ = font;
    // Every character gets a whole number of pixels, so that columns and the caret agree.
    qreal advance = QFontMetricsF(font_).horizontalAdvance(QLatin1Char('M'));
    int width = std::max(qRound(advance), 1);
    if (advance > 0 && std::abs(advance - width) > 0.001)
        font_.setLetterSpacing(QFont::AbsoluteSpacing, width - advance);
    QFontMetrics metrics(font_);
    ascent_ = metrics.ascent();
    model_.SetMetrics(width, metrics.lineSpacing());
    LayOutBars();
    update();
    if (focused_)
        model_.UpdateCaret();
}

void CFileViewText::ApplyTabs(int width) {
    if (CRecordFile* file = model_.RecordFile())
        file->SetTabWidth(width);
    update();
}

void CFileViewText::SetHorizontalBarShown(bool shown) {
    // Showing the bar takes the last line away; the caret on it moves up with a scroll first.
    if (shown && !horizontalShown_ && model_.RecordFile() &&
        model_.Caret().record == model_.TopRecord() + model_.VisibleLines() - 1)
        Post([this] { model_.OnViewMessage(kViewScrollDown); });
    horizontalShown_ = shown;
    LayOutBars();
    SyncBars();
}

void CFileViewText::SetVerticalBarShown(bool shown) {
    verticalShown_ = shown;
    LayOutBars();
    SyncBars();
}

void CFileViewText::LayOutBars() {
    int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    int textWidth = width() - (verticalShown_ ? extent : 0);
    int textHeight = height() - (horizontalShown_ ? extent : 0);
    vertical_->setVisible(verticalShown_);
    horizontal_->setVisible(horizontalShown_);
    vertical_->setGeometry(textWidth, 0, extent, textHeight);
    horizontal_->setGeometry(0, textHeight, textWidth, extent);
    model_.Resize(std::max(textWidth, 0), std::max(textHeight, 0));
    horizontal_->setPageStep(std::max(model_.VisibleColumns(), 1));
    std::int64_t count = std::max<std::int64_t>(model_.RecordCount(), 1);
    vertical_->setPageStep(static_cast<int>(std::clamp<std::int64_t>(
        model_.VisibleLines() * std::int64_t{CFileViewModel::kThumbRange} / count, 10,
        CFileViewModel::kThumbRange)));
    // The text's whole lines may have changed: what lay below them is cleared.
    update();
}

void CFileViewText::SyncBars() {
    vertical_->setSliderPosition(model_.VerticalThumb());
    int range = std::max(model_.HorizontalRange(), 0);
    horizontal_->setRange(0, range);
    horizontal_->setSliderPosition(std::min(model_.FirstColumn(), range));
}

void CFileViewText::OnVerticalAction(int action) {
    ScrollCode code = ScrollCodeOf(action);
    if (code != ScrollCode::thumbTrack)
        model_.VScroll(code);
    if (!vertical_->isSliderDown())
        vertical_->setSliderPosition(model_.VerticalThumb());
}

void CFileViewText::OnHorizontalAction(int action) {
    ScrollCode code = ScrollCodeOf(action);
    if (code != ScrollCode::thumbTrack)
        model_.HScroll(code);
    if (!horizontal_->isSliderDown())
        horizontal_->setSliderPosition(std::min(model_.FirstColumn(), horizontal_->maximum()));
}

void CFileViewText::SetVerticalThumb(int position) {
    if (!vertical_->isSliderDown())
        vertical_->setSliderPosition(position);
}

void CFileViewText::SetHorizontalBar(int range, int position) {
    horizontal_->setRange(0, std::max(range, 0));
    if (!horizontal_->isSliderDown())
        horizontal_->setSliderPosition(position);
}

void CFileViewText::Post(std::function<void()> message) {
    QMetaObject::invokeMethod(this, std::move(message), Qt::QueuedConnection);
}

void CFileViewText::PostPosition(std::int64_t line, std::int64_t column) {
    emit positionShown(line, column);
}

void CFileViewText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutBars();
    if (focused_)
        model_.UpdateCaret();
}

void CFileViewText::keyPressEvent(QKeyEvent* event) {
    unsigned key = VirtualKeyOf(event->key());
    bool ctrl = event->modifiers() & Qt::ControlModifier;
    bool shift = event->modifiers() & Qt::ShiftModifier;
    if (key != 0 && model_.OnKeyDown(key, ctrl, shift))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void CFileViewText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Qt grabs the mouse for the widget until the button is released.
    QPoint at = event->position().toPoint();
    model_.OnButtonDown(at.x(), at.y());
}

void CFileViewText::mouseMoveEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    model_.OnMouseMove(at.x(), at.y(), event->buttons() & Qt::LeftButton);
}

void CFileViewText::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    QPoint at = event->position().toPoint();
    model_.OnButtonUp(at.x(), at.y());
}

void CFileViewText::wheelEvent(QWheelEvent* event) {
    Wheel(event->angleDelta());
    event->accept();
}

// Each notch scrolls the system's number of lines, or one column a line sideways; partial
// notches of fine-grained wheels add up.
void CFileViewText::Wheel(QPoint angleDelta) {
    wheelRest_ += angleDelta;
    int lines = QApplication::wheelScrollLines();
    for (; wheelRest_.y() >= kWheelNotch; wheelRest_.ry() -= kWheelNotch)
        for (int i = 0; i < lines; ++i)
            model_.VScroll(ScrollCode::lineUp);
    for (; wheelRest_.y() <= -kWheelNotch; wheelRest_.ry() += kWheelNotch)
        for (int i = 0; i < lines; ++i)
            model_.VScroll(ScrollCode::lineDown);
    for (; wheelRest_.x() >= kWheelNotch; wheelRest_.rx() -= kWheelNotch)
        for (int i = 0; i < lines; ++i)
            model_.HScroll(ScrollCode::lineUp);
    for (; wheelRest_.x() <= -kWheelNotch; wheelRest_.rx() += kWheelNotch)
        for (int i = 0; i < lines; ++i)
            model_.HScroll(ScrollCode::lineDown);
}

bool CFileViewText::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == vertical_ || watched == horizontal_) && event->type() == QEvent::Wheel) {
        QPoint delta = static_cast<QWheelEvent*>(event)->angleDelta();
        // A vertical wheel over the horizontal bar scrolls sideways.
        if (watched == horizontal_ && delta.x() == 0)
            delta = QPoint(delta.y(), 0);
        Wheel(delta);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void CFileViewText::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    focused_ = true;
    int flash = QApplication::cursorFlashTime();
    if (flash > 0)
        blink_->Start(flash / 2);
    model_.UpdateCaret();
}

void CFileViewText::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    focused_ = false;
    blink_->Stop();
    HideCaret();
}

void CFileViewText::PlaceCaret(int x, int y) {
    if (caretPlaced_)
        update(CaretCell());
    caretPlaced_ = true;
    caretAt_ = QPoint(x, y);
    blinkOn_ = true;
    update(CaretCell());
}

void CFileViewText::HideCaret() {
    if (caretPlaced_)
        update(CaretCell());
    caretPlaced_ = false;
}

void CFileViewText::BlinkCaret() {
    blinkOn_ = !blinkOn_;
    if (caretPlaced_)
        update(CaretCell());
}

QRect CFileViewText::CaretCell() const {
    return QRect(caretAt_, QSize(kCaretWidth, model_.LineHeight()));
}

QRect CFileViewText::CaretRect() const {
    return caretPlaced_ && focused_ ? CaretCell() : QRect();
}

} // namespace tn::ui
