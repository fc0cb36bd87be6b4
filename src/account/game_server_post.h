#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/http_message.h"
#include "engine/tasks/task.h"

namespace game {

// The outcome of one game-server request.
struct PostResult {
    std::string body;      // empty when there is none
    int64_t status = 0;    // 0 when no answer arrived
    bool success = false;  // an answer with a 2xx status: the server did what was asked
    std::string error;     // empty on success
};

// The POST of `body` to the configured address followed by `path`, with "X-API-Key" first, then
// "Content-Type", then `headers`.
engine::HttpRequest BuildGameServerRequest(const std::string& path, std::vector<uint8_t> body,
                                           std::string contentType, std::vector<engine::HttpHeader> headers);

// Sends BuildGameServerRequest. Posts `body` to the configured address followed by `path`, with "X-API-Key"
// first, then "Content-Type", then `headers`. Nothing is sent, and the result is a failure, when no address
// or no API key is configured or the network is unreachable. The request ends within the configured
// connect and total limits whatever the server does. Never throws.
engine::Task<PostResult> PostToGameServer(std::string path, std::vector<uint8_t> body,
                                          std::string contentType, std::vector<engine::HttpHeader> headers);

}  // namespace game
