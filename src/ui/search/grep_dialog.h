// CGrepDialog: the modeless Global Search dialog. It stays open between searches; OK asks for
// the search (SearchRequested), and Cancel or closing tells that it goes (the same signal, with
// Closing() true).
#pragma once

#include "core/search/global_search.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tn::ui {

class IFrameServices;

class CGrepDialog final : public QDialog {
    Q_OBJECT
public:
    // Control ids.
    static constexpr int kSearchForId = 201;
    static constexpr int kInFilesId = 202;
    static constexpr int kInDirectoryId = 203;
    static constexpr int kDefaultsId = 251;
    static constexpr int kBrowseId = 252;
    static constexpr int kHelpId = 259;
    static constexpr int kMatchCaseId = 261;
    static constexpr int kWholeWordId = 262;
    static constexpr int kListLinesId = 263;
    static constexpr int kSubfoldersId = 264;
    static constexpr int kHelpTopic = 3;

    // The fields start with the current directory, Include Subfolders as the settings keep it.
    explicit CGrepDialog(IFrameServices& frame);
    ~CGrepDialog() override;

    // The request of the last OK.
    const GrepRequest& Request() const { return request_; }
    bool Closing() const { return closing_; }
    // Fills the fields as when the dialog opens: the files of the compiler preset, the
    // directory and the boxes; false when memory ran out (reported).
    bool InitFields();
    // The Defaults button: the fields as at the start, then the focus in "Search For".
    void Defaults();
    // Where the frame puts the focus after a refused search.
    void FocusSearchFor();
    void FocusDirectory();

    QLineEdit* SearchFor() const { return searchFor_; }
    QLineEdit* InFiles() const { return inFiles_; }
    QLineEdit* InDirectory() const { return inDirectory_; }
    QCheckBox* MatchCaseBox() const { return matchCase_; }
    QCheckBox* WholeWordBox() const { return wholeWord_; }
    QCheckBox* ListLinesBox() const { return listLines_; }
    QCheckBox* SubfoldersBox() const { return subfolders_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* DefaultsButton() const { return defaults_; }
    QPushButton* BrowseButton() const { return browse_; }
    QPushButton* HelpButton() const { return help_; }

signals:
    // UM_GLOBALSEARCH: the request of OK is ready, or the dialog closes. The search runs
    // before the signal returns.
    void SearchRequested();

public slots:
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* MakeFields();
    QWidget* MakeBoxes();
    QWidget* MakeButtons();
    void UpdateOk();
    void Browse();
    void Help();

    IFrameServices& frame_;
    GrepRequest request_;
    bool closing_ = false;
    QLineEdit* searchFor_ = nullptr;
    QLineEdit* inFiles_ = nullptr;
    QLineEdit* inDirectory_ = nullptr;
    QCheckBox* matchCase_ = nullptr;
    QCheckBox* wholeWord_ = nullptr;
    QCheckBox* listLines_ = nullptr;
    QCheckBox* subfolders_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* defaults_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* help_ = nullptr;
};

} // namespace tn::ui
