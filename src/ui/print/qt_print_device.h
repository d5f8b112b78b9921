// CQtPrintDevice: a print job's pages drawn with QPainter on a QPrinter, a system printer or a
// PDF file. A PDF is written beside its target and takes the target's name only when the
// document ends normally, so a cancelled or failed job leaves any earlier file as it was.
#pragma once

#include "core/print/print_area.h"
#include "core/print/print_job.h"

#include <QFont>
#include <QPainter>
#include <QString>

#include <string>

class QPrinter;

namespace tn::ui {

class CQtPrintDevice final : public IPrintDevice {
public:
    // Draws in `font`; the text's bytes show as UTF-8 when `utf8`, else one character a byte.
    CQtPrintDevice(QPrinter& printer, const QFont& font, bool utf8);
    ~CQtPrintDevice() override;

    // Starts the document titled `title`; false with `error` saying why when the output
    // cannot be written.
    bool StartDoc(const std::string& title, std::string& error);

    bool StartPage() override;
    bool EndPage() override { return true; }
    bool TextOut(int x, int y, TextAlign align, std::string_view text) override;
    bool EndDoc() override;
    void AbortDoc() override;
    int FailureCause() const override { return cause_; }

    // The printer's page in its dots.
    static PrinterMetrics Metrics(const QPrinter& printer);

private:
    QString Text(std::string_view bytes) const;

    QPrinter& printer_;
    QFont font_;
    bool utf8_;
    QPainter painter_;
    int ascent_ = 0;
    bool begun_ = false;
    QString target_;  // the PDF file asked for
    QString partial_; // the file being written, empty for a system printer
    int cause_ = 0;
};

} // namespace tn::ui
