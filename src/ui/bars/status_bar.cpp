// The status bar: panes, messages, the clock and painting.
#include "ui/bars/status_bar.h"

#include "core/files/utf8_text.h"
#include "core/resources/string_table.h"

#include <QPaintEvent>

namespace tn::ui {

namespace {
constexpr int kFirstLeft = 10;
constexpr int kPaneTop = 3;
constexpr std::size_t kMaxHelpText = 127;
} // namespace

StatusBarWindow::StatusBarWindow(CStatusBar& bar, QWidget* parent) : QWidget(parent), bar_(bar) {
    setObjectName("CStatusBar");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusBarWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setClipRegion(event->region());
    bar_.Paint(painter);
}

CStatusBar::~CStatusBar() {
    Destroy();
}

bool CStatusBar::Create(QWidget* parent) {
    if (Exists())
        return true;
    window_ = new StatusBarWindow(*this, parent);
    window_->setGeometry(0, 0, 0, 0);
    showingMessage_ = false;
    message_.clear();
    gap_ = 1;
    capsPane_ = numPane_ = -1;
    panes_.clear();
    group_.Enter(this);
    window_->setFont(group_.Font());
    window_->show();
    return true;
}

bool CStatusBar::Destroy() {
    if (!Exists() && panes_.empty() && !clock_)
        return false;
    bool hadWindow = Exists();
    RemoveClock();
    messageTimer_.reset();
    panes_.clear();
    capsPane_ = numPane_ = -1;
    showingMessage_ = false;
    message_.clear();
    group_.Leave(this);
    if (window_)
        delete window_.data();
    return hadWindow;
}

int CStatusBar::Resize(int width, int height) {
    if (!Exists())
        return 0;
    int barHeight = group_.BarHeight();
    window_->setGeometry(0, height - barHeight, width, barHeight);
    if (clock_)
        clock_->MoveTo(width);
    return barHeight;
}

int CStatusBar::TextWidth(const std::string& text) const {
    return QFontMetrics(group_.Font()).horizontalAdvance(QString::fromUtf8(text));
}

int CStatusBar::AddPane(std::unique_ptr<StatusPane> pane, const std::vector<std::string>& texts) {
    if (!Exists() || PaneCount() >= kMaxPanes)
        return -1;
    int widest = 0;
    for (const std::string& text : texts)
        widest = std::max(widest, TextWidth(text));
    int left = panes_.empty() ? kFirstLeft : panes_.back()->Outer().right + 5 * gap_;
    gap_ = 1;
    pane->Place(left, kPaneTop, widest + 1, group_.BarHeight() - 2);
    panes_.push_back(std::move(pane));
    RepaintPane(*panes_.back());
    return PaneCount() - 1;
}

int CStatusBar::AddPositionPane() {
    return AddPane(std::make_unique<PositionPane>(), {PositionPane::WidestText()});
}

int CStatusBar::AddTwoStatePane(const std::string& offText, const std::string& onText) {
    return AddPane(std::make_unique<TwoStatePane>(offText, onText), {offText, onText});
}

int CStatusBar::AddListPane(const std::string& texts) {
    auto pane = std::make_unique<ListPane>(texts);
    std::vector<std::string> all = pane->Texts();
    return AddPane(std::move(pane), all);
}

bool CStatusBar::AddCaps(const std::string& onText) {
    if (capsPane_ >= 0)
        return true;
    capsPane_ = AddTwoStatePane("", onText);
    SetOn(capsPane_, group_.Locks().CapsLockOn());
    return capsPane_ >= 0;
}

bool CStatusBar::AddNum(const std::string& onText) {
    if (numPane_ >= 0)
        return true;
    numPane_ = AddTwoStatePane("", onText);
    SetOn(numPane_, group_.Locks().NumLockOn());
    return numPane_ >= 0;
}

void CStatusBar::RefreshLocks() {
    if (capsPane_ >= 0)
        SetOn(capsPane_, group_.Locks().CapsLockOn());
    if (numPane_ >= 0)
        SetOn(numPane_, group_.Locks().NumLockOn());
}

StatusPane* CStatusBar::Pane(int index) const {
    if (!Exists() || index < 0 || index >= PaneCount())
        return nullptr;
    return panes_[static_cast<std::size_t>(index)].get();
}

void CStatusBar::SetPosition(int pane, long long line, unsigned column) {
    if (StatusPane* p = Pane(pane); p && (p->Unblank() | p->SetPosition(line, column)))
        RepaintPane(*p);
}

void CStatusBar::SetIndex(int pane, int index) {
    if (StatusPane* p = Pane(pane); p && (p->Unblank() | p->SetIndex(index)))
        RepaintPane(*p);
}

void CStatusBar::SetOn(int pane, bool on) {
    if (StatusPane* p = Pane(pane); p && (p->Unblank() | p->SetOn(on)))
        RepaintPane(*p);
}

void CStatusBar::Toggle(int pane) {
    if (StatusPane* p = Pane(pane); p && (p->Unblank() | p->Toggle()))
        RepaintPane(*p);
}

void CStatusBar::Blank(int pane) {
    if (StatusPane* p = Pane(pane); p && p->Blank())
        RepaintPane(*p);
}

std::string CStatusBar::PaneText(int pane) const {
    StatusPane* p = Pane(pane);
    return p ? p->Shown() : std::string();
}

QRect CStatusBar::PaneRect(int pane) const {
    StatusPane* p = Pane(pane);
    return p ? p->Outer().ToQRect() : QRect();
}

void CStatusBar::SetMessage(std::optional<std::string> text, int seconds) {
    if (!Exists())
        return;
    if (messageTimer_)
        messageTimer_->Stop();
    showingMessage_ = text.has_value();
    message_ = text.value_or(std::string());
    Repaint();
    if (text && seconds > 0) {
        if (!messageTimer_)
            messageTimer_ = group_.Clock().CreateTimer([this] { SetMessage(std::nullopt, 0); });
        messageTimer_->Start(seconds * 1000);
    }
}

void CStatusBar::ShowHelp(unsigned stringId, int seconds) {
    if (stringId == 0) {
        SetMessage(std::nullopt, seconds);
        return;
    }
    SetMessage(std::string(Utf8Prefix(LoadStatusString(stringId), kMaxHelpText)), seconds);
}

bool CStatusBar::AddClock() {
    if (!Exists() || clock_)
        return false;
    MakeClockPane(group_.ReadClockFormat());
    group_.ClockAdded();
    Repaint();
    return true;
}

// The pane is as wide as 23:59 with the wider suffix, at the right edge.
void CStatusBar::MakeClockPane(ClockFormat format) {
    int width = TextWidth(FormatClock(format, 23, 59));
    if (!format.hour24) {
        ClockFormat morning = format;
        morning.afternoon = morning.morning;
        width = std::max(width, TextWidth(FormatClock(morning, 23, 59)));
    }
    clock_ = std::make_unique<ClockPane>(group_.Clock(), std::move(format));
    clock_->Place(0, kPaneTop, width + 1, group_.BarHeight() - 2);
    clock_->MoveTo(window_->width());
}

void CStatusBar::RefreshClockFormat() {
    if (!Exists() || !clock_)
        return;
    ClockFormat format = group_.ReadClockFormat();
    if (format == clock_->Format())
        return;
    MakeClockPane(std::move(format));
    Repaint();
}

void CStatusBar::RemoveClock() {
    if (!clock_)
        return;
    clock_.reset();
    group_.ClockRemoved();
    Repaint();
}

void CStatusBar::Repaint() {
    if (Exists())
        window_->update();
}

void CStatusBar::RepaintClock() {
    if (Exists() && clock_)
        window_->update(clock_->Outer().ToQRect());
}

void CStatusBar::RepaintPane(const StatusPane& pane) {
    if (Exists() && !showingMessage_)
        window_->update(pane.Outer().ToQRect());
}

void CStatusBar::Paint(QPainter& painter) const {
    if (!Exists())
        return;
    const BarColours& colours = group_.Colours();
    QRect all = window_->rect();
    painter.fillRect(all, colours.face);
    painter.setPen(colours.frame);
    painter.drawLine(0, 0, all.width() - 1, 0);
    if (colours.threeD) {
        painter.setPen(colours.highlight);
        painter.drawLine(0, 1, all.width() - 1, 1);
    }
    painter.setFont(group_.Font());
    if (showingMessage_) {
        // A message takes the whole bar: the panes and the clock come back when it goes.
        painter.setPen(colours.text);
        painter.drawText(QRect(10, 4, std::max(0, all.width() - 10), all.height() - 4),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromUtf8(message_));
        return;
    }
    for (const auto& pane : panes_)
        pane->Paint(painter, colours);
    if (clock_)
        clock_->Paint(painter, colours);
}

} // namespace tn::ui
