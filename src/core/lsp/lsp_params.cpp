// Writing the client's parameters and reading the server's capabilities.
#include "core/lsp/lsp_params.h"

#include "core/lsp/document_uri.h"
#include "core/lsp/json_writer.h"

namespace tn {

namespace {

using simdjson::SUCCESS;

CJsonWriter& WritePosition(CJsonWriter& json, TextPosition position) {
    return json.Key("position")
        .BeginObject()
        .Member("line", position.line)
        .Member("character", position.character)
        .EndObject();
}

CJsonWriter& WriteDocument(CJsonWriter& json, std::string_view uri) {
    return json.Key("textDocument").BeginObject().Member("uri", uri).EndObject();
}

void WriteTextDocumentCapabilities(CJsonWriter& json) {
    json.Key("textDocument").BeginObject();
    json.Key("synchronization").BeginObject().Member("didSave", true).EndObject();
    json.Key("completion").BeginObject().Member("contextSupport", true);
    json.Key("completionItem").BeginObject().Member("snippetSupport", false).EndObject();
    json.EndObject();
    json.Key("signatureHelp").BeginObject().Key("signatureInformation").BeginObject();
    json.Key("parameterInformation").BeginObject().Member("labelOffsetSupport", true).EndObject();
    json.EndObject().EndObject();
    json.Key("hover").BeginObject().Key("contentFormat").BeginArray().String("plaintext");
    json.EndArray().EndObject();
    json.Key("definition").BeginObject().EndObject();
    json.Key("declaration").BeginObject().EndObject();
    json.Key("references").BeginObject().EndObject();
    json.Key("documentSymbol").BeginObject().Member("hierarchicalDocumentSymbolSupport", true);
    json.EndObject();
    json.Key("rename").BeginObject().EndObject();
    json.Key("publishDiagnostics").BeginObject().EndObject();
    json.EndObject();
}

std::string TriggerCharacters(JsonElement provider) {
    JsonElement list;
    simdjson::dom::array array;
    std::string triggers;
    if (!GetMember(provider, "triggerCharacters", list) ||
        list.get_array().get(array) != SUCCESS)
        return triggers;
    for (JsonElement entry : array) {
        std::string_view text;
        if (entry.get_string().get(text) == SUCCESS && text.size() == 1)
            triggers += text;
    }
    return triggers;
}

bool Offers(JsonElement capabilities, std::string_view name) {
    JsonElement provider;
    bool enabled = false;
    if (!GetMember(capabilities, name, provider))
        return false;
    if (provider.get_bool().get(enabled) == SUCCESS)
        return enabled;
    return provider.type() == simdjson::dom::element_type::OBJECT;
}

} // namespace

std::string InitializeParams(const InitializeOptions& options) {
    CJsonWriter json;
    json.BeginObject().Member("processId", options.processId);
    json.Key("clientInfo").BeginObject().Member("name", "Tarnel").EndObject();
    if (options.rootPath.empty())
        json.Key("rootUri").Null();
    else
        json.Member("rootUri", FileUriFromPath(options.rootPath));
    json.Key("capabilities").BeginObject();
    json.Key("general").BeginObject().Key("positionEncodings").BeginArray();
    json.String("utf-8").String("utf-16").EndArray().EndObject();
    json.Key("window").BeginObject().Member("workDoneProgress", true).EndObject();
    json.Key("workspace").BeginObject().Key("symbol").BeginObject().EndObject();
    json.Key("workspaceEdit").BeginObject().Member("documentChanges", true).EndObject();
    json.EndObject();
    WriteTextDocumentCapabilities(json);
    // The clangd extension that came before the standard's positionEncodings.
    json.Key("offsetEncoding").BeginArray().String("utf-8").String("utf-16").EndArray();
    json.EndObject();
    json.Key("initializationOptions").BeginObject().Key("fallbackFlags").BeginArray();
    for (const std::string& flag : options.fallbackFlags)
        json.String(flag);
    json.EndArray().EndObject();
    json.EndObject();
    return json.Take();
}

std::string DocumentParams(std::string_view uri) {
    CJsonWriter json;
    json.BeginObject();
    WriteDocument(json, uri).EndObject();
    return json.Take();
}

std::string PositionParams(std::string_view uri, TextPosition position) {
    CJsonWriter json;
    json.BeginObject();
    WriteDocument(json, uri);
    WritePosition(json, position).EndObject();
    return json.Take();
}

std::string CompletionParams(std::string_view uri, TextPosition position,
                             std::string_view trigger) {
    CJsonWriter json;
    json.BeginObject();
    WriteDocument(json, uri);
    WritePosition(json, position);
    json.Key("context").BeginObject().Member("triggerKind", trigger.empty() ? 1 : 2);
    if (!trigger.empty())
        json.Member("triggerCharacter", trigger);
    json.EndObject().EndObject();
    return json.Take();
}

std::string ReferenceParams(std::string_view uri, TextPosition position) {
    CJsonWriter json;
    json.BeginObject();
    WriteDocument(json, uri);
    WritePosition(json, position);
    json.Key("context").BeginObject().Member("includeDeclaration", true).EndObject();
    json.EndObject();
    return json.Take();
}

std::string RenameParams(std::string_view uri, TextPosition position, std::string_view newName) {
    CJsonWriter json;
    json.BeginObject();
    WriteDocument(json, uri);
    WritePosition(json, position).Member("newName", newName).EndObject();
    return json.Take();
}

std::string WorkspaceSymbolParams(std::string_view query) {
    CJsonWriter json;
    json.BeginObject().Member("query", query).EndObject();
    return json.Take();
}

ServerCapabilities ReadServerCapabilities(JsonElement result) {
    ServerCapabilities read;
    JsonElement capabilities, provider;
    if (!GetMember(result, "capabilities", capabilities))
        return read;
    std::string_view encoding = StringMember(capabilities, "positionEncoding");
    if (encoding.empty())
        encoding = StringMember(result, "offsetEncoding");
    read.encoding = encoding == "utf-8" ? PositionEncoding::utf8 : PositionEncoding::utf16;
    if (GetMember(capabilities, "completionProvider", provider))
        read.completionTriggers = TriggerCharacters(provider);
    if (GetMember(capabilities, "signatureHelpProvider", provider))
        read.signatureTriggers = TriggerCharacters(provider);
    read.declaration = Offers(capabilities, "declarationProvider");
    read.rename = Offers(capabilities, "renameProvider");
    read.workspaceSymbols = Offers(capabilities, "workspaceSymbolProvider");
    return read;
}

} // namespace tn
