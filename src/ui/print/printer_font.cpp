// The printer font.
#include "ui/print/printer_font.h"

#include "core/files/utf8_text.h"
#include "core/print/printer_font.h"
#include "ui/app/app_services.h"
#include "ui/app/fixed_font_dialog.h"
#include "ui/print/print_settings.h"

#include <QFontDatabase>

#include <cstdlib>

namespace tn::ui {

namespace {

// The size of a font whose description gives none, in points.
constexpr int kDefaultPoints = 10;

int PointsOf(const ScreenFontDescription& description) {
    if (description.systemFixedFont) {
        int points = QFontDatabase::systemFont(QFontDatabase::FixedFont).pointSize();
        return points > 0 ? points : kDefaultPoints;
    }
    int points = std::abs(description.height);
    return points > 0 && points < 1000 ? points : kDefaultPoints;
}

} // namespace

std::optional<QFont> CreatePrinterFont(const ScreenFontDescription& description, int logPixelsY) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!description.systemFixedFont) {
        QString face = QString::fromStdString(description.faceName);
        if (!QFontDatabase::hasFamily(face))
            return std::nullopt;
        font = QFont(face);
        font.setFixedPitch(true);
        font.setStyleHint(QFont::Monospace);
        if (description.weight > 0 && description.weight <= 1000)
            font.setWeight(static_cast<QFont::Weight>(description.weight));
        font.setItalic(description.italic);
    }
    font.setPixelSize(std::max(1, PointsToDots(PointsOf(description), logPixelsY)));
    return font;
}

std::optional<ScreenFontDescription> ChoosePrinterFont(CPrintSettings& printing,
                                                       const ScreenFontDescription& current,
                                                       const UserInterface& ui,
                                                       IDialogRunner& dialogs, QWidget* parent) {
    if (!printing.GetPrinterIC(ui))
        return std::nullopt;
    QFont initial = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!current.systemFixedFont && !current.faceName.empty())
        initial = QFont(QString::fromStdString(current.faceName));
    initial.setPointSize(PointsOf(current));
    if (!current.systemFixedFont) {
        if (current.weight > 0 && current.weight <= 1000)
            initial.setWeight(static_cast<QFont::Weight>(current.weight));
        initial.setItalic(current.italic);
    }
    CFixedFontDialog dialog(initial, parent);
    dialog.setObjectName("PrinterFont");
    if (dialogs.Run(dialog) != QDialog::Accepted)
        return std::nullopt;
    QFont chosen = dialog.selectedFont();
    ScreenFontDescription description;
    description.systemFixedFont = false;
    description.faceName = Utf8Prefix(chosen.family().toStdString(), kFaceNameSize - 1);
    description.height = -(chosen.pointSize() > 0 ? chosen.pointSize() : kDefaultPoints);
    description.weight = chosen.weight();
    description.italic = chosen.italic();
    return description;
}

} // namespace tn::ui
