// The macro dialog (Tool:Macro): the last recording and the named macros in a list, Play with
// a count, Save under a name, Delete.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace tn::ui {

class CMacroController;

class CMacroDialog final : public QDialog {
    Q_OBJECT
public:
    // Control ids, which name the controls.
    enum Control : int {
        kList = 201,
        kName = 202,
        kCount = 203,
        kPlay = 1,
        kSave = 251,
        kDelete = 252,
        kClose = 2,
    };
    // The text of the list's first entry, the last recording.
    static constexpr const char* kLastRecording = "(last recording)";

    CMacroDialog(QWidget* parent, CMacroController& macros);

    // What Play chose: a macro's name (empty: the last recording) and how many times.
    const std::string& PlayName() const { return playName_; }
    int Count() const;

    QListWidget* List() const { return list_; }
    QLineEdit* NameField() const { return name_; }
    QSpinBox* CountField() const { return count_; }

private:
    void Fill();
    void Play();
    void Save();
    void Delete();
    std::string SelectedName() const;

    CMacroController& macros_;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QSpinBox* count_ = nullptr;
    std::string playName_;
};

} // namespace tn::ui
