// The Recover Unsaved Documents dialog: the copies a program that died left, each checked to
// open again or unchecked to discard.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;

namespace tn::ui {

class CRecoveryDialog final : public QDialog {
    Q_OBJECT
public:
    // What the user chose: Accepted is Recover Checked, kDiscardAll discards every copy,
    // Rejected (Decide Later, Escape) leaves them for the next start.
    static constexpr int kDiscardAll = 2;

    CRecoveryDialog(const std::vector<std::string>& items, QWidget* parent = nullptr);

    // Whether item `index` is checked.
    bool IsChecked(std::size_t index) const;
    void SetChecked(std::size_t index, bool checked);
    QListWidget* List() const { return list_; }

private:
    QListWidget* list_ = nullptr;
};

} // namespace tn::ui
