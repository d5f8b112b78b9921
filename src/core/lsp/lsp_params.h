// The parameters of the client's messages, as JSON texts, and the server's capabilities.
#pragma once

#include "core/lsp/json_reader.h"
#include "core/lsp/text_positions.h"

#include <string>
#include <string_view>
#include <vector>

namespace tn {

struct InitializeOptions {
    int processId = 0;
    std::string rootPath;                   // empty without a project
    std::vector<std::string> fallbackFlags; // compile flags for files the database lacks
};

std::string InitializeParams(const InitializeOptions& options);
std::string DocumentParams(std::string_view uri);
std::string PositionParams(std::string_view uri, TextPosition position);
// Completion: `trigger` is the character that asked for it, empty when the user did.
std::string CompletionParams(std::string_view uri, TextPosition position,
                             std::string_view trigger);
std::string ReferenceParams(std::string_view uri, TextPosition position);
std::string RenameParams(std::string_view uri, TextPosition position, std::string_view newName);
std::string WorkspaceSymbolParams(std::string_view query);

// What the initialize reply says the server does.
struct ServerCapabilities {
    PositionEncoding encoding = PositionEncoding::utf16;
    std::string completionTriggers; // one byte per trigger character
    std::string signatureTriggers;
    bool declaration = false;
    bool rename = false;
    bool workspaceSymbols = false;
};

ServerCapabilities ReadServerCapabilities(JsonElement result);

} // namespace tn
