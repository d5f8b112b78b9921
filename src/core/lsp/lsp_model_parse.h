// Turning the server's JSON into the client's records. Every reader takes what it recognises
// and passes over members that are missing or of the wrong type; a record without what it
// cannot do without (a range, a name) is left out, never half made.
#pragma once

#include "core/lsp/json_reader.h"
#include "core/lsp/lsp_models.h"

#include <optional>
#include <string>
#include <vector>

namespace tn {

bool ReadPosition(JsonElement element, TextPosition& position);
bool ReadRange(JsonElement element, TextRange& range);
bool ReadTextEdit(JsonElement element, TextEdit& edit);
std::vector<TextEdit> ReadTextEdits(JsonElement array);

// textDocument/publishDiagnostics: the document's path and its diagnostics.
bool ReadPublishedDiagnostics(JsonElement params, std::string& path,
                              std::vector<Diagnostic>& diagnostics);
// textDocument/completion: a list, an array of items, or null.
CompletionList ReadCompletion(JsonElement result);
std::optional<SignatureHelp> ReadSignatureHelp(JsonElement result);
// Definition, declaration, references: a location, an array of locations or of links, or null.
std::vector<Location> ReadLocations(JsonElement result);
// textDocument/documentSymbol (symbols of `path`, nested or flat) and workspace/symbol.
std::vector<SymbolItem> ReadSymbols(JsonElement result, const std::string& path);
std::optional<HoverText> ReadHover(JsonElement result);
// A workspace edit of text changes only; nothing when it creates, renames or deletes files,
// names a file by a URI that is not a file's, or is not an edit at all.
std::optional<WorkspaceEdit> ReadWorkspaceEdit(JsonElement result);
// $/progress with a work-done value.
std::optional<ProgressReport> ReadProgress(JsonElement params);
// A progress token or request id: a string, or an integer written in decimal.
bool ReadTokenText(JsonElement element, std::string& text);

} // namespace tn
