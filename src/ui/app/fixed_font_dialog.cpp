// The fixed-pitch font dialog.
#include "ui/app/fixed_font_dialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cstdlib>
#include <limits>

namespace tn::ui {

namespace {

constexpr int kSmallestPoints = 4, kLargestPoints = 96, kDefaultPoints = 10;

// Whether the style slants, italic or oblique (the database's italic() knows only italic).
bool Slanted(const QString& family, const QString& style) {
    return QFontDatabase::font(family, style, kDefaultPoints).style() != QFont::StyleNormal;
}

// How far a style is from regular: the weight's distance from normal, a slant counting more
// than any weight.
int DistanceFromRegular(const QString& family, const QString& style) {
    int distance = std::abs(QFontDatabase::weight(family, style) - QFont::Normal);
    if (Slanted(family, style))
        distance += 10000;
    return distance;
}

// The style of `family` nearest to the weight and slant of `font`.
QString NearestStyle(const QString& family, const QFont& font) {
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        int distance = std::abs(QFontDatabase::weight(family, style) - font.weight());
        if (Slanted(family, style) != (font.style() != QFont::StyleNormal))
            distance += 10000;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = style;
        }
    }
    return best;
}

} // namespace

QStringList CFixedFontDialog::FixedPitchFamilies() {
    QStringList fixed;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isFixedPitch(family))
            continue;
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
        if (systems.contains(QFontDatabase::Symbol) || !systems.contains(QFontDatabase::Latin))
            continue;
        // The database takes a family's word for its pitch; the widths are the proof.
        QFont font(family);
        font.setStyleName(RegularStyle(family));
        QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance('i') != metrics.horizontalAdvance('W'))
            continue;
        fixed << family;
    }
    return fixed;
}

QString CFixedFontDialog::RegularStyle(const QString& family) {
    QString best;
    int bestDistance = std::numeric_limits<int>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        int distance = DistanceFromRegular(family, style);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = style;
        }
    }
    return best;
}

CFixedFontDialog::CFixedFontDialog(const QFont& initial, QWidget* parent)
    : QDialog(parent), families_(new QListWidget(this)), styles_(new QListWidget(this)),
      size_(new QSpinBox(this)), sample_(new QLabel(this)) {
    setWindowTitle(tr("Font"));
    families_->setObjectName("FontFamilies");
    styles_->setObjectName("FontStyles");
    size_->setObjectName("FontSize");
    sample_->setObjectName("FontSample");
    size_->setRange(kSmallestPoints, kLargestPoints);
    families_->addItems(FixedPitchFamilies());
    sample_->setText("AaBbYyZz 0123456789 {}[]()");
    sample_->setMinimumHeight(48);
    sample_->setAlignment(Qt::AlignCenter);

    auto* grid = new QGridLayout;
    const char* labels[] = {"&Font:", "Font st&yle:", "&Size:"};
    QWidget* fields[] = {families_, styles_, size_};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(tr(labels[i]), this);
        label->setBuddy(fields[i]);
        grid->addWidget(label, 0, i);
        grid->addWidget(fields[i], 1, i, Qt::AlignTop);
    }
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(sample_);
    layout->addWidget(buttons);

    // A family the user picks comes in its regular style, never in whichever the system
    // lists first.
    connect(families_, &QListWidget::currentTextChanged, this, [this](const QString& family) {
        if (!family.isEmpty())
            FillStyles(RegularStyle(family));
    });
    connect(styles_, &QListWidget::currentTextChanged, this, &CFixedFontDialog::UpdateSample);
    connect(size_, &QSpinBox::valueChanged, this, &CFixedFontDialog::UpdateSample);
    setCurrentFont(initial);
}

void CFixedFontDialog::setCurrentFont(const QFont& font) {
    QList<QListWidgetItem*> found = families_->findItems(font.family(), Qt::MatchFixedString);
    if (found.isEmpty())
        found = families_->findItems(QFontDatabase::systemFont(QFontDatabase::FixedFont).family(),
                                     Qt::MatchFixedString);
    const int points = font.pointSize() > 0 ? font.pointSize() : kDefaultPoints;
    size_->setValue(points);
    if (found.isEmpty()) {
        families_->setCurrentRow(families_->count() > 0 ? 0 : -1);
        return;
    }
    {
        const QSignalBlocker block(families_);
        families_->setCurrentItem(found.front());
    }
    const QString family = found.front()->text();
    FillStyles(family.compare(font.family(), Qt::CaseInsensitive) == 0
                   ? NearestStyle(family, font)
                   : RegularStyle(family));
}

void CFixedFontDialog::FillStyles(const QString& preferred) {
    const QString family = CurrentFamily();
    const QSignalBlocker block(styles_);
    styles_->clear();
    styles_->addItems(QFontDatabase::styles(family));
    QList<QListWidgetItem*> found = styles_->findItems(preferred, Qt::MatchExactly);
    styles_->setCurrentRow(found.isEmpty() ? 0 : styles_->row(found.front()));
    UpdateSample();
}

QFont CFixedFontDialog::currentFont() const {
    const QString family = CurrentFamily();
    if (family.isEmpty()) {
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setPointSize(size_->value());
        return fixed;
    }
    return QFontDatabase::font(family, CurrentStyle(), size_->value());
}

void CFixedFontDialog::UpdateSample() {
    sample_->setFont(currentFont());
}

QStringList CFixedFontDialog::Families() const {
    QStringList texts;
    for (int i = 0; i < families_->count(); ++i)
        texts << families_->item(i)->text();
    return texts;
}

QStringList CFixedFontDialog::Styles() const {
    QStringList texts;
    for (int i = 0; i < styles_->count(); ++i)
        texts << styles_->item(i)->text();
    return texts;
}

QString CFixedFontDialog::CurrentFamily() const {
    QListWidgetItem* item = families_->currentItem();
    return item ? item->text() : QString();
}

QString CFixedFontDialog::CurrentStyle() const {
    QListWidgetItem* item = styles_->currentItem();
    return item ? item->text() : QString();
}

void CFixedFontDialog::SelectFamily(const QString& family) {
    QList<QListWidgetItem*> found = families_->findItems(family, Qt::MatchFixedString);
    if (!found.isEmpty())
        families_->setCurrentItem(found.front());
}

} // namespace tn::ui
