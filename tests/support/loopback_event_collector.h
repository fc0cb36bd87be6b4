#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/loopback_http_server.h"

namespace game::testing {

// How the collector answers one request.
struct CollectorAnswer {
    int status = 200;
    // Waited before answering.
    std::chrono::milliseconds delay{0};
    // Sends no headers at all until the collector goes (or LoopbackHttpServer::kMaxHold passes).
    bool withholdHeaders = false;
};

// One event line of a request.
struct CollectedEvent {
    std::string eventId;
    std::optional<int64_t> seq;  // the event's "seq" property, when it has one
    std::string line;
};

struct CollectedRequest {
    std::string target;  // path and query
    std::string apiKey;
    std::string contentType;
    size_t bodyBytes = 0;
    std::vector<CollectedEvent> events;
    int answeredStatus = 0;
};

// An event collector on 127.0.0.1 at "/c": records every request and answers by script, then with 200.
class LoopbackEventCollector {
public:
    LoopbackEventCollector();

    // "http://127.0.0.1:<port>/c"
    std::string Endpoint() const;
    // Answers for the next requests, in order, after those scripted before.
    void Script(std::vector<CollectorAnswer> answers);
    std::vector<CollectedRequest> Requests() const;
    // Waits until `done` holds for the answered requests, at most `bound` of wall time; done's last answer.
    bool WaitUntil(const std::function<bool(const std::vector<CollectedRequest>&)>& done,
                   std::chrono::milliseconds bound) const;

private:
    CollectorAnswer NextAnswer();

    mutable std::mutex lock_;
    mutable std::condition_variable arrived_;
    std::deque<CollectorAnswer> script_;
    std::vector<CollectedRequest> requests_;
    // Last: stopped first, while the handler's state is still there.
    LoopbackHttpServer server_;
};

}  // namespace game::testing
