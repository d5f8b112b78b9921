// JSON-RPC over the framed stream: requests matched to their replies by id, in any order,
// notifications both ways, and the server's own requests answered.
#pragma once

#include "core/lsp/json_reader.h"
#include "core/lsp/message_framing.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tn {

// The error codes of the protocol that the client itself gives or tells apart.
enum RpcErrorCode : int {
    kRpcMethodNotFound = -32601,
    kRpcRequestCancelled = -32800,
    kRpcContentModified = -32801,
    // Given by the client to the requests still waiting when the connection ends.
    kRpcConnectionClosed = -32099,
};

// A reply as its handler sees it; `result` and the error are valid only during the call.
struct RpcReply {
    bool ok = false;
    JsonElement result = NullJson();
    int errorCode = 0;
    std::string errorMessage;
};

using ReplyHandler = std::function<void(const RpcReply&)>;

// Counts of what the connection refused, for the status of the client and for tests.
struct RpcStats {
    std::size_t malformedMessages = 0; // not JSON, or JSON that is no message
    std::size_t refusedMessages = 0;   // longer than the limit
    std::size_t unmatchedReplies = 0;  // for no waiting request (late replies to cancelled ones)
};

class CRpcConnection {
public:
    using Writer = std::function<void(std::string_view bytes)>;
    using NotificationHandler = std::function<void(std::string_view method, JsonElement params)>;
    // Answers a server request: the result's JSON text, or empty for "method not found".
    using RequestHandler = std::function<std::string(std::string_view method, JsonElement params)>;

    explicit CRpcConnection(Writer writer, std::size_t maxMessageBytes = kDefaultMaxMessageBytes);
    CRpcConnection(const CRpcConnection&) = delete;
    CRpcConnection& operator=(const CRpcConnection&) = delete;

    void SetNotificationHandler(NotificationHandler handler) { onNotification_ = std::move(handler); }
    void SetRequestHandler(RequestHandler handler) { onRequest_ = std::move(handler); }

    // Sends a request and returns its id (0 when the connection is closed, and the handler is
    // then never called). With a `supersedes` key, a request still waiting under the same key
    // is cancelled first: only the newest completion, hover... is worth the server's time.
    std::int64_t Request(std::string_view method, std::string_view params, ReplyHandler handler,
                         std::string_view supersedes = {});
    void Notify(std::string_view method, std::string_view params);
    // Sends $/cancelRequest for a waiting request; its handler is dropped unheard.
    void Cancel(std::int64_t id);

    // Bytes from the server. False once the stream is broken (the framing cannot be trusted):
    // the owner then ends the server.
    bool Receive(std::string_view bytes);
    // Ends the connection: every waiting handler hears kRpcConnectionClosed, once.
    void Close();
    // Gives back the room kept for large messages; never while one is being handled.
    void ReleaseMemory();

    bool IsOpen() const { return open_; }
    bool IsWaiting(std::int64_t id) const { return pending_.count(id) != 0; }
    std::size_t WaitingCount() const { return pending_.size(); }
    bool InMessage() const { return reader_.InMessage(); }
    const RpcStats& Stats() const { return stats_; }

private:
    class Sink;
    void Dispatch(std::string_view body, std::size_t readable);
    void HandleReply(std::int64_t id, JsonElement message);
    void HandleServerRequest(JsonElement id, std::string_view method, JsonElement params);
    void Send(std::string_view body);

    Writer writer_;
    CMessageReader reader_;
    CJsonParser parser_;
    NotificationHandler onNotification_;
    RequestHandler onRequest_;
    std::map<std::int64_t, ReplyHandler> pending_;
    std::map<std::string, std::int64_t, std::less<>> latestByKey_;
    std::int64_t nextId_ = 1;
    bool open_ = true;
    RpcStats stats_;
};

} // namespace tn
