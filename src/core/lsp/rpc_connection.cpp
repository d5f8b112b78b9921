// Matching replies to requests, and dispatching what the server sends.
#include "core/lsp/rpc_connection.h"

#include "core/lsp/json_writer.h"

#include <vector>

namespace tn {

class CRpcConnection::Sink final : public IMessageSink {
public:
    explicit Sink(CRpcConnection& connection) : connection_(connection) {}
    void OnMessage(std::string_view body) override {
        connection_.Dispatch(body, connection_.reader_.BodyRoom());
    }
    void OnMessageRefused(std::size_t) override { ++connection_.stats_.refusedMessages; }

private:
    CRpcConnection& connection_;
};

CRpcConnection::CRpcConnection(Writer writer, std::size_t maxMessageBytes)
    : writer_(std::move(writer)), reader_(maxMessageBytes) {}

void CRpcConnection::Send(std::string_view body) {
    if (open_)
        writer_(FrameMessage(body));
}

std::int64_t CRpcConnection::Request(std::string_view method, std::string_view params,
                                     ReplyHandler handler, std::string_view supersedes) {
    if (!open_)
        return 0;
    if (!supersedes.empty()) {
        const auto latest = latestByKey_.find(supersedes);
        if (latest != latestByKey_.end()) {
            Cancel(latest->second);
            latestByKey_.erase(latest);
        }
    }
    const std::int64_t id = nextId_++;
    CJsonWriter json;
    json.Reserve(params.size() + 64);
    json.BeginObject().Member("jsonrpc", "2.0").Member("id", id).Member("method", method);
    json.Key("params").Raw(params.empty() ? std::string_view("null") : params).EndObject();
    pending_.emplace(id, std::move(handler));
    if (!supersedes.empty())
        latestByKey_.emplace(std::string(supersedes), id);
    Send(json.Text());
    return id;
}

void CRpcConnection::Notify(std::string_view method, std::string_view params) {
    CJsonWriter json;
    json.Reserve(params.size() + 64);
    json.BeginObject().Member("jsonrpc", "2.0").Member("method", method);
    if (!params.empty())
        json.Key("params").Raw(params);
    json.EndObject();
    Send(json.Text());
}

void CRpcConnection::Cancel(std::int64_t id) {
    if (pending_.erase(id) == 0)
        return;
    CJsonWriter json;
    json.BeginObject().Member("id", id).EndObject();
    Notify("$/cancelRequest", json.Text());
}

bool CRpcConnection::Receive(std::string_view bytes) {
    if (!open_)
        return false;
    Sink sink(*this);
    return reader_.Feed(bytes, sink);
}

void CRpcConnection::ReleaseMemory() {
    reader_.ReleaseMemory();
    parser_.ReleaseMemory();
}

void CRpcConnection::Close() {
    if (!open_)
        return;
    open_ = false;
    // Handlers may start new work; take them all out first.
    std::map<std::int64_t, ReplyHandler> waiting;
    waiting.swap(pending_);
    latestByKey_.clear();
    RpcReply reply;
    reply.errorCode = kRpcConnectionClosed;
    reply.errorMessage = "the server ended";
    for (auto& [id, handler] : waiting)
        if (handler)
            handler(reply);
}

static_assert(CMessageReader::kBodyPadding >= CJsonParser::kPadding,
              "the reader leaves the parser the room it reads beyond a message");

void CRpcConnection::Dispatch(std::string_view body, std::size_t readable) {
    if (!open_)
        return;
    JsonElement message;
    if (!parser_.Parse(body, message, readable) ||
        message.type() != simdjson::dom::element_type::OBJECT) {
        ++stats_.malformedMessages;
        return;
    }
    JsonElement id, params;
    const bool hasId = GetMember(message, "id", id) && !id.is_null();
    const std::string_view method = StringMember(message, "method");
    if (!GetMember(message, "params", params))
        params = NullJson();
    if (!method.empty()) {
        if (hasId)
            HandleServerRequest(id, method, params);
        else if (onNotification_)
            onNotification_(method, params);
        return;
    }
    std::int64_t number = 0;
    if (!hasId || id.get_int64().get(number) != simdjson::SUCCESS) {
        ++stats_.malformedMessages;
        return;
    }
    HandleReply(number, message);
}

void CRpcConnection::HandleReply(std::int64_t id, JsonElement message) {
    const auto waiting = pending_.find(id);
    if (waiting == pending_.end()) {
        ++stats_.unmatchedReplies;
        return;
    }
    ReplyHandler handler = std::move(waiting->second);
    pending_.erase(waiting);
    for (auto latest = latestByKey_.begin(); latest != latestByKey_.end(); ++latest)
        if (latest->second == id) {
            latestByKey_.erase(latest);
            break;
        }
    RpcReply reply;
    JsonElement error;
    if (GetMember(message, "error", error)) {
        std::int64_t code = 0;
        IntMember(error, "code", code);
        reply.errorCode = static_cast<int>(code);
        reply.errorMessage = std::string(StringMember(error, "message"));
    } else if (GetMember(message, "result", reply.result)) {
        reply.ok = true;
    } else {
        ++stats_.malformedMessages;
        reply.errorMessage = "a reply without result or error";
    }
    if (handler)
        handler(reply);
}

void CRpcConnection::HandleServerRequest(JsonElement id, std::string_view method,
                                         JsonElement params) {
    // The id goes back as it came, a number or a string.
    const std::string idText = JsonText(id);
    const std::string result = onRequest_ ? onRequest_(method, params) : std::string();
    CJsonWriter json;
    json.BeginObject().Member("jsonrpc", "2.0").Key("id").Raw(idText);
    if (result.empty()) {
        json.Key("error").BeginObject().Member("code", int(kRpcMethodNotFound));
        json.Member("message", "not supported").EndObject();
    } else {
        json.Key("result").Raw(result);
    }
    json.EndObject();
    Send(json.Text());
}

} // namespace tn
