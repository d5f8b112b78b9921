// Go to Symbol and Rename Symbol: the dialogs, and a rename's edits applied to open documents
// (one undo step each) and to the other files (through the safe writer).
#include "core/files/readable_file.h"
#include "core/files/safe_file_writer.h"
#include "core/lsp/text_edits.h"
#include "core/resources/format.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "ui/app/tn_app.h"
#include "ui/editor/tn_edit.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/lsp/lsp_binding.h"
#include "ui/lsp/lsp_controller.h"
#include "ui/lsp/symbol_dialog.h"
#include "ui/shell/frame_services.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace tn::ui {

namespace {

// The dialog that asks for the new name, the old one given and selected.
class CRenameDialog final : public QDialog {
public:
    CRenameDialog(const std::string& current, QWidget* parent) : QDialog(parent) {
        setWindowTitle(QString::fromStdString(LoadString(str::kRenameTitle)));
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QString::fromStdString(LoadString(str::kRenameLabel)), this);
        name_ = new QLineEdit(QString::fromStdString(current), this);
        name_->setObjectName(QStringLiteral("newName"));
        name_->selectAll();
        label->setBuddy(name_);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        layout->addWidget(label);
        layout->addWidget(name_);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    }
    std::string Name() const { return name_->text().trimmed().toStdString(); }

private:
    QLineEdit* name_;
};

std::string WordAt(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::size_t start = offset, end = offset;
    while (start > 0 && isWord(text[start - 1]))
        --start;
    while (end < text.size() && isWord(text[end]))
        ++end;
    return std::string(text.substr(start, end - start));
}


} // namespace

void CLspController::GotoSymbol() {
    CLspBinding* binding = ReadyBinding();
    if (!binding)
        return;
    const Place from{binding->Path(), binding->Caret()};
    CSymbolDialog dialog(client_, from.path, &frame_.Window());
    if (frame_.App().Services().dialogs.Run(dialog) != QDialog::Accepted || !dialog.Chosen())
        return;
    back_.push_back(from);
    forward_.clear();
    JumpTo(*dialog.Chosen());
}

void CLspController::RenameSymbol() {
    CLspBinding* binding = ReadyBinding();
    if (!binding)
        return;
    CTnFileEdit* window = binding->Window();
    const std::size_t caret = binding->Caret();
    const std::string current = WordAt(window->Edit().GetText(), caret);
    if (current.empty()) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    CRenameDialog dialog(current, &frame_.Window());
    if (frame_.App().Services().dialogs.Run(dialog) != QDialog::Accepted || dialog.Name().empty() ||
        dialog.Name() == current)
        return;
    QPointer<CLspController> self(this);
    client_.Rename(binding->Path(), caret, dialog.Name(), [self](std::optional<WorkspaceEdit> edit) {
        if (!self)
            return;
        if (!edit || edit->files.empty()) {
            self->Status(LoadStatusString(str::kLspNothingFound), 5);
            return;
        }
        self->ApplyRename(*edit);
    });
}

void CLspController::ApplyRename(const WorkspaceEdit& edit) {
    const UserInterface& ui = frame_.App().Ui();
    // First the list of what changes; nothing is written before the user agrees.
    std::string files;
    int places = 0;
    for (const FileEdits& file : edit.files) {
        files += file.path + " (" + std::to_string(file.edits.size()) + ")\n";
        places += static_cast<int>(file.edits.size());
    }
    if (MessageBoxFormat(ui, MB_YESNO | MB_ICONQUESTION, str::kRenameConfirm, places,
                         files.c_str()) != IDYES)
        return;
    std::vector<std::string> written;
    for (const FileEdits& file : edit.files) {
        if (CTnFileEdit* window = WindowOf(file.path)) {
            std::vector<ByteEdit> edits;
            if (window->Edit().IsReadOnly() ||
                !ToByteEdits(window->Edit().GetText(), file.edits, client_.Encoding(), edits)) {
                MessageBoxFormat(ui, MB_OK | MB_ICONEXCLAMATION, str::kRenameFileChanged, file.path.c_str());
                continue;
            }
            ApplyByteEdits(window->Edit(), edits);
            continue;
        }
        std::string text;
        if (ReadWholeFile(file.path, text) != ReadResult::read ||
            !ApplyTextEdits(text, file.edits, client_.Encoding())) {
            MessageBoxFormat(ui, MB_OK | MB_ICONEXCLAMATION, str::kRenameFileChanged, file.path.c_str());
            continue;
        }
        CSafeFileWriter writer(ui, file.path);
        if (writer.Open() && writer.Write(text) && writer.Commit())
            written.push_back(file.path);
    }
    // The open documents changed as edits and are sent as such; the files written are not.
    for (auto& [window, binding] : bindings_)
        binding->Sync();
    client_.FilesChanged(written);
}

} // namespace tn::ui
