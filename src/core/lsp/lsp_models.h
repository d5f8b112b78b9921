// What the client takes from the server's replies and notifications, in plain records.
#pragma once

#include "core/lsp/text_positions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tn {

struct TextEdit {
    TextRange range;
    std::string newText;
};

// A place in a file; `path` is the absolute path the file URI names.
struct Location {
    std::string path;
    TextRange range;
};

enum DiagnosticSeverity : int { kSeverityError = 1, kSeverityWarning, kSeverityInfo, kSeverityHint };

struct Diagnostic {
    TextRange range;
    int severity = kSeverityError;
    std::string message;
    std::string source;
    std::string code;
};

struct CompletionItem {
    std::string label;
    std::string detail;
    std::string filterText; // the label when the server gives none
    std::string sortText;   // the label when the server gives none
    int kind = 0;
    // What to insert: the item's text edit when it has one, else `insertText` (or the label)
    // at the word before the caret.
    bool hasEdit = false;
    TextEdit edit;
    std::string insertText;
    // Edits elsewhere in the document, such as an #include the item needs.
    std::vector<TextEdit> additionalEdits;
};

struct CompletionList {
    bool incomplete = false;
    std::vector<CompletionItem> items;
};

struct SignatureInformation {
    std::string label;
    std::string documentation;
    // Each parameter as a byte range of the label.
    std::vector<std::pair<std::size_t, std::size_t>> parameters;
};

struct SignatureHelp {
    std::vector<SignatureInformation> signatures;
    std::size_t activeSignature = 0;
    std::size_t activeParameter = 0;
};

// A symbol of a document or of the project, flattened: `depth` is its nesting in its document.
struct SymbolItem {
    std::string name;
    std::string detail;
    std::string container;
    int kind = 0;
    int depth = 0;
    Location location;
};

struct HoverText {
    std::string text;
    bool hasRange = false;
    TextRange range;
};

struct FileEdits {
    std::string path;
    std::vector<TextEdit> edits;
};

// The files a change touches, each listed once, in path order.
struct WorkspaceEdit {
    std::vector<FileEdits> files;
};

// One work-done progress report of the server.
struct ProgressReport {
    enum class Kind { begin, report, end } kind = Kind::report;
    std::string token;
    std::string title;
    std::string message;
    int percentage = -1; // -1 when the server gives none
};

} // namespace tn
