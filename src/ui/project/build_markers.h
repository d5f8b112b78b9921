// The margin markers of a build's errors and warnings in the open source windows: one on every
// line a message names, its text shown when the mouse rests on the line. Scintilla keeps each
// marker on its line through edits; the next build takes them all away.
#pragma once

#include "core/build/build_messages.h"

#include <QObject>
#include <QPointer>

#include <string>
#include <vector>

namespace tn::ui {

class CTnEdit;

class CBuildMarkers final : public QObject {
    Q_OBJECT
public:
    // Scintilla's markers 0 to 24 are free for the program (25 on are the fold marks).
    static constexpr int kErrorMarker = 20;
    static constexpr int kWarningMarker = 21;

    // Marks the lines of `file`'s messages in the edit (nothing for a file without any).
    void Apply(CTnEdit& edit, const std::string& file, const CBuildMessages& messages);
    // Takes every marker away, from every window that still exists.
    void ClearAll();
    // The messages of the marked line, one a line; empty when the line has no marker.
    std::string TextAt(const CTnEdit& edit, int line) const;
    // Whether the edit shows markers of the latest build.
    bool Marked(const CTnEdit& edit) const;

private:
    struct Mark {
        int handle; // Scintilla's handle: the marker's line follows the edits
        std::string text;
    };
    struct MarkedEdit {
        QPointer<CTnEdit> edit;
        std::vector<Mark> marks;
    };
    void Prepare(CTnEdit& edit);
    void ShowToolTip(CTnEdit& edit, int x, int y);

    std::vector<MarkedEdit> edits_;
};

} // namespace tn::ui
