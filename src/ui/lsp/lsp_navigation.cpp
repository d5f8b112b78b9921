// Going to definitions, declarations and the other file of a pair, back and forward through the
// places left, and the logs of references and problems.
#include "core/files/readable_file.h"
#include "core/lsp/text_positions.h"
#include "core/resources/string_ids.h"
#include "core/resources/string_table.h"
#include "core/settings/global_flags.h"
#include "ui/app/tn_app.h"
#include "ui/editor/tn_edit.h"
#include "ui/editor/tn_file_edit.h"
#include "ui/editor/tn_log.h"
#include "ui/lsp/lsp_binding.h"
#include "ui/lsp/lsp_controller.h"
#include "ui/shell/frame_services.h"

#include <algorithm>
#include <map>

namespace tn::ui {

namespace {

// The longest part of a source line a log line quotes.
constexpr std::size_t kQuotedLineBytes = 200;

std::string LineText(std::string_view text, std::size_t offset) {
    const std::size_t start = text.rfind('\n', offset == 0 ? 0 : offset - 1);
    const std::size_t from = start == std::string_view::npos || offset == 0 ? 0 : start + 1;
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos)
        end = text.size();
    std::string line(text.substr(from, std::min(end - from, kQuotedLineBytes)));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : line.substr(first);
}

std::size_t ColumnOf(std::string_view text, std::size_t offset) {
    const std::size_t start = offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);
    return offset - (start == std::string_view::npos ? 0 : start + 1) + 1;
}

} // namespace

CTnFileEdit* CLspController::WindowOf(const std::string& path) const {
    for (CTnChild* child : frame_.Children())
        if (auto* edit = dynamic_cast<CTnFileEdit*>(child);
            edit && (edit->flags & kWindowFileDocument) && edit->GetDocumentName() == path)
            return edit;
    return nullptr;
}

bool CLspController::OpenAtOffset(const Place& place) {
    if (!frame_.OpenFile(place.path, std::nullopt))
        return false;
    CTnFileEdit* window = WindowOf(place.path);
    if (!window)
        return false;
    if (window->IsLoading()) {
        window->WhenLoaded([this, place] { OpenAtOffset(place); });
        return true;
    }
    frame_.ActivateChild(*window);
    CTnEdit& edit = window->Edit();
    const auto offset = static_cast<TextPos>(std::min(place.offset, edit.GetTextLength()));
    edit.Extensions().SetSelection(offset, offset);
    edit.Extensions().CenterLine();
    return true;
}

bool CLspController::OpenAt(const std::string& path, TextPosition position) {
    if (!frame_.OpenFile(path, std::nullopt))
        return false;
    CTnFileEdit* window = WindowOf(path);
    if (!window)
        return false;
    if (window->IsLoading()) {
        window->WhenLoaded([this, path, position] { OpenAt(path, position); });
        return true;
    }
    if (!bindings_.count(window))
        Bind(window);
    const CLspDocument* document = client_.Document(path);
    const std::size_t offset = document ? document->OffsetOf(position)
                                        : OffsetOfPosition(window->Edit().GetText(), position,
                                                           client_.Encoding());
    return OpenAtOffset({path, offset});
}

void CLspController::JumpTo(const Location& location) {
    OpenAt(location.path, location.range.start);
}

void CLspController::GotoDefinition(bool declaration) {
    CLspBinding* binding = ReadyBinding();
    if (!binding)
        return;
    const Place from{binding->Path(), binding->Caret()};
    QPointer<CLspController> self(this);
    auto done = [self, from](std::optional<std::vector<Location>> found) {
        if (!self)
            return;
        if (!found || found->empty()) {
            self->Status(LoadStatusString(str::kLspNothingFound), 5);
            return;
        }
        self->back_.push_back(from);
        self->forward_.clear();
        self->JumpTo(found->front());
    };
    if (declaration)
        client_.Declaration(from.path, from.offset, done);
    else
        client_.Definition(from.path, from.offset, done);
}

void CLspController::NavigateBack() {
    CLspBinding* binding = ActiveBinding();
    if (back_.empty()) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    if (binding)
        forward_.push_back({binding->Path(), binding->Caret()});
    const Place target = back_.back();
    back_.pop_back();
    OpenAtOffset(target);
}

void CLspController::NavigateForward() {
    CLspBinding* binding = ActiveBinding();
    if (forward_.empty()) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    if (binding)
        back_.push_back({binding->Path(), binding->Caret()});
    const Place target = forward_.back();
    forward_.pop_back();
    OpenAtOffset(target);
}

void CLspController::SwitchHeaderSource() {
    CLspBinding* binding = ReadyBinding();
    if (!binding)
        return;
    const Place from{binding->Path(), binding->Caret()};
    QPointer<CLspController> self(this);
    client_.SwitchSourceHeader(from.path, [self, from](std::optional<std::string> other) {
        if (!self)
            return;
        if (!other || other->empty()) {
            self->Status(LoadStatusString(str::kLspNothingFound), 5);
            return;
        }
        self->back_.push_back(from);
        self->forward_.clear();
        self->OpenAtOffset({*other, 0});
    });
}

void CLspController::FindReferences() {
    CLspBinding* binding = ReadyBinding();
    if (!binding)
        return;
    const std::string_view text = binding->Window()->Edit().GetText();
    const std::size_t caret = std::min(binding->Caret(), text.size());
    std::size_t start = caret, end = caret;
    auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (start > 0 && isWord(text[start - 1]))
        --start;
    while (end < text.size() && isWord(text[end]))
        ++end;
    const std::string symbol(text.substr(start, end - start));
    QPointer<CLspController> self(this);
    client_.References(binding->Path(), caret,
                       [self, symbol](std::optional<std::vector<Location>> found) {
                           if (!self)
                               return;
                           if (!found || found->empty()) {
                               self->Status(LoadStatusString(str::kLspNothingFound), 5);
                               return;
                           }
                           self->FillReferenceLog(*found, symbol);
                       });
}

void CLspController::FillReferenceLog(const std::vector<Location>& locations,
                                      const std::string& symbol) {
    CTnChild* active = frame_.ActiveChild();
    if (!active)
        return;
    CTnLog* log = CTnLog::CreateForOutput(active->Frame(),
                                          DefaultOpenOptions(frame_.App().settings.flags, false, false),
                                          true);
    if (!log)
        return;
    log->SetTitleFormat(str::kReferencesTitle, symbol.c_str());
    std::vector<Location> sorted = locations;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Location& a, const Location& b) {
        return a.path != b.path ? a.path < b.path : a.range.start.line < b.range.start.line;
    });
    std::map<std::string, std::string> files; // the texts of files that are not open
    for (const Location& location : sorted) {
        std::string_view text;
        if (CTnFileEdit* window = WindowOf(location.path)) {
            text = window->Edit().GetText();
        } else {
            auto [entry, added] = files.try_emplace(location.path);
            if (added && ReadWholeFile(location.path, entry->second) != ReadResult::read)
                entry->second.clear();
            text = entry->second;
        }
        const std::size_t offset = OffsetOfPosition(text, location.range.start, client_.Encoding());
        log->AppendText(LoadString(str::kReferenceLine).c_str(), location.path.c_str(),
                        static_cast<int>(location.range.start.line + 1),
                        static_cast<int>(ColumnOf(text, offset)), LineText(text, offset).c_str());
        log->AppendText("\r\n");
    }
    log->MarkClean();
}

void CLspController::ShowProblems() {
    CLspBinding* binding = ActiveBinding();
    if (!binding) {
        frame_.Alert(MB_ICONEXCLAMATION);
        return;
    }
    const std::string path = binding->Path();
    std::vector<Diagnostic> list = binding->Diagnostics();
    std::stable_sort(list.begin(), list.end(), [](const Diagnostic& a, const Diagnostic& b) {
        return a.range.start.line < b.range.start.line;
    });
    const CLspDocument* document = client_.Document(path);
    const std::string text = document ? document->Text() : std::string();
    CTnLog* log = CTnLog::CreateForOutput(binding->Window()->Frame(),
                                          DefaultOpenOptions(frame_.App().settings.flags, false, false),
                                          true);
    if (!log)
        return;
    log->SetTitleFormat(str::kProblemsTitle, path.c_str());
    if (list.empty())
        log->AppendText("%s\r\n", LoadString(str::kNoProblems).c_str());
    for (const Diagnostic& diagnostic : list) {
        const std::size_t offset = document ? document->OffsetOf(diagnostic.range.start) : 0;
        log->AppendText(LoadString(str::kProblemLine).c_str(), path.c_str(),
                        static_cast<int>(diagnostic.range.start.line + 1),
                        static_cast<int>(ColumnOf(text, offset)),
                        LoadString(str::kSeverityError + static_cast<unsigned>(
                                                             std::clamp(diagnostic.severity, 1, 4) - 1))
                            .c_str(),
                        diagnostic.message.c_str());
        log->AppendText("\r\n");
    }
    log->MarkClean();
}

} // namespace tn::ui
