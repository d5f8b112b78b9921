// Readers of the protocol's records.
#include "core/lsp/lsp_model_parse.h"

#include "core/lsp/document_uri.h"
#include "core/lsp/markdown_text.h"

#include <algorithm>
#include <map>

namespace tn {

namespace {

using simdjson::SUCCESS;

bool IsArray(JsonElement element, simdjson::dom::array& array) {
    return element.get_array().get(array) == SUCCESS;
}

bool IsObject(JsonElement element) {
    return element.type() == simdjson::dom::element_type::OBJECT;
}

int IntOr(JsonElement object, std::string_view key, int otherwise) {
    std::int64_t value = 0;
    if (!IntMember(object, key, value) || value < INT32_MIN || value > INT32_MAX)
        return otherwise;
    return static_cast<int>(value);
}

// A string or markup content ({kind, value}) or a marked string ({language, value}), as plain
// text: a bare string and markup of kind "markdown" are Markdown, a marked string is code.
std::string MarkupText(JsonElement element) {
    std::string_view text;
    if (element.get_string().get(text) == SUCCESS)
        return PlainTextOfMarkdown(text);
    const std::string_view value = StringMember(element, "value");
    if (StringMember(element, "kind") == "markdown")
        return PlainTextOfMarkdown(value);
    return std::string(value);
}

bool ReadLocation(JsonElement element, Location& location) {
    std::string_view uri = StringMember(element, "uri");
    JsonElement range;
    bool haveRange = GetMember(element, "range", range);
    if (uri.empty()) { // a LocationLink
        uri = StringMember(element, "targetUri");
        haveRange = GetMember(element, "targetSelectionRange", range) ||
                    GetMember(element, "targetRange", range);
    }
    return PathFromFileUri(uri, location.path) && haveRange && ReadRange(range, location.range);
}

void ReadDocumentSymbols(simdjson::dom::array symbols, const std::string& path,
                         const std::string& container, int depth,
                         std::vector<SymbolItem>& out) {
    for (JsonElement symbol : symbols) {
        SymbolItem item;
        item.name = std::string(StringMember(symbol, "name"));
        if (item.name.empty())
            continue;
        item.detail = std::string(StringMember(symbol, "detail"));
        item.kind = IntOr(symbol, "kind", 0);
        item.container = container;
        item.depth = depth;
        JsonElement range;
        if (GetMember(symbol, "location", range)) { // SymbolInformation
            if (!ReadLocation(range, item.location))
                continue;
            item.container = std::string(StringMember(symbol, "containerName"));
        } else {
            item.location.path = path;
            if (!(GetMember(symbol, "selectionRange", range) ||
                  GetMember(symbol, "range", range)) ||
                !ReadRange(range, item.location.range))
                continue;
        }
        const std::string name = item.name;
        out.push_back(std::move(item));
        JsonElement children;
        simdjson::dom::array childArray;
        if (GetMember(symbol, "children", children) && IsArray(children, childArray))
            ReadDocumentSymbols(childArray, path, name, depth + 1, out);
    }
}

void AssignString(JsonElement value, std::string& to) {
    std::string_view text;
    if (value.get_string().get(text) == SUCCESS)
        to.assign(text);
}

void ReadItemEdit(JsonElement edit, CompletionItem& item) {
    JsonElement range;
    item.edit.newText = std::string(StringMember(edit, "newText"));
    // An insert-and-replace edit: insert, so that the text after the caret stays.
    item.hasEdit = (GetMember(edit, "range", range) || GetMember(edit, "insert", range)) &&
                   ReadRange(range, item.edit.range);
}

// One pass over the item's members: items come by the thousand, and looking each field up by
// its name would walk the members once per field.
bool ReadCompletionItem(JsonElement element, CompletionItem& item) {
    simdjson::dom::object members;
    if (element.get_object().get(members) != SUCCESS)
        return false;
    for (const simdjson::dom::key_value_pair member : members) {
        const std::string_view key = member.key;
        if (key == "label")
            AssignString(member.value, item.label);
        else if (key == "detail")
            AssignString(member.value, item.detail);
        else if (key == "filterText")
            AssignString(member.value, item.filterText);
        else if (key == "sortText")
            AssignString(member.value, item.sortText);
        else if (key == "insertText")
            AssignString(member.value, item.insertText);
        else if (key == "kind") {
            std::int64_t kind = 0;
            if (member.value.get_int64().get(kind) == SUCCESS && kind >= INT32_MIN && kind <= INT32_MAX)
                item.kind = static_cast<int>(kind);
        } else if (key == "textEdit")
            ReadItemEdit(member.value, item);
        else if (key == "additionalTextEdits")
            item.additionalEdits = ReadTextEdits(member.value);
    }
    if (item.label.empty())
        return false;
    if (item.filterText.empty())
        item.filterText = item.label;
    if (item.sortText.empty())
        item.sortText = item.label;
    if (item.insertText.empty())
        item.insertText = item.label;
    return true;
}

} // namespace

bool ReadPosition(JsonElement element, TextPosition& position) {
    std::int64_t line = 0, character = 0;
    if (!IntMember(element, "line", line) || !IntMember(element, "character", character) ||
        line < 0 || character < 0)
        return false;
    position = {line, character};
    return true;
}

bool ReadRange(JsonElement element, TextRange& range) {
    JsonElement start, end;
    TextRange read;
    if (!GetMember(element, "start", start) || !GetMember(element, "end", end) ||
        !ReadPosition(start, read.start) || !ReadPosition(end, read.end))
        return false;
    if (read.end.line < read.start.line ||
        (read.end.line == read.start.line && read.end.character < read.start.character))
        return false;
    range = read;
    return true;
}

bool ReadTextEdit(JsonElement element, TextEdit& edit) {
    JsonElement range, newText;
    std::string_view text;
    if (!GetMember(element, "range", range) || !ReadRange(range, edit.range) ||
        !GetMember(element, "newText", newText) || newText.get_string().get(text) != SUCCESS)
        return false;
    edit.newText = std::string(text);
    return true;
}

std::vector<TextEdit> ReadTextEdits(JsonElement element) {
    std::vector<TextEdit> edits;
    simdjson::dom::array array;
    if (!IsArray(element, array))
        return edits;
    for (JsonElement entry : array) {
        TextEdit edit;
        if (ReadTextEdit(entry, edit))
            edits.push_back(std::move(edit));
    }
    return edits;
}

bool ReadPublishedDiagnostics(JsonElement params, std::string& path,
                              std::vector<Diagnostic>& diagnostics) {
    JsonElement list;
    simdjson::dom::array array;
    if (!PathFromFileUri(StringMember(params, "uri"), path) ||
        !GetMember(params, "diagnostics", list) || !IsArray(list, array))
        return false;
    diagnostics.clear();
    for (JsonElement entry : array) {
        Diagnostic diagnostic;
        JsonElement range, code;
        if (!GetMember(entry, "range", range) || !ReadRange(range, diagnostic.range))
            continue;
        diagnostic.message = std::string(StringMember(entry, "message"));
        diagnostic.severity = std::clamp(IntOr(entry, "severity", kSeverityError),
                                         int(kSeverityError), int(kSeverityHint));
        diagnostic.source = std::string(StringMember(entry, "source"));
        if (GetMember(entry, "code", code))
            ReadTokenText(code, diagnostic.code);
        diagnostics.push_back(std::move(diagnostic));
    }
    return true;
}

CompletionList ReadCompletion(JsonElement result) {
    CompletionList list;
    JsonElement items = result;
    if (IsObject(result)) {
        list.incomplete = BoolMember(result, "isIncomplete", false);
        if (!GetMember(result, "items", items))
            return list;
    }
    simdjson::dom::array array;
    if (!IsArray(items, array))
        return list;
    list.items.reserve(array.size());
    for (JsonElement entry : array) {
        CompletionItem item;
        if (ReadCompletionItem(entry, item))
            list.items.push_back(std::move(item));
    }
    return list;
}

std::optional<SignatureHelp> ReadSignatureHelp(JsonElement result) {
    JsonElement signatures;
    simdjson::dom::array array;
    if (!GetMember(result, "signatures", signatures) || !IsArray(signatures, array))
        return std::nullopt;
    SignatureHelp help;
    for (JsonElement entry : array) {
        SignatureInformation signature;
        signature.label = std::string(StringMember(entry, "label"));
        JsonElement documentation, parameters;
        if (GetMember(entry, "documentation", documentation))
            signature.documentation = MarkupText(documentation);
        simdjson::dom::array parameterArray;
        if (GetMember(entry, "parameters", parameters) && IsArray(parameters, parameterArray)) {
            for (JsonElement parameter : parameterArray) {
                JsonElement label;
                simdjson::dom::array offsets;
                std::string_view text;
                std::pair<std::size_t, std::size_t> span{0, 0};
                if (!GetMember(parameter, "label", label))
                    continue;
                if (IsArray(label, offsets) && offsets.size() == 2) {
                    std::uint64_t from = 0, to = 0;
                    if (offsets.at(0).get_uint64().get(from) != SUCCESS ||
                        offsets.at(1).get_uint64().get(to) != SUCCESS || from > to ||
                        to > signature.label.size())
                        continue;
                    span = {from, to};
                } else if (label.get_string().get(text) == SUCCESS && !text.empty()) {
                    const std::size_t at = signature.label.find(text);
                    if (at == std::string::npos)
                        continue;
                    span = {at, at + text.size()};
                } else {
                    continue;
                }
                signature.parameters.push_back(span);
            }
        }
        help.signatures.push_back(std::move(signature));
    }
    if (help.signatures.empty())
        return std::nullopt;
    help.activeSignature = static_cast<std::size_t>(std::clamp(
        IntOr(result, "activeSignature", 0), 0, int(help.signatures.size()) - 1));
    help.activeParameter = static_cast<std::size_t>(std::max(0, IntOr(result, "activeParameter", 0)));
    return help;
}

std::vector<Location> ReadLocations(JsonElement result) {
    std::vector<Location> locations;
    simdjson::dom::array array;
    Location location;
    if (IsArray(result, array)) {
        for (JsonElement entry : array)
            if (ReadLocation(entry, location))
                locations.push_back(location);
    } else if (IsObject(result) && ReadLocation(result, location)) {
        locations.push_back(location);
    }
    return locations;
}

std::vector<SymbolItem> ReadSymbols(JsonElement result, const std::string& path) {
    std::vector<SymbolItem> symbols;
    simdjson::dom::array array;
    if (IsArray(result, array))
        ReadDocumentSymbols(array, path, {}, 0, symbols);
    return symbols;
}

std::optional<HoverText> ReadHover(JsonElement result) {
    JsonElement contents;
    if (!GetMember(result, "contents", contents))
        return std::nullopt;
    HoverText hover;
    simdjson::dom::array parts;
    if (IsArray(contents, parts)) {
        for (JsonElement part : parts) {
            if (!hover.text.empty())
                hover.text += "\n";
            hover.text += MarkupText(part);
        }
    } else {
        hover.text = MarkupText(contents);
    }
    JsonElement range;
    hover.hasRange = GetMember(result, "range", range) && ReadRange(range, hover.range);
    if (hover.text.empty())
        return std::nullopt;
    return hover;
}

std::optional<WorkspaceEdit> ReadWorkspaceEdit(JsonElement result) {
    std::map<std::string, std::vector<TextEdit>> byPath;
    JsonElement changes, documentChanges;
    simdjson::dom::object changeMap;
    simdjson::dom::array changeArray;
    if (GetMember(result, "documentChanges", documentChanges) &&
        IsArray(documentChanges, changeArray)) {
        for (JsonElement change : changeArray) {
            JsonElement document, edits;
            std::string path;
            // A resource operation (create, rename, delete) has a "kind" and no edits.
            if (!GetMember(change, "textDocument", document) ||
                !GetMember(change, "edits", edits) ||
                !PathFromFileUri(StringMember(document, "uri"), path))
                return std::nullopt;
            auto read = ReadTextEdits(edits);
            auto& list = byPath[path];
            list.insert(list.end(), read.begin(), read.end());
        }
    } else if (GetMember(result, "changes", changes) &&
               changes.get_object().get(changeMap) == SUCCESS) {
        for (auto [uri, edits] : changeMap) {
            std::string path;
            if (!PathFromFileUri(uri, path))
                return std::nullopt;
            auto read = ReadTextEdits(edits);
            auto& list = byPath[path];
            list.insert(list.end(), read.begin(), read.end());
        }
    } else {
        return std::nullopt;
    }
    WorkspaceEdit edit;
    for (auto& [path, edits] : byPath)
        if (!edits.empty())
            edit.files.push_back({path, std::move(edits)});
    return edit;
}

std::optional<ProgressReport> ReadProgress(JsonElement params) {
    JsonElement token, value;
    ProgressReport report;
    if (!GetMember(params, "token", token) || !ReadTokenText(token, report.token) ||
        !GetMember(params, "value", value))
        return std::nullopt;
    const std::string_view kind = StringMember(value, "kind");
    if (kind == "begin")
        report.kind = ProgressReport::Kind::begin;
    else if (kind == "report")
        report.kind = ProgressReport::Kind::report;
    else if (kind == "end")
        report.kind = ProgressReport::Kind::end;
    else
        return std::nullopt;
    report.title = std::string(StringMember(value, "title"));
    report.message = std::string(StringMember(value, "message"));
    const int percentage = IntOr(value, "percentage", -1);
    report.percentage = percentage >= 0 && percentage <= 100 ? percentage : -1;
    return report;
}

bool ReadTokenText(JsonElement element, std::string& text) {
    std::string_view view;
    std::int64_t number = 0;
    if (element.get_string().get(view) == SUCCESS) {
        text = std::string(view);
        return true;
    }
    if (element.get_int64().get(number) == SUCCESS) {
        text = std::to_string(number);
        return true;
    }
    return false;
}

} // namespace tn
