// CExtractDialog: the Extract Strings dialog. The binary files (names or wildcards) and the
// filter pattern; OK takes both as they are, the command checks the pattern.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tn::ui {

struct ExtractFields {
    std::string binaryFiles;
    std::string filterPattern;
};

class CExtractDialog final : public QDialog {
    Q_OBJECT
public:
    // Asks for binary files; their names separated by blanks, empty when the user cancelled.
    using Browser = std::function<std::string()>;

    CExtractDialog(QWidget* parent, ExtractFields fields, Browser browse,
                   std::function<void()> help);

    // After OK: the two texts.
    const ExtractFields& Fields() const { return fields_; }

    QLineEdit* FilesField() const { return files_; }
    QLineEdit* PatternField() const { return pattern_; }
    QLabel* DirectoryLabel() const { return directory_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* BrowseButton() const { return browse_; }
    QPushButton* HelpButton() const { return help_; }

public slots:
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void UpdateOk();
    void Browse();

    ExtractFields fields_;
    Browser browser_;
    std::function<void()> helpAction_;
    QLabel* directory_;
    QLineEdit* files_;
    QLineEdit* pattern_;
    QPushButton* ok_;
    QPushButton* browse_;
    QPushButton* help_;
};

} // namespace tn::ui
