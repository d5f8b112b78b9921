// CCompareDialog: the Compare Files dialog. Two file names under the working directory; OK
// checks them (each an existing file, not both the same) and keeps their full paths.
#pragma once

#include "core/platform/user_interface.h"

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tn::ui {

class CCompareDialog final : public QDialog {
    Q_OBJECT
public:
    static constexpr int kNameLimit = 260;

    // Asks for a file to compare; empty when the user cancelled.
    using Browser = std::function<std::string()>;

    CCompareDialog(QWidget* parent, const UserInterface& ui, Browser browse);

    // After OK: the full paths of the two files.
    const std::string& FirstFile() const { return first_; }
    const std::string& SecondFile() const { return second_; }

    QLineEdit* Field(int index) const { return fields_[index]; }
    QLabel* DirectoryLabel() const { return directory_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* BrowseButton() const { return browse_; }

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void UpdateOk();
    void Browse();

    const UserInterface& ui_;
    Browser browser_;
    QLabel* directory_;
    QLineEdit* fields_[2];
    QPushButton* ok_;
    QPushButton* browse_;
    int lastField_ = 0; // the field that had the focus last
    std::string first_;
    std::string second_;
};

} // namespace tn::ui
