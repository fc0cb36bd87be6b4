/*
 * Turns an upload body into a POST request, hands it to a transfer pool of its own and maps the
 * finished transfer to a response, a timeout or no response. PostAsync and Dispose meet at
 * poolLock_, and whether pool_ is still set decides if a post is submitted or answered at once.
 * The static functions use no client state.
 */
#include "analytics_sdk/event_http_client.h"

#include "engine/net/transfer_pool.h"

namespace game {

EventHttpClient::EventHttpClient(std::chrono::milliseconds timeout)
    : timeout_(timeout), pool_(std::make_unique<engine::TransferPool>()) {}

EventHttpClient::~EventHttpClient() {
    Dispose();
}

std::string EventHttpClient::BuildRequestUri(std::string_view apiEndpoint, bool resolveCountry) {
    // Without a '#', find returns npos, the largest size_t, so the minimum is the full length and
    // the fragment is empty.
    const size_t fragmentStart = std::min(apiEndpoint.find('#'), apiEndpoint.size());
    const std::string_view beforeFragment = apiEndpoint.substr(0, fragmentStart);
    const bool hasQuery = beforeFragment.find('?') != std::string_view::npos;
    std::string uri(beforeFragment);
    // The parameter must stand before the fragment: "/e?a=1#x" becomes
    // "/e?a=1&resolve_country=true#x", while "/e?" needs no separator.
    if (!hasQuery) {
        uri += '?';
    } else if (!uri.ends_with('?')) {
        uri += '&';
    }
    uri += "resolve_country=";
    uri += resolveCountry ? "true" : "false";
    uri += apiEndpoint.substr(fragmentStart);
    return uri;
}

engine::HttpRequest EventHttpClient::BuildRequest(std::string_view apiEndpoint, std::string_view apiKey,
                                                  const EventPayloadBatch& payload, bool resolveCountry,
                                                  std::chrono::milliseconds timeout) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = BuildRequestUri(apiEndpoint, resolveCountry);
    request.headers = {{"X-API-KEY", std::string(apiKey)},
                       {"Content-Type", "application/json; charset=utf-8"}};
    request.body.assign(payload.Body.begin(), payload.Body.end());
    const double seconds = std::chrono::duration<double>(timeout).count();
    request.timeoutSeconds = seconds;
    request.connectTimeoutSeconds = seconds;
    request.headersOnly = true;
    request.forceHttp11 = true;
    return request;
}

HttpPostResult EventHttpClient::ToPostResult(const engine::HttpResponse& response) {
    // A response that arrived wins over the timeout flag.
    if (response.Arrived()) {
        return HttpPostResult::Response(
            static_cast<int>(response.status),
            response.reasonPhrase.empty() ? std::nullopt : std::optional<std::string>(response.reasonPhrase));
    }
    return response.timedOut ? HttpPostResult::Timeout() : HttpPostResult::NoResponse();
}

void EventHttpClient::PostAsync(std::string_view apiEndpoint, std::string_view apiKey,
                                EventPayloadBatchPtr payload, bool resolveCountry, Completion onCompleted) {
    auto transfer = std::make_shared<engine::PendingTransfer>();
    // The request copies the address, key and body, so the caller's views need not outlive this
    // call.
    transfer->request = BuildRequest(apiEndpoint, apiKey, *payload, resolveCountry, timeout_);
    transfer->finished = [onCompleted = std::move(onCompleted)](engine::PendingTransfer& done) {
        onCompleted(ToPostResult(done.response));
    };
    // Held through Submit, so Dispose cannot take the pool away between the test and its use.
    std::lock_guard lock(poolLock_);
    if (!pool_) {
        transfer->finished(*transfer);  // disposed: no answer
        return;
    }
    pool_->Submit(std::move(transfer));
}

void EventHttpClient::Dispose() {
    std::unique_ptr<engine::TransferPool> pool;
    {
        std::lock_guard lock(poolLock_);
        // Leaves pool_ null, which later posts read as disposed and which makes a second Dispose
        // do nothing.
        pool = std::move(pool_);
    }
    // Aborts and joins outside the lock: the completions may start new posts.
}

}  // namespace game
