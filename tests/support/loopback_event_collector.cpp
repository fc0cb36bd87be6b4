/*
 * Takes posted event batches over loopback HTTP, splits each body into lines and keeps what it
 * received for the test to inspect. Each request takes the next scripted answer, waits as that
 * answer says, and is recorded just before the handler returns. The script and the records are
 * shared between server threads and the test under lock_.
 */
#include "support/loopback_event_collector.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <thread>

namespace game::testing {
namespace {

std::vector<CollectedEvent> CollectedEventsOf(const std::string& body) {
    std::vector<CollectedEvent> events;
    size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        // Without a further newline the line runs to the end of the body. A trailing newline
        // yields one more, empty event: "a\n" gives "a" and "".
        const size_t end = std::min(body.find('\n', start), body.size());
        CollectedEvent event;
        event.line = body.substr(start, end - start);
        // Parsing without exceptions: a malformed line is still kept as text, with an empty id and
        // no seq.
        const nlohmann::json parsed = nlohmann::json::parse(event.line, nullptr, false);
        if (parsed.is_object()) {
            event.eventId = parsed.value("event_id", "");
            if (parsed.contains("seq") && parsed["seq"].is_number_integer())
                event.seq = parsed["seq"].get<int64_t>();
        }
        events.push_back(std::move(event));
        start = end + 1;
    }
    return events;
}

}  // namespace

LoopbackEventCollector::LoopbackEventCollector() {
    server_.server().Post("/c", [this](const httplib::Request& request, httplib::Response& response) {
        CollectedRequest collected;
        collected.target = request.target;
        collected.apiKey = request.get_header_value("X-API-KEY");
        collected.contentType = request.get_header_value("Content-Type");
        collected.bodyBytes = request.body.size();
        collected.events = CollectedEventsOf(request.body);
        CollectorAnswer answer;
        {
            // The answer is taken on arrival, but the lock is free during the holds, so other
            // requests and the test can go on.
            std::lock_guard guard(lock_);
            answer = NextAnswer();
        }
        if (answer.withholdHeaders) server_.Hold(LoopbackHttpServer::kMaxHold);
        if (answer.delay.count() > 0) server_.Hold(answer.delay);
        response.status = answer.status;
        collected.answeredStatus = answer.status;
        {
            std::lock_guard guard(lock_);
            requests_.push_back(std::move(collected));
        }
        arrived_.notify_all();
    });
    server_.Start();
}

std::string LoopbackEventCollector::Endpoint() const {
    return server_.BaseUrl() + "c";
}

void LoopbackEventCollector::Script(std::vector<CollectorAnswer> answers) {
    std::lock_guard guard(lock_);
    script_.insert(script_.end(), answers.begin(), answers.end());
}

// The caller must hold lock_.
CollectorAnswer LoopbackEventCollector::NextAnswer() {
    if (script_.empty()) return {};
    CollectorAnswer answer = script_.front();
    script_.pop_front();
    return answer;
}

std::vector<CollectedRequest> LoopbackEventCollector::Requests() const {
    std::lock_guard guard(lock_);
    return requests_;
}

bool LoopbackEventCollector::WaitUntil(const std::function<bool(const std::vector<CollectedRequest>&)>& done,
                                       std::chrono::milliseconds bound) const {
    std::unique_lock guard(lock_);
    // The predicate runs with lock_ held, so it must not call back into the collector's locking
    // methods.
    return arrived_.wait_for(guard, bound, [&] { return done(requests_); });
}

}  // namespace game::testing
