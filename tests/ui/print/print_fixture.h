// Printing tests: the program with file edit windows, the Print dialog answered from the
// script, and the printed PDF read back with poppler's tools.
#pragma once

#include "core/resources/command_ids.h"
#include "file_edit_fixture.h"
#include "ui/print/print_settings.h"

#include <QPrinter>

#include <functional>
#include <string>
#include <vector>

namespace tn::test {

// A Print dialog answered with OK after `choose` has set up the printer it prints on (the
// PDF file it was offered unless `choose` names another).
ScriptedDialogs::Answer AcceptPrint(std::function<void(QPrinter&)> choose = {});
// A page range of the Print dialog.
std::function<void(QPrinter&)> Pages(int from, int to);

// The text of each page of a PDF file as `pdftotext -layout` gives it.
std::vector<std::string> PdfPages(const std::string& pdf);
// The words of a PDF file with their left edges in points (`pdftotext -bbox`), page by page.
struct PdfWord {
    int page;
    double xMin;
    double yMin;
    std::string text;
};
std::vector<PdfWord> PdfWords(const std::string& pdf);
// Each page as a grey image in PGM form (`pdftoppm`), for comparing layouts.
std::vector<std::string> PdfImages(const std::string& pdf);

class PrintTest : public FileEditTest {
protected:
    // Writes `name` in the test directory and opens it; the window is active.
    std::string OpenFile(const std::string& name, const std::string& bytes);
    // Settings written before the start.
    void Settings(const std::string& lines);
    // Print (1007) of the active window with the dialog answered by `answer`.
    PrintOutcome Print(ScriptedDialogs::Answer answer = AcceptPrint());
    // Lines "line 1" to "line N" joined by line breaks.
    static std::string Lines(int count);
};

} // namespace tn::test
