// CSymbolDialog: Go to Symbol: the document's symbols and the project's, filtered as the user
// types a part of the name; Enter goes to the one selected.
#pragma once

#include "core/lsp/lsp_models.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;

namespace tn {
class CLspClient;
}

namespace tn::ui {

class CSymbolDialog final : public QDialog {
    Q_OBJECT
public:
    CSymbolDialog(CLspClient& client, std::string path, QWidget* parent);

    // The symbol chosen, once the dialog was accepted.
    std::optional<Location> Chosen() const { return chosen_; }
    // What the list shows now (tests read it).
    std::vector<SymbolItem> Shown() const { return shown_; }
    QLineEdit* NameField() const { return name_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnTextChanged();
    void Fill();
    void Accept();

    CLspClient& client_;
    std::string path_;
    QLineEdit* name_;
    QListWidget* list_;
    std::vector<SymbolItem> documentSymbols_;
    std::vector<SymbolItem> projectSymbols_;
    std::vector<SymbolItem> shown_;
    std::optional<Location> chosen_;
};

} // namespace tn::ui
