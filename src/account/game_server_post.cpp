/*
 * Sends one POST to the game server and turns its outcome into a PostResult, so callers test
 * `success` instead of catching exceptions. PostToGameServer first checks the settings and the
 * network, then lets BuildGameServerRequest put the request together and awaits the transfer. An
 * answer is judged by FromResponse; an exception or a failed check goes through Failure.
 */
#include "account/game_server_post.h"

#include <cmath>
#include <exception>

#include "account/game_server_settings.h"
#include "engine/net/http_client.h"
#include "engine/net/network_reachability.h"

namespace game {
namespace {

// Status stays 0 and the body empty, which tells a request without an answer from one the server
// refused.
PostResult Failure(std::string error) {
    PostResult result;
    result.error = std::move(error);
    return result;
}

// Status and body are kept on failure too, so a caller can still read a refusal such as 409.
PostResult FromResponse(engine::HttpResponse response) {
    PostResult result;
    result.status = response.status;
    result.body = std::move(response.body);
    // A redirect or any other non-2xx answer stored nothing.
    result.success =
        response.Arrived() && response.status >= 200 && response.status < 300 && response.error.empty();
    // The transfer's own error text comes first. A 302 without one is reported as "HTTP 302", and
    // a 200 with one is still a failure.
    if (!response.error.empty())
        result.error = std::move(response.error);
    else if (!result.success)
        result.error = "HTTP " + std::to_string(response.status);
    return result;
}

// A limit that is not a positive number would mean no limit at all to the transfer.
double BoundedLimit(double seconds, double fallback) {
    // NaN fails the comparison and infinity fails isfinite, so both take the fallback, as do 0 and
    // negative values; 2.5 passes unchanged.
    return seconds > 0 && std::isfinite(seconds) ? seconds : fallback;
}

}  // namespace

// The path is appended as it stands, with no slash added, so address and path must fit together.
engine::HttpRequest BuildGameServerRequest(const std::string& path, std::vector<uint8_t> body,
                                           std::string contentType, std::vector<engine::HttpHeader> headers) {
    const GameServerSettings& settings = GameServerSettings::Current();
    engine::HttpRequest request;
    request.method = "POST";
    request.url = settings.GameServerBaseUrl + path;
    request.headers.push_back({"X-API-Key", settings.GameServerApiKey});
    request.headers.push_back({"Content-Type", std::move(contentType)});
    for (engine::HttpHeader& header : headers) request.headers.push_back(std::move(header));
    request.body = std::move(body);
    request.timeoutSeconds =
        BoundedLimit(settings.RequestTimeoutSeconds, GameServerSettings::kDefaultRequestTimeoutSeconds);
    request.connectTimeoutSeconds =
        BoundedLimit(settings.ConnectTimeoutSeconds, GameServerSettings::kDefaultConnectTimeoutSeconds);
    return request;
}

engine::Task<PostResult> PostToGameServer(std::string path, std::vector<uint8_t> body,
                                          std::string contentType, std::vector<engine::HttpHeader> headers) {
    const GameServerSettings& settings = GameServerSettings::Current();
    // The settings are checked before the network, so a missing address is reported as such even
    // when offline.
    if (settings.GameServerBaseUrl.empty()) co_return Failure("no game server address is configured");
    if (settings.GameServerApiKey.empty()) co_return Failure("no game server API key is configured");
    if (!engine::NetworkReachability::IsReachable()) co_return Failure("the network is unreachable");

    // Body, content type and headers are moved out here and are not usable afterwards.
    engine::HttpRequest request =
        BuildGameServerRequest(path, std::move(body), std::move(contentType), std::move(headers));
    PostResult result;
    try {
        result = FromResponse(co_await engine::HttpClient::SendAsync(std::move(request)));
    } catch (const std::exception& error) {
        result = Failure(error.what());
    }
    co_return result;
}

}  // namespace game
