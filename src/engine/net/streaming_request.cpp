/*
 * Bridges a transfer running on its own thread to a handler called on the polling thread. Send
 * starts the worker, whose sink callbacks store the answer in Shared under its mutex; Poll takes
 * it out and calls the handler without holding the lock. Once the worker has finished and no chunk
 * is left, Poll joins it and sets the result. Dispose ends the transfer early if it still runs,
 * and the destructor calls it.
 */
#include "engine/net/streaming_request.h"

#include <utility>

#include "engine/net/curl_transfer.h"

namespace engine {

// What the transfer thread hands to the polling thread.
struct StreamingRequest::Shared final : TransferSink {
    std::atomic<bool> abort{false};
    std::mutex mutex;
    bool begun = false;
    bool beginDelivered = false;
    int64_t status = 0;
    int64_t contentLength = -1;
    std::vector<HttpHeader> headers;
    std::deque<std::vector<uint8_t>> chunks;
    bool finished = false;
    HttpResponse response;

    void Begin(int64_t answerStatus, int64_t length, const std::vector<HttpHeader>& answerHeaders) override {
        std::lock_guard lock(mutex);
        begun = true;
        status = answerStatus;
        contentLength = length;
        headers = answerHeaders;
    }
    // Chunks of an answer outside 2xx are dropped but the transfer goes on, so a 404 still ends
    // with its status.
    bool Data(const char* data, size_t length) override {
        if (abort.load()) return false;
        std::lock_guard lock(mutex);
        if (status >= 200 && status < 300) chunks.emplace_back(data, data + length);
        return true;
    }
};

StreamingRequest::StreamingRequest(HttpRequest request, std::unique_ptr<StreamingReceiveHandler> handler)
    : request_(std::move(request)), handler_(std::move(handler)), shared_(std::make_shared<Shared>()) {}

StreamingRequest::~StreamingRequest() {
    Dispose();
}

void StreamingRequest::Send() {
    if (worker_.joinable() || disposed_) return;
    // The lambda holds its own copies of the request and of the pointer to the shared state, so it
    // uses nothing of the StreamingRequest object.
    worker_ = std::thread([shared = shared_, request = request_] {
        HttpResponse response = PerformTransfer(request, shared->abort, shared.get());
        std::lock_guard lock(shared->mutex);
        if (!shared->begun && response.Arrived()) {
            // No body came, so the answer never began: its status and headers still reach the handler.
            shared->begun = true;
            shared->status = response.status;
            shared->headers = response.headers;
        }
        shared->response = std::move(response);
        shared->finished = true;
    });
}

void StreamingRequest::DeliverPending() {
    // Taken in one go, so the status always reaches the handler before the chunks of its answer.
    bool beginNow = false;
    int64_t status = 0;
    int64_t length = -1;
    std::vector<HttpHeader> headers;
    std::deque<std::vector<uint8_t>> chunks;
    {
        std::lock_guard lock(shared_->mutex);
        if (shared_->begun && !shared_->beginDelivered) {
            shared_->beginDelivered = beginNow = true;
            status = shared_->status;
            length = shared_->contentLength;
            headers = shared_->headers;
        }
        chunks.swap(shared_->chunks);
    }
    // The handler runs outside the lock, so slow handling does not hold up the transfer thread.
    if (beginNow) {
        handler_->ReceiveStatus(status);
        handler_->ReceiveHeaders(headers);
        if (length >= 0 && status >= 200 && status < 300) handler_->ReceiveContentLengthHeader(length);
    }
    for (const std::vector<uint8_t>& chunk : chunks) {
        if (refused_) return;
        if (!handler_->ReceiveData(chunk.data(), chunk.size())) {
            // The handler wants nothing more of this answer, not even what has arrived already.
            refused_ = true;
            Abort();
            return;
        }
    }
}

void StreamingRequest::Poll() {
    if (done_ || disposed_ || !worker_.joinable()) return;
    DeliverPending();
    bool finished = false;
    {
        std::lock_guard lock(shared_->mutex);
        // Chunks may have arrived since the delivery above; they wait for the next Poll, and
        // completion waits with them.
        finished = shared_->finished && shared_->chunks.empty();
    }
    if (!finished) return;
    worker_.join();
    DeliverPending();  // an answer without a body begins only when the transfer ends
    const HttpResponse& response = shared_->response;
    // Tested first, because an aborted transfer also comes back without an answer and would pass
    // for a Failure. An arrived answer is a Success whatever its status, 500 included.
    if (shared_->abort.load()) {
        result_ = StreamingResult::Aborted;
        error_ = "the request was aborted";
    } else if (response.Arrived()) {
        result_ = StreamingResult::Success;
        statusCode_ = response.status;
    } else {
        result_ = StreamingResult::Failure;
        error_ = response.error;
    }
    handler_->CompleteContent();
    done_ = true;
}

void StreamingRequest::Abort() {
    shared_->abort = true;
}

// Abort comes before the join, which would otherwise wait for the transfer to run its course. The
// handler is disposed last, and a second call does nothing.
void StreamingRequest::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    Abort();
    if (worker_.joinable()) worker_.join();
    handler_->Dispose();
}

}  // namespace engine
