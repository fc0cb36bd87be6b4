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
    AbortUnlessDone guard{transfer};
    auto registration = token.Register([transfer] { transfer->abort = true; });
    TransferPool::Shared().Submit(transfer);

    // The worker never touches the scheduler, so a transfer may outlive the host that started it.
    // A named predicate: GCC 12 frees a capturing lambda built inside the co_await expression too early.
    const std::function<bool()> finished = [transfer] {
        return transfer->done.load(std::memory_order_acquire);
    };
    co_await WaitUntil(finished, token);
    HttpResponse response = std::move(transfer->response);
    if (!response.Arrived()) Log::Warning("HTTP {} {} got no answer: {}", method, url, response.error);
    co_return response;
}

}  // namespace engine
