// CTnFileDialog: a non-native file dialog with the program's controls below the file type.
#include "ui/editor/tn_file_dialog.h"

#include "ui/editor/file_filter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace tn::ui {

CTnFileDialog::CTnFileDialog(QWidget* parent, bool open, const std::string& initialName,
                             unsigned flags, const std::string& filterText, int& filterIndex)
    : QFileDialog(parent), filterIndex_(filterIndex) {
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::HideNameFilterDetails);
    setWindowTitle(open ? "Open" : "Save As");
    // The dialog starts in the current directory, the active document's.
    setDirectory(QDir::currentPath());
    setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (!open)
        setFileMode(QFileDialog::AnyFile);
    else if (flags & kDialogMultiSelect)
        setFileMode(QFileDialog::ExistingFiles);
    else
        setFileMode(QFileDialog::ExistingFile);
    mayCreate_ = open && !(flags & kDialogFileMustExist);
    if (!(flags & kDialogOverwritePrompt))
        setOption(QFileDialog::DontConfirmOverwrite);
    SetFilters(filterText);
    AddControls(flags, open);
    if (open)
        KeepTypedNamesOpenable();
    if (!initialName.empty())
        selectFile(QFile::decodeName(QByteArray::fromStdString(initialName)));
    WidenSizeColumn();
}

// The detail view's Size column takes the widest size the dialog writes ("1,023.99 KiB" in
// the locale's digits), with the view's margins.
void CTnFileDialog::WidenSizeColumn() {
    constexpr int kSizeColumn = 1;
    for (QTreeView* view : findChildren<QTreeView*>()) {
        QHeaderView* header = view->header();
        if (!header || header->count() <= kSizeColumn)
            continue;
        const QString widest = QLocale::system().formattedDataSize(1023 * 1024 + 1013) + "  ";
        const int wanted = view->fontMetrics().horizontalAdvance(widest) +
                           2 * view->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, view);
        header->resizeSection(kSizeColumn, std::max(header->sectionSize(kSizeColumn), wanted));
    }
}

CTnFileDialog::~CTnFileDialog() = default;

void CTnFileDialog::SetFilters(const std::string& filterText) {
    for (const FileFilter& filter : ParseFileFilter(filterText))
        filters_ << QString::fromStdString(DialogFilterText(filter));
    setNameFilters(filters_);
    if (filterIndex_ < 0 || filterIndex_ >= filters_.size())
        filterIndex_ = 0;
    selectNameFilter(filters_.value(filterIndex_));
}

void CTnFileDialog::AddControls(unsigned flags, bool open) {
    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    readOnly_ = new QCheckBox("&Read Only", row);
    readOnly_->setObjectName("1040");
    hexView_ = new QCheckBox("View in &Hex", row);
    hexView_->setObjectName("1041");
    formatGroup_ = new QGroupBox("File Format", row);
    formatGroup_->setObjectName("1072");
    auto* formatLayout = new QHBoxLayout(formatGroup_);
    const char* names[] = {"&DOS", "&Unix", "&Mac"};
    for (int i = 0; i < 3; ++i) {
        formats_[i] = new QRadioButton(names[i], formatGroup_);
        formats_[i]->setObjectName(QString::number(kFormatDosId + i));
        formatLayout->addWidget(formats_[i]);
    }
    formats_[0]->setChecked(true);
    rowLayout->addWidget(readOnly_);
    rowLayout->addWidget(hexView_);
    rowLayout->addWidget(formatGroup_);
    rowLayout->addStretch(1);
    readOnly_->setVisible(!(flags & kDialogHideReadOnly));
    hexView_->setVisible(flags & kDialogOfferHexView);
    formatGroup_->setVisible(!open);
    // View in Hex is read-only viewing: ticking it ticks Read Only, clearing Read Only
    // clears it.
    connect(hexView_, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            readOnly_->setChecked(true);
    });
    connect(readOnly_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            hexView_->setChecked(false);
    });
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(row, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout()->addWidget(row);
}

// The toolkit greys Open for a typed name that the filter hides (or that does not exist yet);
// a name the user types opens whatever the filter, so Open comes back on after the toolkit's
// own check, which runs first on every change of the name.
void CTnFileDialog::KeepTypedNamesOpenable() {
    nameEdit_ = findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = findChild<QDialogButtonBox*>("buttonBox");
    openButton_ = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
    if (!nameEdit_ || !openButton_)
        return;
    connect(nameEdit_, &QLineEdit::textChanged, this, [this] {
        if (!openButton_->isEnabled() && TypedNamesOpen())
            openButton_->setEnabled(true);
    });
    openButton_->installEventFilter(this);
}

bool CTnFileDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == openButton_ && event->type() == QEvent::EnabledChange &&
        !openButton_->isEnabled() && TypedNamesOpen())
        openButton_->setEnabled(true);
    return QFileDialog::eventFilter(watched, event);
}

// Typed names (no wildcards: those filter the list) that all exist, or one new name where the
// dialog may create it.
bool CTnFileDialog::TypedNamesOpen() const {
    const QString text = nameEdit_->text().trimmed();
    if (text.isEmpty() || text.contains('*') || text.contains('?'))
        return false;
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return false;
    for (const QString& file : files)
        if (!QFileInfo::exists(file) && !(mayCreate_ && files.size() == 1))
            return false;
    return true;
}

int CTnFileDialog::SelectedFilterIndex() const {
    // With the details hidden the dialog names a filter by its description alone.
    const QString selected = selectedNameFilter();
    for (int i = 0; i < filters_.size(); ++i) {
        const QString& filter = filters_[i];
        if (filter == selected || filter.left(filter.lastIndexOf('(')).trimmed() == selected)
            return i;
    }
    return 0;
}

void CTnFileDialog::SetFormat(int format) {
    if (format >= 0 && format < 3)
        formats_[format]->setChecked(true);
}

int CTnFileDialog::Format() const {
    for (int i = 0; i < 3; ++i)
        if (formats_[i]->isChecked())
            return i;
    return 0;
}

QRadioButton* CTnFileDialog::FormatButton(int format) const {
    return format >= 0 && format < 3 ? formats_[format] : nullptr;
}

bool CTnFileDialog::IsReadOnly() const {
    return !readOnly_->isHidden() && readOnly_->isChecked();
}
bool CTnFileDialog::IsHexView() const {
    return !hexView_->isHidden() && hexView_->isChecked();
}

std::vector<std::string> CTnFileDialog::FileNames() const {
    std::vector<std::string> names;
    for (const QString& name : accepted_)
        names.push_back(QFile::encodeName(name).toStdString());
    return names;
}

void CTnFileDialog::accept() {
    const QStringList files = selectedFiles();
    filterIndex_ = SelectedFilterIndex();
    accepted_ = files;
    // The open dialog takes one new name too: opening it offers to create the file.
    // (A name with wildcards stays the dialog's: it filters the list.)
    if (mayCreate_ && files.size() == 1 && !QFileInfo::exists(files[0]) &&
        !files[0].contains('*') && !files[0].contains('?')) {
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
}

} // namespace tn::ui
