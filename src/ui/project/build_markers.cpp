// Markers of build messages in the source windows.
#include "ui/project/build_markers.h"

#include "ui/editor/tn_edit.h"

#include <QToolTip>
#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <set>
#include <utility>

namespace tn::ui {

namespace {

// Margin 0 is the selection strip, 1 the line numbers, 2 the folds.
constexpr unsigned long kNumberMargin = 1;
constexpr unsigned long kMarkerMargin = 3;
constexpr long kMarkerMarginWidth = 14;
constexpr long kDwellMilliseconds = 400;
constexpr int kMarkerMask =
    (1 << CBuildMarkers::kErrorMarker) | (1 << CBuildMarkers::kWarningMarker);

} // namespace

void CBuildMarkers::Prepare(CTnEdit& edit) {
    edit.SendScintilla(QsciScintillaBase::SCI_MARKERDEFINE, kErrorMarker,
                       static_cast<long>(QsciScintillaBase::SC_MARK_CIRCLE));
    edit.SendScintilla(QsciScintillaBase::SCI_MARKERSETBACK, kErrorMarker, 0x2020d0L); // BGR red
    edit.SendScintilla(QsciScintillaBase::SCI_MARKERDEFINE, kWarningMarker,
                       static_cast<long>(QsciScintillaBase::SC_MARK_SHORTARROW));
    edit.SendScintilla(QsciScintillaBase::SCI_MARKERSETBACK, kWarningMarker, 0x20a0e0L); // orange
    // The line number margin would draw them too (Scintilla gives margin 1 every marker).
    const long numberMask =
        edit.SendScintilla(QsciScintillaBase::SCI_GETMARGINMASKN, kNumberMargin);
    edit.SendScintilla(QsciScintillaBase::SCI_SETMARGINMASKN, kNumberMargin,
                       numberMask & ~static_cast<long>(kMarkerMask));
    edit.SendScintilla(QsciScintillaBase::SCI_SETMARGINTYPEN, kMarkerMargin,
                       static_cast<long>(QsciScintillaBase::SC_MARGIN_SYMBOL));
    edit.SendScintilla(QsciScintillaBase::SCI_SETMARGINMASKN, kMarkerMargin,
                       static_cast<long>(kMarkerMask));
    edit.SendScintilla(QsciScintillaBase::SCI_SETMARGINWIDTHN, kMarkerMargin, kMarkerMarginWidth);
    edit.SendScintilla(QsciScintillaBase::SCI_SETMOUSEDWELLTIME, kDwellMilliseconds);
    QPointer<CTnEdit> guarded(&edit);
    connect(&edit, &QsciScintillaBase::SCN_DWELLSTART, this, [this, guarded](int, int x, int y) {
        if (guarded)
            ShowToolTip(*guarded, x, y);
    });
    connect(&edit, &QsciScintillaBase::SCN_DWELLEND, this, [] { QToolTip::hideText(); });
}

void CBuildMarkers::Apply(CTnEdit& edit, const std::string& file, const CBuildMessages& messages) {
    std::vector<Mark> marks;
    // A header's fault comes once from every file that includes it: one marker, one text.
    std::set<std::pair<int, std::string>> seen;
    for (const BuildMessage& message : messages.All()) {
        if (message.kind == MessageKind::note || message.file != file || message.line <= 0 ||
            !seen.emplace(message.line, message.text).second)
            continue;
        if (marks.empty() && !Marked(edit))
            Prepare(edit);
        const int marker = message.kind == MessageKind::error ? kErrorMarker : kWarningMarker;
        const long handle = edit.SendScintilla(QsciScintillaBase::SCI_MARKERADD,
                                               edit.RowOfLine(static_cast<std::size_t>(message.line - 1)),
                                               static_cast<long>(marker));
        if (handle >= 0)
            marks.push_back({static_cast<int>(handle), message.text});
    }
    if (marks.empty())
        return;
    auto found = std::find_if(edits_.begin(), edits_.end(),
                              [&](const MarkedEdit& marked) { return marked.edit == &edit; });
    if (found == edits_.end())
        edits_.push_back({&edit, std::move(marks)});
    else
        found->marks.insert(found->marks.end(), marks.begin(), marks.end());
}

void CBuildMarkers::ClearAll() {
    for (MarkedEdit& marked : edits_) {
        if (!marked.edit)
            continue;
        CTnEdit& edit = *marked.edit;
        edit.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, kErrorMarker);
        edit.SendScintilla(QsciScintillaBase::SCI_MARKERDELETEALL, kWarningMarker);
        edit.SendScintilla(QsciScintillaBase::SCI_SETMARGINWIDTHN, kMarkerMargin, 0L);
        disconnect(&edit, nullptr, this, nullptr);
    }
    edits_.clear();
}

bool CBuildMarkers::Marked(const CTnEdit& edit) const {
    return std::any_of(edits_.begin(), edits_.end(),
                       [&](const MarkedEdit& marked) { return marked.edit == &edit; });
}

std::string CBuildMarkers::TextAt(const CTnEdit& edit, int line) const {
    std::string text;
    for (const MarkedEdit& marked : edits_) {
        if (marked.edit != &edit)
            continue;
        for (const Mark& mark : marked.marks) {
            const long at = const_cast<CTnEdit&>(edit).SendScintilla(
                QsciScintillaBase::SCI_MARKERLINEFROMHANDLE,
                static_cast<unsigned long>(mark.handle));
            if (at != line)
                continue;
            if (!text.empty())
                text += '\n';
            text += mark.text;
        }
    }
    return text;
}

void CBuildMarkers::ShowToolTip(CTnEdit& edit, int x, int y) {
    const long position = edit.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT,
                                             static_cast<unsigned long>(x), static_cast<long>(y));
    const long line = edit.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION,
                                         static_cast<unsigned long>(position));
    const std::string text = TextAt(edit, static_cast<int>(line));
    if (text.empty())
        return;
    QToolTip::showText(edit.viewport()->mapToGlobal(QPoint(x, y)), QString::fromStdString(text),
                       &edit);
}

} // namespace tn::ui
