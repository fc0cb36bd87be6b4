#pragma once

#include <atomic>

#include "engine/net/http_message.h"

namespace engine {

// Runs one request to its end on the calling thread, blocking. Setting `abort` ends it early with
// status 0. Only http and https are spoken; peers are always verified; redirects are not followed.
HttpResponse PerformTransfer(const HttpRequest& request, const std::atomic<bool>& abort);

}  // namespace engine
