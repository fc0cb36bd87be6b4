#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/net/http_message.h"

namespace engine {

// Takes the body of an answer as it arrives instead of collecting it. Begin comes before the first chunk,
// with the status, the announced length (-1 when none) and the answer's headers. Data answers false to stop
// the transfer. An answer without a body never begins: its headers are in the returned response.
class TransferSink {
public:
    virtual ~TransferSink() = default;
    virtual void Begin(int64_t status, int64_t contentLength, const std::vector<HttpHeader>& headers) = 0;
    virtual bool Data(const char* data, size_t length) = 0;
};

// Sets up the HTTP library once; PerformTransfer calls it too. Call it on the main thread before any thread
// that transfers exists: the library's exit-time clean-up then runs after those threads have ended.
void InitialiseHttpTransfers();

// Runs one request to its end on the calling thread, blocking. Setting `abort` ends it early with
// status 0. Only http and https are spoken; peers are always verified; redirects are not followed.
// With a sink, the body goes to it and the response's body stays empty.
HttpResponse PerformTransfer(const HttpRequest& request, const std::atomic<bool>& abort,
                             TransferSink* sink = nullptr);

}  // namespace engine
