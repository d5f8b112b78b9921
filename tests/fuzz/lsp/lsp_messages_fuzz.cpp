// The language client's reading of a server's stream on random bytes: the framing gives the
// same messages however the stream is split, and every reader of the protocol's records takes
// any JSON without a fault; the edits they give stay inside the text they apply to.
#include "core/lsp/lsp_model_parse.h"
#include "core/lsp/lsp_params.h"
#include "core/lsp/rpc_connection.h"
#include "core/lsp/text_edits.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tn;

const std::string kText = "int main(void) {\r\n  \xC3\xA9 \xF0\x9F\x98\x80 s.x;\r\n}\r\n";

struct Recorder final : IMessageSink {
    std::vector<std::string> messages;
    std::size_t refused = 0;
    void OnMessage(std::string_view body) override { messages.emplace_back(body); }
    void OnMessageRefused(std::size_t) override { ++refused; }
};

void CheckEdits(const std::vector<TextEdit>& edits) {
    for (PositionEncoding encoding : {PositionEncoding::utf8, PositionEncoding::utf16}) {
        std::vector<ByteEdit> byteEdits;
        if (!ToByteEdits(kText, edits, encoding, byteEdits))
            continue;
        for (const ByteEdit& edit : byteEdits)
            if (edit.start > edit.end || edit.end > kText.size())
                std::abort();
        std::string text = kText;
        ApplyTextEdits(text, edits, encoding);
    }
}

// Every reader on the value, as the client would meet it in a reply or a notification.
void ReadEverything(JsonElement value) {
    std::string path;
    std::vector<Diagnostic> diagnostics;
    ReadPublishedDiagnostics(value, path, diagnostics);
    const CompletionList list = ReadCompletion(value);
    for (const CompletionItem& item : list.items) {
        CheckEdits(item.additionalEdits);
        if (item.hasEdit)
            CheckEdits({item.edit});
    }
    if (auto help = ReadSignatureHelp(value)) {
        if (help->activeSignature >= help->signatures.size())
            std::abort();
        for (const auto& signature : help->signatures)
            for (const auto& [from, to] : signature.parameters)
                if (from > to || to > signature.label.size())
                    std::abort();
    }
    ReadLocations(value);
    ReadSymbols(value, "/p/a.c");
    ReadHover(value);
    if (auto edit = ReadWorkspaceEdit(value))
        for (const FileEdits& file : edit->files)
            CheckEdits(file.edits);
    ReadProgress(value);
    ReadServerCapabilities(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t piece = data[0] % 17 + 1;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);

    // Whole and in pieces, the reader finds the same messages and breaks at the same place.
    Recorder whole, split;
    CMessageReader wholeReader(1 << 16), splitReader(1 << 16);
    const bool wholeOk = wholeReader.Feed(stream, whole);
    bool splitOk = true;
    for (std::size_t at = 0; at < stream.size() && splitOk; at += piece)
        splitOk = splitReader.Feed(stream.substr(at, piece), split);
    if (wholeOk != splitOk || whole.messages != split.messages || whole.refused != split.refused)
        std::abort();

    // Through the connection: requests waiting, notifications and replies read by everything.
    CRpcConnection connection([](std::string_view) {}, 1 << 16);
    connection.SetNotificationHandler([](std::string_view, JsonElement params) { ReadEverything(params); });
    connection.SetRequestHandler([](std::string_view, JsonElement params) {
        ReadEverything(params);
        return std::string("null");
    });
    for (int i = 0; i < 4; ++i)
        connection.Request("textDocument/completion", "{}", [](const RpcReply& reply) {
            if (reply.ok)
                ReadEverything(reply.result);
        });
    for (std::size_t at = 0; at < stream.size(); at += piece)
        if (!connection.Receive(stream.substr(at, piece)))
            break;
    connection.Close();

    // The body of each message as a value of its own, and the positions of the text.
    CJsonParser parser;
    for (const std::string& body : whole.messages) {
        JsonElement root;
        if (parser.Parse(body, root))
            ReadEverything(root);
    }
    const std::int64_t line = size > 1 ? data[1] % 6 : 0;
    const std::int64_t character = size > 2 ? data[2] : 0;
    for (PositionEncoding encoding : {PositionEncoding::utf8, PositionEncoding::utf16})
        if (OffsetOfPosition(kText, {line, character}, encoding) > kText.size())
            std::abort();
    return 0;
}
