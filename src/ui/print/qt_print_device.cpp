// Printing with QPainter on a QPrinter.
#include "ui/print/qt_print_device.h"

#include "ui/print/print_settings.h"

#include <QFile>
#include <QFontMetrics>
#include <QPrinter>
#include <QTemporaryFile>

#include "core/files/file_errors.h"
#include "core/platform/file_exception.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace tn::ui {

namespace {

namespace fs = std::filesystem;

// The mode a new file of the user gets, or that of the file it replaces.
fs::perms ModeFor(const std::string& target) {
    std::error_code failure;
    fs::file_status status = fs::status(target, failure);
    if (!failure && fs::exists(status))
        return status.permissions();
    mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<fs::perms>(0666 & ~mask);
}

// Why the file being written could not be: the printing engine keeps the system's error to
// itself, so a full file system, the common cause, is found by asking it; 0 for any other.
int WriteFailureCause(const QString& partial) {
    struct statvfs space {};
    const std::string folder = fs::path(partial.toStdString()).parent_path().string();
    if (::statvfs(folder.empty() ? "." : folder.c_str(), &space) == 0 && space.f_bavail == 0)
        return CFileException::diskFull;
    return 0;
}

// Whether the file holds a whole PDF document: the printing engine does not report a write
// that failed (on a full disk it leaves an empty or cut file and says it ended well), but a
// whole document ends with its end-of-file marker.
bool IsWholePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const qint64 tail = std::min<qint64>(file.size(), 64);
    file.seek(file.size() - tail);
    return file.read(tail).contains("%%EOF");
}

} // namespace

CQtPrintDevice::CQtPrintDevice(QPrinter& printer, const QFont& font, bool utf8)
    : printer_(printer), font_(font), utf8_(utf8) {}

CQtPrintDevice::~CQtPrintDevice() {
    if (painter_.isActive())
        painter_.end();
    if (!partial_.isEmpty()) {
        QFile::remove(partial_);
        printer_.setOutputFileName(target_);
    }
}

PrinterMetrics CQtPrintDevice::Metrics(const QPrinter& printer) {
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect paint = layout.paintRectPixels(dpi);
    const QRect full = layout.fullRectPixels(dpi);
    const QRectF paintMm = layout.paintRect(QPageLayout::Millimeter);
    PrinterMetrics m;
    m.horzSize = static_cast<int>(std::lround(paintMm.width()));
    m.vertSize = static_cast<int>(std::lround(paintMm.height()));
    m.horzRes = paint.width();
    m.vertRes = paint.height();
    m.offsetX = paint.left() - full.left();
    m.offsetY = paint.top() - full.top();
    m.rightStrip = full.width() - m.offsetX - m.horzRes;
    m.bottomStrip = full.height() - m.offsetY - m.vertRes;
    m.logPixelsY = dpi;
    return m;
}

bool CQtPrintDevice::StartDoc(const std::string& title, std::string& error) {
    printer_.setDocName(QString::fromStdString(title));
    if (!IsPdfPrinter(printer_))
        return true;
    target_ = printer_.outputFileName();
    QTemporaryFile partial(target_ + ".XXXXXX");
    partial.setAutoRemove(false);
    if (target_.isEmpty() || !partial.open()) {
        error = partial.errorString().toStdString();
        return false;
    }
    partial_ = partial.fileName();
    partial.close();
    printer_.setOutputFileName(partial_);
    return true;
}

bool CQtPrintDevice::StartPage() {
    if (begun_) {
        if (printer_.newPage())
            return true;
        if (!partial_.isEmpty())
            cause_ = WriteFailureCause(partial_);
        return false;
    }
    if (!painter_.begin(&printer_)) {
        if (!partial_.isEmpty())
            cause_ = WriteFailureCause(partial_);
        return false;
    }
    begun_ = true;
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    ascent_ = QFontMetrics(font_, &printer_).ascent();
    return true;
}

QString CQtPrintDevice::Text(std::string_view bytes) const {
    const auto size = static_cast<qsizetype>(bytes.size());
    return utf8_ ? QString::fromUtf8(bytes.data(), size) : QString::fromLatin1(bytes.data(), size);
}

bool CQtPrintDevice::TextOut(int x, int y, TextAlign align, std::string_view text) {
    if (!painter_.isActive())
        return false;
    QString line = Text(text);
    if (align != TextAlign::left) {
        int width = painter_.fontMetrics().horizontalAdvance(line);
        x -= align == TextAlign::right ? width : width / 2;
    }
    painter_.drawText(QPoint(x, y + ascent_), line);
    return true;
}

bool CQtPrintDevice::EndDoc() {
    bool ended = !painter_.isActive() || painter_.end();
    if (partial_.isEmpty())
        return ended;
    ended = ended && (!begun_ || IsWholePdf(partial_));
    QString partial = partial_;
    partial_.clear();
    printer_.setOutputFileName(target_);
    std::error_code failure;
    if (ended && begun_) {
        const std::string target = target_.toStdString();
        fs::permissions(partial.toStdString(), ModeFor(target), failure);
        fs::rename(partial.toStdString(), target, failure);
    }
    if (!ended || !begun_ || failure) {
        cause_ = failure ? FileErrorCause(failure.value()) : WriteFailureCause(partial);
        QFile::remove(partial);
        return ended && !failure;
    }
    return true;
}

void CQtPrintDevice::AbortDoc() {
    if (painter_.isActive()) {
        printer_.abort();
        painter_.end();
    }
    if (!partial_.isEmpty()) {
        QFile::remove(partial_);
        partial_.clear();
        printer_.setOutputFileName(target_);
    }
}

} // namespace tn::ui
