// CTnFileDialog: the Open, Save As and Paste File dialog, with the Read Only, View in Hex and
// File Format controls of the program.
#pragma once

#include <QFileDialog>

#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tn::ui {

enum FileDialogFlag : unsigned {
    kDialogMultiSelect = 0x01,
    kDialogHideReadOnly = 0x02,
    kDialogFileMustExist = 0x04,
    kDialogOverwritePrompt = 0x08,
    kDialogOfferHexView = 0x10, // the program's own: View in Hex is shown
};

class CTnFileDialog final : public QFileDialog {
    Q_OBJECT
public:
    // Control ids of the dialog's own controls.
    static constexpr int kReadOnlyId = 1040;
    static constexpr int kHexViewId = 1041;
    static constexpr int kFormatDosId = 1056;
    static constexpr int kFormatUnixId = 1057;
    static constexpr int kFormatMacId = 1058;
    static constexpr int kFormatGroupId = 1072;

    // `filterText` is the FileFilter setting (the default filters when empty); `filterIndex`
    // is the filter chosen last in any of the dialogs, offered first and updated on OK.
    CTnFileDialog(QWidget* parent, bool open, const std::string& initialName, unsigned flags,
                  const std::string& filterText, int& filterIndex);
    ~CTnFileDialog() override;

    // The File Format buttons of a save dialog: 0 DOS, 1 Unix, 2 Mac.
    void SetFormat(int format);
    int Format() const;
    bool IsReadOnly() const;
    bool IsHexView() const;
    // The chosen names as bytes, full paths.
    std::vector<std::string> FileNames() const;

    // The position of the chosen filter in the list.
    int SelectedFilterIndex() const;

    QCheckBox* ReadOnlyBox() const { return readOnly_; }
    QCheckBox* HexViewBox() const { return hexView_; }
    QGroupBox* FormatGroup() const { return formatGroup_; }
    QRadioButton* FormatButton(int format) const;

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepTypedNamesOpenable();
    bool TypedNamesOpen() const;
    void AddControls(unsigned flags, bool open);
    void WidenSizeColumn();
    void SetFilters(const std::string& filterText);

    int& filterIndex_;
    bool mayCreate_ = false; // an open dialog whose name need not exist yet
    QStringList filters_;
    QStringList accepted_;
    QLineEdit* nameEdit_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QCheckBox* readOnly_ = nullptr;
    QCheckBox* hexView_ = nullptr;
    QGroupBox* formatGroup_ = nullptr;
    QRadioButton* formats_[3] = {};
};

} // namespace tn::ui
