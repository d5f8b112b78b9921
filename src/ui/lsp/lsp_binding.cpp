// A file edit window bound to the language client: its changes, diagnostics and hover texts.
#include "ui/lsp/lsp_binding.h"

#include "core/lsp/lsp_client.h"
#include "core/platform/user_interface.h"
#include "ui/editor/tn_edit.h"
#include "ui/editor/tn_file_edit.h"

#include <QCursor>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <map>

namespace tn::ui {

namespace {

// Indicators and markers of their own, clear of the lexer's and the folding margin's.
constexpr int kFirstIndicator = 20; // + severity - 1
constexpr int kFirstMarker = 16; // the build messages use 20 and 21
constexpr int kSeverities = 3; // errors, warnings, and the rest as information
constexpr int kDwellMs = 600;

int SeverityIndex(int severity) {
    return std::clamp(severity, 1, kSeverities) - 1;
}

} // namespace

QString PlainToolTip(const std::string& text) {
    // Blanks and line breaks kept (hover texts align parameters), long lines still wrapped.
    return "<p style=\"white-space:pre-wrap\">" + QString::fromStdString(text).toHtmlEscaped() +
           "</p>";
}

void CLspOpenDocuments::Open(const std::string& path, std::string_view text) {
    if (++users_[path] == 1)
        client_.OpenDocument(path, text);
}

void CLspOpenDocuments::Close(const std::string& path) {
    const auto found = users_.find(path);
    if (found == users_.end() || --found->second > 0)
        return;
    users_.erase(found);
    client_.CloseDocument(path);
}

int CLspOpenDocuments::Users(const std::string& path) const {
    const auto found = users_.find(path);
    return found == users_.end() ? 0 : found->second;
}

CLspBinding::CLspBinding(CTnFileEdit& window, CLspClient& client, CLspOpenDocuments& documents,
                         IStatusMessages& status, std::string path)
    : QObject(&window), window_(&window), client_(client), documents_(documents),
      status_(status), path_(std::move(path)) {
    CTnEdit& edit = Edit();
    // A change reported (the user's, before it is made) or seen (the program's, once the view
    // updates): the copy follows when the event loop is idle.
    connect(&edit, &QsciScintillaBase::SCN_MODIFIED, this, [this] { ScheduleSync(); });
    connect(&edit, &QsciScintillaBase::SCN_CHARADDED, this, &CLspBinding::OnCharAdded);
    connect(&edit, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & QsciScintillaBase::SC_UPDATE_CONTENT)
            ScheduleSync();
        if (updated & QsciScintillaBase::SC_UPDATE_SELECTION)
            OnCaretMoved();
    });
    edit.SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, static_cast<unsigned long>(kDwellMs));
    connect(&edit, &QsciScintillaBase::SCN_DWELLSTART, this, &CLspBinding::OnDwellStart);
    connect(&edit, &QsciScintillaBase::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
    connect(&edit, QOverload<const char*, int>::of(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
            [this](const char*, int) { OnCompletionChosen(); });
    connect(&edit, &QsciScintillaBase::SCN_AUTOCCANCELLED, this, [this] { completing_ = false; });
    connect(&edit, &QsciScintillaBase::SCN_AUTOCCHARDELETED, this, [this] {
        if (completing_)
            RefineCompletions();
    });
    edit.installEventFilter(this);
    DefineStyles();
    const std::string_view text = edit.GetText();
    documents_.Open(path_, text);
}

CLspBinding::~CLspBinding() {
    // Let go while the window stays (the client switched off): its marks go too.
    if (window_) {
        diagnostics_.clear();
        Paint();
        Edit().removeEventFilter(this);
    }
    documents_.Close(path_);
}

CTnEdit& CLspBinding::Edit() const {
    return window_->Edit();
}

void CLspBinding::Rename(std::string path) {
    documents_.Close(path_);
    path_ = std::move(path);
    documents_.Open(path_, Edit().GetText());
}

void CLspBinding::DefineStyles() {
    CTnEdit& edit = Edit();
    static const unsigned long kColours[kSeverities] = {0x2020E0, 0x00A0E0, 0xC08000}; // BGR
    for (int i = 0; i < kSeverities; ++i) {
        const unsigned long indicator = static_cast<unsigned long>(kFirstIndicator + i);
        edit.SendScintilla(QsciScintillaBase::SCI_INDICSETSTYLE, indicator,
                           static_cast<long>(QsciScintillaBase::INDIC_SQUIGGLE));
        edit.SendScintilla(QsciScintillaBase::SCI_INDICSETFORE, indicator, static_cast<long>(kColours[i]));
        const unsigned long marker = static_cast<unsigned long>(kFirstMarker + i);
        edit.SendScintilla(QsciScintillaBase::SCI_MARKERDEFINE, marker,
                           static_cast<long>(QsciScintillaBase::SC_MARK_CIRCLE));
        edit.SendScintilla(QsciScintillaBase::SCI_MARKERSETFORE, marker, static_cast<long>(kColours[i]));
        edit.SendScintilla(QsciScintillaBase::SCI_MARKERSETBACK, marker, static_cast<long>(kColours[i]));
    }
    // The line-selection strip shows the marks.
    const long markers = ((1L << kSeverities) - 1) << kFirstMarker;
    const long mask = edit.SendScintilla(QsciScintillaBase::SCI_GETMARGINMASKN, 0UL);
    edit.SendScintilla(QsciScintillaBase::SCI_SETMARGINMASKN, 0UL, mask | markers);
}

void CLspBinding::ScheduleSync() {
    if (syncScheduled_)
        return;
    syncScheduled_ = true;
    QTimer::singleShot(0, this, [this] {
        syncScheduled_ = false;
        Sync();
    });
}

void CLspBinding::Sync() {
    const CLspDocument* document = client_.Document(path_);
    if (!window_ || !document)
        return;
    const std::string_view now = Edit().GetText();
    const std::string_view old = document->Text();
    // A text too large for the server is never sent: while it and the copy both stay so, the
    // copy is left behind instead of compared at every change; one difference catches it up.
    if (now.size() > kMaxDocumentBytes && old.size() > kMaxDocumentBytes)
        return;
    if (old == now)
        return;
    const TextDifference change = DifferenceOf(old, now);
    client_.EditDocument(path_, change.offset, change.removed, change.inserted);
}

void CLspBinding::ShowDiagnostics(std::vector<Diagnostic> diagnostics) {
    diagnostics_ = std::move(diagnostics);
    ++publications_;
    Paint();
    caretMessage_.clear();
    OnCaretMoved();
}

void CLspBinding::Paint() {
    CTnEdit& edit = Edit();
    const CLspDocument* document = client_.Document(path_);
    const long length = static_cast<long>(edit.GetTextLength());
    for (int i = 0; i < kSeverities; ++i) {
        edit.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT,
                           static_cast<unsigned long>(kFirstIndicator + i));
        edit.SendScintilla(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0UL, length);
        edit.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, static_cast<unsigned long>(kFirstMarker + i));
    }
    painted_.clear();
    if (!document)
        return;
    std::map<std::size_t, int> worstOfLine;
    for (std::size_t i = 0; i < diagnostics_.size(); ++i) {
        const Diagnostic& diagnostic = diagnostics_[i];
        std::size_t start = document->OffsetOf(diagnostic.range.start);
        std::size_t end = document->OffsetOf(diagnostic.range.end);
        if (end <= start && start < static_cast<std::size_t>(length))
            end = start + 1; // a point still gets a mark the width of a character
        const int severity = SeverityIndex(diagnostic.severity);
        edit.SendScintilla(QsciScintillaBase::SCI_SETINDICATORCURRENT,
                           static_cast<unsigned long>(kFirstIndicator + severity));
        const TextPos shownStart = edit.ShownPos(start);
        edit.SendScintilla(QsciScintillaBase::SCI_INDICATORFILLRANGE,
                           static_cast<unsigned long>(shownStart),
                           static_cast<long>(edit.ShownPos(end) - shownStart));
        // The row the diagnostic starts on (a long line is shown in rows).
        const auto line = static_cast<std::size_t>(edit.SendScintilla(
            QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(shownStart)));
        const auto mark = worstOfLine.emplace(line, severity).first;
        mark->second = std::min(mark->second, severity);
        painted_.push_back({start, end, i});
    }
    // One mark a line, the worst of its diagnostics: marks drawn over each other would show
    // whichever came last.
    for (const auto& [line, severity] : worstOfLine)
        edit.SendScintilla(QsciScintillaBase::SCI_MARKERADD, static_cast<unsigned long>(line),
                           static_cast<long>(kFirstMarker + severity));
    std::stable_sort(painted_.begin(), painted_.end(), [&](const Painted& a, const Painted& b) {
        return diagnostics_[a.index].severity < diagnostics_[b.index].severity;
    });
}

std::string CLspBinding::DiagnosticAt(std::size_t offset) const {
    for (const Painted& painted : painted_)
        if (offset >= painted.start && offset <= painted.end)
            return diagnostics_[painted.index].message;
    return {};
}

std::size_t CLspBinding::Caret() const {
    TextPos start = 0, end = 0;
    Edit().GetSel(start, end);
    return static_cast<std::size_t>(end);
}

void CLspBinding::OnCaretMoved() {
    std::string message = DiagnosticAt(Caret());
    if (message == caretMessage_)
        return;
    const bool wasShown = !caretMessage_.empty();
    caretMessage_ = message;
    if (!message.empty() || wasShown)
        status_.ShowStatusMessage(message, 0);
}

void CLspBinding::OnDwellStart(int position, int x, int y) {
    if (position < 0 || !window_)
        return;
    Sync();
    position = static_cast<int>(Edit().RealPos(static_cast<TextPos>(position)));
    const std::string message = DiagnosticAt(static_cast<std::size_t>(position));
    const QPoint at = Edit().viewport()->mapToGlobal(QPoint(x, y));
    if (!message.empty()) {
        QToolTip::showText(at, PlainToolTip(message), &Edit());
        return;
    }
    QPointer<CLspBinding> self(this);
    client_.Hover(path_, static_cast<std::size_t>(position), [self, at](std::optional<HoverText> hover) {
        if (self && hover && self->window_)
            QToolTip::showText(at, PlainToolTip(hover->text), &self->Edit());
    });
}

void CLspBinding::ShowHover(std::size_t offset, bool atMouse) {
    CTnEdit& edit = Edit();
    QPoint at = QCursor::pos();
    if (!atMouse) {
        const auto shown = static_cast<long>(edit.ShownPos(offset));
        const int x = static_cast<int>(edit.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, shown));
        const int y = static_cast<int>(edit.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, shown));
        at = edit.viewport()->mapToGlobal(QPoint(x, y + edit.LineHeight()));
    }
    QPointer<CLspBinding> self(this);
    const bool asked = client_.Hover(path_, offset, [self, at](std::optional<HoverText> hover) {
        if (!self || !self->window_)
            return;
        if (!hover) {
            self->window_->Alert(MB_ICONEXCLAMATION);
            return;
        }
        QToolTip::showText(at, PlainToolTip(hover->text), &self->Edit());
    });
    if (!asked)
        window_->Alert(MB_ICONEXCLAMATION);
}

bool CLspBinding::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !window_ || watched != &Edit())
        return false;
    CTnEdit& edit = Edit();
    if (!edit.SendScintilla(QsciScintillaBase::SCI_AUTOCACTIVE))
        return false;
    // While the list shows, Enter and Tab choose from it and Escape closes it; the editor's
    // own handling of these keys (indentation) waits.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        edit.SendScintilla(QsciScintillaBase::SCI_AUTOCCOMPLETE);
        return true;
    }
    if (key == Qt::Key_Escape) {
        edit.SendScintilla(QsciScintillaBase::SCI_AUTOCCANCEL);
        completing_ = false;
        return true;
    }
    return false;
}

void ApplyByteEdits(CTnEdit& edit, const std::vector<ByteEdit>& edits) {
    edit.BeginUndoStep();
    for (const ByteEdit& change : edits) {
        edit.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE,
                           static_cast<unsigned long>(edit.ShownPos(change.start)),
                           static_cast<long>(edit.ShownPos(change.end)));
        edit.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<unsigned long>(change.text.size()),
                           change.text.c_str());
    }
    edit.EndUndoStep();
}

} // namespace tn::ui
