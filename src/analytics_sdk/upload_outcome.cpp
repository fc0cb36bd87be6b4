/*
 * Maps one HTTP result to the fate of its events; single statuses are tested before the ranges
 * that contain them.
 */
#include "analytics_sdk/upload_outcome.h"

namespace game {

UploadOutcome ClassifyUploadResult(const HttpPostResult& result) {
    if (!result.HasResponse()) return UploadOutcome::Retry;
    const int status = result.StatusCode();
    if (status >= 200 && status <= 299) return UploadOutcome::Delivered;
    if (status == 401 || status == 403) return UploadOutcome::KeyRefused;
    if (status == 413) return UploadOutcome::TooLarge;
    if (status == 408 || status == 429) return UploadOutcome::Retry;
    // A 404 ends here, while 408 and 429 have already left as Retry.
    if (status >= 400 && status <= 499) return UploadOutcome::RefusedForGood;
    return UploadOutcome::Retry;
}

}  // namespace game
