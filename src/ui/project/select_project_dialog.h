// The Select Project Directory dialog (440): a path typed or chosen from the recent projects,
// Change To, Exit Project.
#pragma once

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QFileDialog;
class QPushButton;

namespace tn::ui {

class CSelectProjectDialog final : public QDialog {
    Q_OBJECT
public:
    enum Control : int {
        kChangeTo = 1,
        kCancel = 2,
        kPath = 241,
        kExitProject = 251,
        kBrowse = 252,
        kHelp = 259
    };
    // Asks for a folder, starting at the one given; empty when the user cancels.
    using FolderBrowser = std::function<std::string(const std::string& start)>;

    // `recent` is the recent project list (up to its first empty entry).
    CSelectProjectDialog(const std::string& projectDir, const std::vector<std::string>& recent,
                         std::function<void()> help, QWidget* parent = nullptr);

    // After OK: the directory to change to; empty for Exit Project.
    const std::string& ChosenPath() const { return chosenPath_; }
    int CurrentIndex() const { return currentIndex_; }
    QComboBox* PathBox() const { return path_; }
    QPushButton* Button(int id) const;

    void ChangeTo();
    void ExitProject();
    // Browse: the folder chosen goes into the box. The program's browser unless set here.
    void Browse();
    void SetBrowser(FolderBrowser browser) { browser_ = std::move(browser); }

private:
    void TextChanged(const QString& text);
    void ListChosen(int index);

    std::string projectDir_;
    std::string chosenPath_;
    int currentIndex_ = -1;
    QComboBox* path_;
    QPushButton* changeTo_;
    QPushButton* exitProject_;
    FolderBrowser browser_;
};

// The folder dialog of Browse: folders to choose, with the build files shown in them
// (Makefile, CMakeLists.txt...) so that a project folder is known by them.
QFileDialog* MakeProjectFolderDialog(QWidget* parent, const std::string& start);

} // namespace tn::ui
