// The window selector.
#include "ui/tools/win_selector.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/document/tn_child.h"
#include "ui/shell/frame_services.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QVBoxLayout>

namespace tn::ui {

namespace {
constexpr int kWindowRole = Qt::UserRole;
}

CWinSelector::CWinSelector(IFrameServices& frame, const QRect& rect)
    : QWidget(&frame.Window(), Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowCloseButtonHint),
      frame_(frame) {
    setObjectName("CWinSelector");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(LoadString(str::kWindowSelectorTitle)));
    list_ = new QListWidget(this);
    list_->setObjectName(QString::number(kListId));
    list_->setSortingEnabled(true);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    setFocusProxy(list_);
    setGeometry(rect);
    connect(list_, &QListWidget::currentRowChanged, this, &CWinSelector::SelectionChanged);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CWinSelector::FocusFrame);
}

CWinSelector::~CWinSelector() = default;

void CWinSelector::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit Closed();
}

bool CWinSelector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FocusFrame();
            return true;
        }
        if (key->key() == Qt::Key_Delete) {
            // Closed as by its close box, once the key is done: it may ask to save.
            if (CTnChild* window = ItemWindow(list_->currentRow()))
                QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CWinSelector::FocusFrame() {
    frame_.Window().activateWindow();
    if (CTnChild* active = frame_.ActiveChild())
        active->setFocus();
    else
        frame_.Window().setFocus();
}

void CWinSelector::SelectionChanged() {
    if (settingCurrent_)
        return;
    if (CTnChild* window = ItemWindow(list_->currentRow()))
        frame_.ActivateChild(*window);
}

void CWinSelector::WindowList(int code, CTnChild* window) {
    switch (code) {
    case kWindowCreated:
        AddWindow(window);
        break;
    case kWindowDestroyed:
        if (int item = FindItemByWindow(window); item >= 0)
            delete list_->takeItem(item);
        break;
    case kWindowActivated:
        if (int item = FindItemByWindow(window); item >= 0)
            SetCurrent(item);
        break;
    case kWindowRetitled: {
        CTnChild* current = ItemWindow(list_->currentRow());
        if (int item = FindItemByWindow(window); item >= 0) {
            settingCurrent_ = true;
            delete list_->takeItem(item);
            settingCurrent_ = false;
        }
        AddWindow(window);
        if (int item = FindItemByWindow(current); item >= 0)
            SetCurrent(item);
        break;
    }
    default:
        break;
    }
}

// A minimised window's title breaks its name for the icon; the list shows the name (with the
// window's number when there are several windows on its document).
void CWinSelector::AddWindow(CTnChild* window) {
    if (!window)
        return;
    QString title = QString::fromStdString(window->GetWindowTitle()).left(kTitleLength);
    auto* item = new QListWidgetItem(title);
    item->setData(kWindowRole, QVariant::fromValue(static_cast<void*>(window)));
    settingCurrent_ = true;
    list_->addItem(item);
    settingCurrent_ = false;
}

void CWinSelector::SetCurrent(int item) {
    settingCurrent_ = true;
    list_->setCurrentRow(item);
    settingCurrent_ = false;
}

int CWinSelector::FindItemByWindow(const CTnChild* window) const {
    if (!window)
        return -1;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->data(kWindowRole).value<void*>() == window)
            return i;
    return -1;
}

CTnChild* CWinSelector::ItemWindow(int item) const {
    if (item < 0 || item >= list_->count())
        return nullptr;
    return static_cast<CTnChild*>(list_->item(item)->data(kWindowRole).value<void*>());
}

void CWinSelector::SetListRedraw(bool on) {
    list_->setUpdatesEnabled(on);
    if (on)
        list_->update();
}

} // namespace tn::ui
