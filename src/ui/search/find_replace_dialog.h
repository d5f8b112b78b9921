// CTnFindReplaceDialog: the modeless Find and Replace dialogs. They report their buttons, their
// help requests and their closing to the frame, which does the work.
#pragma once

#include "core/search/find_replace.h"

#include <QDialog>
#include <QPoint>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tn::ui {

class CTnFindReplaceDialog final : public QDialog {
    Q_OBJECT
public:
    // Control ids.
    static constexpr int kFindWhatId = 1152;
    static constexpr int kReplaceWithId = 1153;
    static constexpr int kWholeWordId = 1040;
    static constexpr int kMatchCaseId = 1041;
    static constexpr int kScopeId = 1042;
    static constexpr int kUpId = 1056;
    static constexpr int kDownId = 1057;
    static constexpr int kReplaceId = 1024;
    static constexpr int kReplaceAllId = 1025;
    static constexpr int kHelpId = 1038;
    // Bytes each of the two texts can hold.
    static constexpr std::size_t kTextLimit = 127;

    // A Find dialog (`findOnly`) or a Replace dialog with the state's texts and options,
    // placed with its right edge and top at `anchor` (screen coordinates) when it is shown.
    CTnFindReplaceDialog(QWidget* parent, bool findOnly, const FindState& state, QPoint anchor);
    ~CTnFindReplaceDialog() override;

    bool IsFindOnly() const { return findOnly_; }
    // Whether the find text changed since the last call; true at first.
    bool GetAndClearChanged();
    // The Replace dialog's scope box; never for the Find dialog.
    bool IsScopeSelected() const;
    // What a press of `button` reports: the texts, direction and options as they stand.
    FindDialogRequest Request(FindButton button);
    // The right edge and top of the dialog, screen coordinates.
    QPoint RightTop() const;

    QLineEdit* FindWhat() const { return findWhat_; }
    QLineEdit* ReplaceWith() const { return replaceWith_; }
    QCheckBox* WholeWordBox() const { return wholeWord_; }
    QCheckBox* MatchCaseBox() const { return matchCase_; }
    QCheckBox* ScopeBox() const { return scope_; }
    QRadioButton* UpButton() const { return up_; }
    QRadioButton* DownButton() const { return down_; }
    QPushButton* FindNextButton() const { return findNext_; }
    QPushButton* ReplaceButton() const { return replace_; }
    QPushButton* ReplaceAllButton() const { return replaceAll_; }
    QPushButton* HelpButton() const { return help_; }

signals:
    void ButtonPressed(tn::FindButton button); // Find Next, Replace or Replace All
    void HelpRequested();
    void Closing(); // the dialog is going away (Cancel, Escape, its close box, the frame)

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeTextRows();
    QWidget* MakeOptions();
    QWidget* MakeButtons();
    void UpdateButtons();
    void Press(FindButton button);

    bool findOnly_;
    bool changed_ = true;
    bool placed_ = false;
    bool closing_ = false;
    QPoint anchor_;
    QLineEdit* findWhat_ = nullptr;
    QLineEdit* replaceWith_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* scope_ = nullptr;
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
    QPushButton* findNext_ = nullptr;
    QPushButton* replace_ = nullptr;
    QPushButton* replaceAll_ = nullptr;
    QPushButton* help_ = nullptr;
};

} // namespace tn::ui
