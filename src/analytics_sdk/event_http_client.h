#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "analytics_sdk/event_payload_builder.h"
#include "analytics_sdk/http_post_result.h"
#include "engine/net/http_message.h"

namespace engine {
class TransferPool;
}

namespace game {

// Posts upload bodies to the collector. Several posts may run at once.
class IEventHttpClient {
public:
    // Runs exactly once per post, on a thread of the client's (or inside PostAsync once disposed); must
    // not throw.
    using Completion = std::function<void(const HttpPostResult&)>;

    virtual ~IEventHttpClient() = default;
    // Starts the post without waiting for it.
    virtual void PostAsync(std::string_view apiEndpoint, std::string_view apiKey,
                           EventPayloadBatchPtr payload, bool resolveCountry, Completion onCompleted) = 0;
    // Ends the posts under way (they complete with no answer); later posts complete at once the same way.
    virtual void Dispose() = 0;
};

// The collector's wire format over HTTP/1.1: POST of the body as "application/json; charset=utf-8" with
// the key in "X-API-KEY" and "resolve_country" in the query. Only the status line is read; the time limit
// runs until the answer's headers. Its own four transfer threads, apart from the game's requests.
class EventHttpClient : public IEventHttpClient {
public:
    static constexpr std::chrono::milliseconds DefaultTimeout{30'000};

    explicit EventHttpClient(std::chrono::milliseconds timeout = DefaultTimeout);
    ~EventHttpClient() override;

    void PostAsync(std::string_view apiEndpoint, std::string_view apiKey, EventPayloadBatchPtr payload,
                   bool resolveCountry, Completion onCompleted) override;
    void Dispose() override;

    // The endpoint with "resolve_country=true|false" added to its query (after "&" when it has one).
    static std::string BuildRequestUri(std::string_view apiEndpoint, bool resolveCountry);
    static engine::HttpRequest BuildRequest(std::string_view apiEndpoint, std::string_view apiKey,
                                            const EventPayloadBatch& payload, bool resolveCountry,
                                            std::chrono::milliseconds timeout);
    static HttpPostResult ToPostResult(const engine::HttpResponse& response);

private:
    std::chrono::milliseconds timeout_;
    std::mutex poolLock_;
    std::unique_ptr<engine::TransferPool> pool_;
};

}  // namespace game
