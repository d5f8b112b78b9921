// The Go to Symbol dialog.
#include "ui/lsp/symbol_dialog.h"

#include "core/lsp/lsp_client.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

namespace tn::ui {

namespace {

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    return QString::fromStdString(text).contains(QString::fromStdString(part), Qt::CaseInsensitive);
}

QString ItemText(const SymbolItem& symbol) {
    QString text = QString(symbol.depth * 2, ' ') + QString::fromStdString(symbol.name);
    if (!symbol.container.empty())
        text += QStringLiteral("  (%1)").arg(QString::fromStdString(symbol.container));
    const std::string& path = symbol.location.path;
    const std::size_t slash = path.rfind('/');
    text += QStringLiteral("  %1:%2")
                .arg(QString::fromStdString(slash == std::string::npos ? path : path.substr(slash + 1)))
                .arg(symbol.location.range.start.line + 1);
    return text;
}

} // namespace

CSymbolDialog::CSymbolDialog(CLspClient& client, std::string path, QWidget* parent)
    : QDialog(parent), client_(client), path_(std::move(path)) {
    setWindowTitle(QString::fromStdString(LoadString(str::kGotoSymbolTitle)));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(QString::fromStdString(LoadString(str::kGotoSymbolLabel)), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("symbolName"));
    label->setBuddy(name_);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("symbolList"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(label);
    layout->addWidget(name_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(520, 420);
    connect(buttons, &QDialogButtonBox::accepted, this, &CSymbolDialog::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, [this] { Accept(); });
    connect(name_, &QLineEdit::textChanged, this, &CSymbolDialog::OnTextChanged);
    name_->installEventFilter(this);
    QPointer<CSymbolDialog> self(this);
    client_.DocumentSymbols(path_, [self](std::optional<std::vector<SymbolItem>> symbols) {
        if (!self || !symbols)
            return;
        self->documentSymbols_ = std::move(*symbols);
        self->Fill();
    });
}

void CSymbolDialog::OnTextChanged() {
    const std::string query = name_->text().toStdString();
    projectSymbols_.clear();
    Fill();
    if (query.empty())
        return;
    // Each change asks anew; the request it supersedes is cancelled.
    QPointer<CSymbolDialog> self(this);
    client_.WorkspaceSymbols(query, [self, query](std::optional<std::vector<SymbolItem>> symbols) {
        if (!self || !symbols || self->name_->text().toStdString() != query)
            return;
        self->projectSymbols_ = std::move(*symbols);
        self->Fill();
    });
}

void CSymbolDialog::Fill() {
    const std::string query = name_->text().toStdString();
    shown_.clear();
    for (const SymbolItem& symbol : documentSymbols_)
        if (query.empty() || ContainsIgnoringCase(symbol.name, query))
            shown_.push_back(symbol);
    for (SymbolItem symbol : projectSymbols_) {
        const bool known = std::any_of(shown_.begin(), shown_.end(), [&](const SymbolItem& s) {
            return s.name == symbol.name && s.location.path == symbol.location.path &&
                   s.location.range.start.line == symbol.location.range.start.line;
        });
        if (!known) {
            symbol.depth = 0;
            shown_.push_back(std::move(symbol));
        }
    }
    list_->clear();
    for (const SymbolItem& symbol : shown_)
        list_->addItem(ItemText(symbol));
    if (!shown_.empty())
        list_->setCurrentRow(0);
}

void CSymbolDialog::Accept() {
    const int row = list_->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= shown_.size()) {
        QApplication::beep();
        return;
    }
    chosen_ = shown_[static_cast<std::size_t>(row)].location;
    accept();
}

bool CSymbolDialog::eventFilter(QObject* watched, QEvent* event) {
    // Up and Down in the name field move through the list, so the hands stay on the keys.
    if (watched == name_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
            key == Qt::Key_PageDown) {
            QApplication::sendEvent(list_, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tn::ui
