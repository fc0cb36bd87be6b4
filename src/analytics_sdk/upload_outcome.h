#pragma once

#include "analytics_sdk/http_post_result.h"

namespace game {

// What an upload's result means for its events.
enum class UploadOutcome {
    Delivered,       // 2xx: done with
    RefusedForGood,  // another 4xx: dropped, with a log line naming the status
    KeyRefused,      // 401, 403: kept; uploads pause until another key
    TooLarge,        // 413: kept and sent again in smaller batches (a lone event is dropped)
    Retry,           // time-out, no answer, 408, 429, 5xx and the rest: kept, the next wave backs off
};

UploadOutcome ClassifyUploadResult(const HttpPostResult& result);

}  // namespace game
