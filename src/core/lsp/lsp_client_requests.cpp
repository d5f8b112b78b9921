// The requests of the editor's commands: each at a position of an open document, its changes
// sent first, and each superseding the one of its kind still waiting.
#include "core/lsp/lsp_client.h"

#include "core/lsp/document_uri.h"
#include "core/lsp/lsp_model_parse.h"
#include "core/lsp/json_writer.h"
#include "core/lsp/rpc_connection.h"

namespace tn {

namespace {

// The reply's result read by `read`, or nothing for a failed request.
template <class T, class Read>
ReplyHandler Reading(LspCallback<T> done, Read read) {
    return [done = std::move(done), read](const RpcReply& reply) {
        if (!done)
            return;
        if (!reply.ok) {
            done(std::nullopt);
            return;
        }
        done(read(reply.result));
    };
}

} // namespace

bool CLspClient::Complete(const std::string& path, std::size_t offset, std::string_view trigger,
                          LspCallback<CompletionList> done) {
    Entry* entry = ReadyDocument(path);
    if (!entry)
        return false;
    const CLspDocument& document = *entry->document;
    connection_->Request("textDocument/completion",
                         CompletionParams(document.Uri(), document.PositionOf(offset), trigger),
                         Reading(std::move(done), [](JsonElement result) {
                             return std::optional<CompletionList>(ReadCompletion(result));
                         }),
                         "completion");
    return true;
}

bool CLspClient::Signature(const std::string& path, std::size_t offset,
                           LspCallback<SignatureHelp> done) {
    Entry* entry = ReadyDocument(path);
    if (!entry)
        return false;
    const CLspDocument& document = *entry->document;
    connection_->Request("textDocument/signatureHelp",
                         PositionParams(document.Uri(), document.PositionOf(offset)),
                         Reading(std::move(done), ReadSignatureHelp), "signatureHelp");
    return true;
}

bool CLspClient::LocationRequest(const char* method, const std::string& path, std::size_t offset,
                                 LspCallback<std::vector<Location>> done) {
    Entry* entry = ReadyDocument(path);
    if (!entry)
        return false;
    const CLspDocument& document = *entry->document;
    const TextPosition position = document.PositionOf(offset);
    const std::string params = std::string_view(method) == "textDocument/references"
                                   ? ReferenceParams(document.Uri(), position)
                                   : PositionParams(document.Uri(), position);
    // Going to a place and listing references are one kind: the user wants the newest.
    connection_->Request(method, params,
                         Reading(std::move(done), [](JsonElement result) {
                             return std::optional<std::vector<Location>>(ReadLocations(result));
                         }),
                         "navigation");
    return true;
}

bool CLspClient::Definition(const std::string& path, std::size_t offset,
                            LspCallback<std::vector<Location>> done) {
    return LocationRequest("textDocument/definition", path, offset, std::move(done));
}

bool CLspClient::Declaration(const std::string& path, std::size_t offset,
                             LspCallback<std::vector<Location>> done) {
    return LocationRequest("textDocument/declaration", path, offset, std::move(done));
}

bool CLspClient::References(const std::string& path, std::size_t offset,
                            LspCallback<std::vector<Location>> done) {
    return LocationRequest("textDocument/references", path, offset, std::move(done));
}

bool CLspClient::Hover(const std::string& path, std::size_t offset, LspCallback<HoverText> done) {
    Entry* entry = ReadyDocument(path);
    if (!entry)
        return false;
    const CLspDocument& document = *entry->document;
    connection_->Request("textDocument/hover",
                         PositionParams(document.Uri(), document.PositionOf(offset)),
                         Reading(std::move(done), ReadHover), "hover");
    return true;
}

bool CLspClient::Rename(const std::string& path, std::size_t offset, std::string_view newName,
                        LspCallback<WorkspaceEdit> done) {
    Entry* entry = ReadyDocument(path);
    if (!entry)
        return false;
    const CLspDocument& document = *entry->document;
    connection_->Request("textDocument/rename",
                         RenameParams(document.Uri(), document.PositionOf(offset), newName),
                         Reading(std::move(done), ReadWorkspaceEdit), "rename");
    return true;
}

bool CLspClient::DocumentSymbols(const std::string& path,
                                 LspCallback<std::vector<SymbolItem>> done) {
    Entry* entry = ReadyDocument(path);
    if (!entry)
        return false;
    connection_->Request("textDocument/documentSymbol", DocumentParams(entry->document->Uri()),
                         Reading(std::move(done),
                                 [path](JsonElement result) {
                                     return std::optional<std::vector<SymbolItem>>(
                                         ReadSymbols(result, path));
                                 }),
                         "documentSymbol");
    return true;
}

bool CLspClient::WorkspaceSymbols(std::string_view query,
                                  LspCallback<std::vector<SymbolItem>> done) {
    if (!CanRequest())
        return false;
    FlushChanges();
    connection_->Request("workspace/symbol", WorkspaceSymbolParams(query),
                         Reading(std::move(done),
                                 [](JsonElement result) {
                                     return std::optional<std::vector<SymbolItem>>(
                                         ReadSymbols(result, {}));
                                 }),
                         "workspaceSymbol");
    return true;
}

bool CLspClient::SwitchSourceHeader(const std::string& path, LspCallback<std::string> done) {
    if (!CanRequest())
        return false;
    CJsonWriter json;
    json.BeginObject().Member("uri", FileUriFromPath(path)).EndObject();
    connection_->Request("textDocument/switchSourceHeader", json.Text(),
                         Reading(std::move(done), [](JsonElement result) {
                             std::string other;
                             std::string_view uri;
                             if (result.get_string().get(uri) != simdjson::SUCCESS ||
                                 !PathFromFileUri(uri, other))
                                 return std::optional<std::string>();
                             return std::optional<std::string>(other);
                         }),
                         "switchSourceHeader");
    return true;
}

} // namespace tn
