// CFixedFontDialog: the choice of a fixed-pitch font (family, style, size) for the screen and
// the printer.
#pragma once

#include <QDialog>
#include <QFont>
#include <QStringList>

class QLabel;
class QListWidget;
class QSpinBox;

namespace tn::ui {

class CFixedFontDialog final : public QDialog {
    Q_OBJECT
public:
    CFixedFontDialog(const QFont& initial, QWidget* parent = nullptr);

    // The font as the lists and the size stand, and after OK the one chosen.
    QFont currentFont() const;
    void setCurrentFont(const QFont& font);
    QFont selectedFont() const { return currentFont(); }

    // What the lists offer, for tests: the families, and the styles of the current family.
    QStringList Families() const;
    QStringList Styles() const;
    QString CurrentFamily() const;
    QString CurrentStyle() const;
    void SelectFamily(const QString& family);

    // The families whose every character has one width and that write Latin text: symbol
    // fonts and proportional fonts are left out.
    static QStringList FixedPitchFamilies();
    // The style a family is chosen in: the regular one (normal weight, upright), else the one
    // nearest to it.
    static QString RegularStyle(const QString& family);

private:
    void FillStyles(const QString& preferred);
    void UpdateSample();

    QListWidget* families_;
    QListWidget* styles_;
    QSpinBox* size_;
    QLabel* sample_;
};

} // namespace tn::ui
