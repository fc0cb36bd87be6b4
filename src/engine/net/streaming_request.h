#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/http_message.h"

namespace engine {

// Receives the body of a successful (2xx) answer chunk by chunk, on the thread that polls the request.
// Every answer that arrives, with a body or without, first gives its status and then its headers.
class StreamingReceiveHandler {
public:
    virtual ~StreamingReceiveHandler() = default;
    virtual void Dispose() {}
    // The answer's status, before its first chunk.
    virtual void ReceiveStatus(int64_t) {}
    // The answer's headers, after its status and before its first chunk.
    virtual void ReceiveHeaders(const std::vector<HttpHeader>&) {}
    // False stops the transfer.
    virtual bool ReceiveData(const uint8_t* data, size_t length) = 0;
    virtual void ReceiveContentLengthHeader(int64_t) {}
    virtual void CompleteContent() {}
};

enum class StreamingResult { InProgress, Success, Failure, Aborted };

// A request whose body is streamed to a handler it owns. The transfer runs on its own thread; Poll, called
// once per frame by the owner, hands what arrived to the handler and tells when everything is in.
class StreamingRequest {
public:
    StreamingRequest(HttpRequest request, std::unique_ptr<StreamingReceiveHandler> handler);
    StreamingRequest(const StreamingRequest&) = delete;
    StreamingRequest& operator=(const StreamingRequest&) = delete;
    ~StreamingRequest();

    void Send();
    // Gives received chunks to the handler; once the transfer has ended and all is handed over, completes
    // the handler's content and IsDone turns true.
    void Poll();
    bool IsDone() const { return done_; }
    // Stops the transfer; chunks that arrived before are still handed over by Poll. The result is Aborted.
    void Abort();
    // Aborts, waits for the transfer thread and disposes the handler.
    void Dispose();

    StreamingResult Result() const { return result_; }
    // The final answer's status; 0 when the transfer failed or was aborted, even after a partial body.
    int64_t StatusCode() const { return statusCode_; }
    const std::string& Error() const { return error_; }
    StreamingReceiveHandler& Handler() { return *handler_; }

private:
    struct Shared;
    void DeliverPending();

    HttpRequest request_;
    std::unique_ptr<StreamingReceiveHandler> handler_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
    bool done_ = false;
    bool disposed_ = false;
    bool refused_ = false;
    StreamingResult result_ = StreamingResult::InProgress;
    int64_t statusCode_ = 0;
    std::string error_;
};

}  // namespace engine
