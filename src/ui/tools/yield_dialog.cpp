// The cancel box and its event pump.
#include "ui/tools/yield_dialog.h"

#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/tools/center_over_parent.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdarg>
#include <new>

namespace tn::ui {

namespace {

constexpr int kBoxWidth = 360;

} // namespace

CYieldDialog::CYieldDialog(QWidget& mainWindow, bool throwOnCancel, const UserInterface& ui)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint), CYieldBox(throwOnCancel),
      mainWindow_(mainWindow), ui_(ui), message_(new QLabel(this)), file_(new QLabel(this)),
      cancel_(new QPushButton(QString::fromStdString(LoadString(str::kYieldCancel)), this)) {
    setObjectName("YieldDialog");
    setModal(false);
    message_->setAlignment(Qt::AlignCenter);
    file_->setAlignment(Qt::AlignCenter);
    // One line kept for the file from the start, so that the box keeps its size and place.
    file_->setFixedSize(kBoxWidth, file_->fontMetrics().height());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message_);
    layout->addWidget(file_);
    layout->addWidget(cancel_, 0, Qt::AlignCenter);
    connect(cancel_, &QPushButton::clicked, this, &CYieldDialog::reject);
    // Quit requests reach the application object, wherever they come from.
    qApp->installEventFilter(this);
}

CYieldDialog::~CYieldDialog() {
    qApp->removeEventFilter(this);
    Close();
}

bool CYieldDialog::Open(unsigned stringId, ...) {
    std::string text;
    std::va_list args;
    va_start(args, stringId);
    const bool made =
        MakeYieldMessage(ui_, [&] { return FormatYieldMessageV(stringId, args); }, text);
    va_end(args);
    if (!made)
        return false;
    mainWindow_.setEnabled(false);
    // The box is the main window's own, and alone stays usable.
    setEnabled(true);
    message_->setText(QString::fromLocal8Bit(text.c_str()));
    file_->clear();
    show();
    // Placed once shown, when its size is final.
    CenterOverParent(*this, mainWindow_);
    if (!isVisible()) {
        mainWindow_.setEnabled(true);
        return false;
    }
    open_ = true;
    activateWindow();
    cancel_->setFocus();
    return true;
}

void CYieldDialog::Close() {
    if (!open_)
        return;
    open_ = false;
    mainWindow_.setEnabled(true);
    hide();
}

void CYieldDialog::Reading(const std::string& name) {
    const QString text = QString::fromLocal8Bit(name.c_str());
    file_->setText(file_->fontMetrics().elidedText(text, Qt::ElideMiddle, kBoxWidth));
    file_->setToolTip(text);
}

void CYieldDialog::PumpMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CYieldDialog::reject() {
    Cancel();
    Close();
}

bool CYieldDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp && event->type() == QEvent::Quit) {
        Cancel();
        Close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tn::ui
