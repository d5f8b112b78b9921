// Completion and signature help in a bound window: the list filtered as the user types, and
// the chosen item's edits applied as one undo step.
#include "core/lsp/lsp_client.h"
#include "core/lsp/text_edits.h"
#include "core/platform/user_interface.h"
#include "ui/editor/tn_edit.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/lsp/lsp_binding.h"

#include <algorithm>

namespace tn::ui {

namespace {

constexpr char kListSeparator = '\n';

bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || c == '_' || byte >= 0x80;
}

char Lowered(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Lowered(text[i]) != Lowered(prefix[i]))
            return false;
    return true;
}

// The label as the list shows it: clangd marks items that add an #include with a bullet, and
// the others with a blank, before the name.
std::string ShownLabel(const CompletionItem& item) {
    std::string_view label = item.label;
    while (!label.empty() && label.front() == ' ')
        label.remove_prefix(1);
    if (label.substr(0, 3) == "\xE2\x80\xA2")
        label.remove_prefix(3);
    std::string shown(label);
    std::replace(shown.begin(), shown.end(), kListSeparator, ' ');
    return shown;
}

} // namespace

std::size_t CLspBinding::WordStart(std::size_t offset) const {
    const std::string_view text = Edit().GetText();
    offset = std::min(offset, text.size());
    while (offset > 0 && IsWordByte(text[offset - 1]))
        --offset;
    return offset;
}

void CLspBinding::Complete(std::string_view trigger) {
    if (!window_)
        return;
    Sync();
    if (!RequestCompletions(trigger) && trigger.empty())
        window_->Alert(MB_ICONEXCLAMATION);
}

bool CLspBinding::RequestCompletions(std::string_view trigger) {
    const std::size_t caret = Caret();
    QPointer<CLspBinding> self(this);
    const bool asked = client_.Complete(path_, caret, trigger, [self](std::optional<CompletionList> list) {
        if (!self || !self->window_ || !list)
            return;
        self->completions_ = std::move(list->items);
        self->incomplete_ = list->incomplete;
        std::stable_sort(self->completions_.begin(), self->completions_.end(),
                         [](const CompletionItem& a, const CompletionItem& b) {
                             return a.sortText < b.sortText;
                         });
        self->completing_ = true;
        self->FilterCompletions();
    });
    completionStart_ = WordStart(caret);
    return asked;
}

// The list is filtered at once by what is typed; a list the server cut short is asked for
// again, since the items that match what is typed now may be among those it left out.
void CLspBinding::RefineCompletions() {
    FilterCompletions();
    if (incomplete_)
        RequestCompletions({});
}

void CLspBinding::FilterCompletions() {
    CTnEdit& edit = Edit();
    const std::size_t caret = Caret();
    const std::string_view text = edit.GetText();
    if (caret < completionStart_ || caret > text.size()) {
        edit.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
        completing_ = false;
        return;
    }
    const std::string_view typed = text.substr(completionStart_, caret - completionStart_);
    shown_.clear();
    for (const CompletionItem& item : completions_)
        if (StartsWithIgnoringCase(item.filterText, typed))
            shown_.push_back(item);
    if (shown_.empty()) {
        edit.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
        completing_ = false;
        return;
    }
    ShowCompletionList();
}

void CLspBinding::ShowCompletionList() {
    CTnEdit& edit = Edit();
    std::string list;
    for (const CompletionItem& item : shown_) {
        if (!list.empty())
            list += kListSeparator;
        list += ShownLabel(item);
    }
    edit.SendScintilla(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>(kListSeparator));
    edit.SendScintilla(QsciScintillaBase::SCI_AUTOCSETORDER, 2UL); // SC_ORDER_CUSTOM: as given
    edit.SendScintilla(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1UL);
    edit.SendScintilla(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 0UL);
    edit.SendScintilla(QsciScintillaBase::SCI_AUTOCSETDROPRESTOFWORD, 0UL);
    edit.SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW,
                       static_cast<unsigned long>(Caret() - completionStart_), list.c_str());
}

void CLspBinding::OnCompletionChosen() {
    CTnEdit& edit = Edit();
    const long index = edit.SendScintilla(QsciScintillaBase::SCI_AUTOCGETCURRENT);
    // The control inserts nothing itself: the item's edits are applied instead.
    edit.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    completing_ = false;
    if (index >= 0 && static_cast<std::size_t>(index) < shown_.size())
        InsertCompletion(static_cast<std::size_t>(index));
}

void CLspBinding::InsertCompletion(std::size_t index) {
    if (index >= shown_.size() || !window_)
        return;
    CTnEdit& edit = Edit();
    if (edit.IsReadOnly()) {
        window_->Alert(MB_ICONEXCLAMATION);
        return;
    }
    Sync();
    const CompletionItem item = shown_[index];
    const CLspDocument* document = client_.Document(path_);
    const std::size_t caret = Caret();
    // The item's edit was made for the text of the request: it replaces from its start to the
    // caret, which has moved on by what was typed since.
    ByteEdit main{completionStart_, caret, item.insertText};
    if (item.hasEdit && document) {
        main.start = std::min(document->OffsetOf(item.edit.range.start), caret);
        main.end = std::max(caret, document->OffsetOf(item.edit.range.end));
        main.text = item.edit.newText;
    }
    std::vector<ByteEdit> edits = {main};
    if (document)
        for (const TextEdit& extra : item.additionalEdits)
            edits.push_back({document->OffsetOf(extra.range.start),
                             std::max(document->OffsetOf(extra.range.start),
                                      document->OffsetOf(extra.range.end)),
                             extra.newText});
    std::sort(edits.begin(), edits.end(),
              [](const ByteEdit& a, const ByteEdit& b) { return a.start > b.start; });
    for (std::size_t i = 1; i < edits.size(); ++i)
        if (edits[i].end > edits[i - 1].start)
            return window_->Alert(MB_ICONEXCLAMATION); // overlapping edits mean nothing
    std::ptrdiff_t shiftBefore = 0; // what the edits in front of the main one add
    for (const ByteEdit& edit : edits)
        if (edit.start < main.start)
            shiftBefore += static_cast<std::ptrdiff_t>(edit.text.size()) -
                           static_cast<std::ptrdiff_t>(edit.end - edit.start);
    inserting_ = true;
    ApplyByteEdits(edit, edits);
    inserting_ = false;
    const auto after = static_cast<TextPos>(static_cast<std::ptrdiff_t>(main.start + main.text.size()) + shiftBefore);
    edit.Extensions().SetSelection(after, after);
}

void CLspBinding::OnCharAdded(int character) {
    if (inserting_ || !window_)
        return;
    Sync();
    const std::size_t caret = Caret();
    const std::string_view text = Edit().GetText();
    const char before = caret >= 2 && caret <= text.size() ? text[caret - 2] : '\0';
    if (character == '.' || (character == '>' && before == '-') ||
        (character == ':' && before == ':')) {
        Complete(std::string(1, static_cast<char>(character)));
        return;
    }
    if (completing_) {
        if (IsWordByte(static_cast<char>(character)))
            RefineCompletions();
        else
            Edit().SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
    }
    if (character == '(' || character == ',')
        ShowSignature();
    else if (character == ')')
        Edit().SendScintilla(QsciScintillaBase::SCI_CALLTIPCANCEL);
}

void CLspBinding::ShowSignature() {
    Sync();
    const std::size_t caret = Caret();
    QPointer<CLspBinding> self(this);
    client_.Signature(path_, caret, [self, caret](std::optional<SignatureHelp> help) {
        if (!self || !self->window_)
            return;
        CTnEdit& edit = self->Edit();
        if (!help || help->signatures.empty()) {
            edit.SendScintilla(QsciScintillaBase::SCI_CALLTIPCANCEL);
            return;
        }
        const SignatureInformation& signature = help->signatures[help->activeSignature];
        edit.SendScintilla(QsciScintillaBase::SCI_CALLTIPSHOW,
                           static_cast<unsigned long>(edit.ShownPos(caret)),
                           signature.label.c_str());
        if (help->activeParameter < signature.parameters.size()) {
            const auto [from, to] = signature.parameters[help->activeParameter];
            edit.SendScintilla(QsciScintillaBase::SCI_CALLTIPSETHLT, static_cast<unsigned long>(from),
                               static_cast<long>(to));
        }
    });
}

} // namespace tn::ui
