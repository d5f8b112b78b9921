// Print (1007) of a document window: the Print dialog, the job's setup and its pages.
#pragma once

#include "core/editor/text_buffer.h"
#include "core/print/print_job.h"

#include <string>

class QWidget;

namespace tn::ui {

class CTnApp;

// What a document window prints.
struct PrintableDocument {
    const ITextBuffer& text;
    std::string fullName; // the window's name: its file's full path, or its title
    bool hasFile;         // the name is a file's
    bool utf8;            // the window shows the text as UTF-8
};

// Prints the document, or the lines of its selection, on the printer the Print dialog
// chooses; the outcome is also kept as the print settings' lastOutcome.
PrintOutcome PrintWindow(CTnApp& app, QWidget* parent, const PrintableDocument& document);

} // namespace tn::ui
