#pragma once

#include "engine/net/http_message.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace engine {

// Sends HTTP requests on worker threads; the awaiting task resumes on the main thread in the first task
// phase after the transfer ended. Failures to reach the server come back as status 0 with an error text,
// never as exceptions. Header values are never logged (they may hold keys).
class HttpClient {
public:
    // Throws OperationCanceledException when `token` is canceled first; the transfer is then aborted.
    // Dropping the awaiting task also aborts it.
    static Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});
};

}  // namespace engine
