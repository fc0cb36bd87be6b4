#include "engine/net/http_client.h"

#include <functional>
#include <memory>

#include "engine/net/transfer_pool.h"
#include "engine/platform/log.h"
#include "engine/tasks/frame_waits.h"

namespace engine {
namespace {

// Aborts the transfer when the awaiting coroutine leaves early (canceled or destroyed).
struct AbortUnlessDone {
    explicit AbortUnlessDone(std::shared_ptr<PendingTransfer> t) : transfer(std::move(t)) {}
    std::shared_ptr<PendingTransfer> transfer;
    ~AbortUnlessDone() {
        if (!transfer->done.load(std::memory_order_acquire)) transfer->abort = true;
    }
};

}  // namespace

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    auto transfer = std::make_shared<PendingTransfer>();
    transfer->request = std::move(request);
    const std::string method = transfer->request.method;
    const std::string url = transfer->request.url;
    AbortUnlessDone guard(transfer);
    auto registration = token.Register([transfer] { transfer->abort = true; });
    TransferPool::Shared().Submit(transfer);

    // The worker never touches the scheduler, so a transfer may outlive the host that started it.
    // Named, not a temporary inside the co_await: the compiler mishandles temporaries with captures there.
    std::function<bool()> ended = [transfer] { return transfer->done.load(std::memory_order_acquire); };
    co_await WaitUntil(std::move(ended), token);
    HttpResponse response = std::move(transfer->response);
    if (!response.Arrived()) Log::Warning("HTTP {} {} got no answer: {}", method, url, response.error);
    co_return response;
}

}  // namespace engine
