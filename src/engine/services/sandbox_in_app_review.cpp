/*
 * Answers review requests and launches through operation objects that are returned at once and
 * filled in later; the counters sit behind shared pointers, so an answer can still count after the
 * sandbox is gone.
 */
#include "engine/services/sandbox_in_app_review.h"

#include "engine/services/sandbox_delivery.h"

namespace engine {

namespace {
constexpr const char* kSandboxReviewToken = "sandbox-review";
}

std::shared_ptr<ReviewRequestOperation> SandboxInAppReview::RequestReviewFlow() {
    auto operation = std::make_shared<ReviewRequestOperation>();
    ++*requests_;
    DeliverLater(options,
                 [operation, refused = refused_, fail = options.fail, message = options.failureMessage] {
                     if (fail) {
                         operation->error = message;
                         ++*refused;
                     } else {
                         operation->info = ReviewInfo{kSandboxReviewToken};
                     }
                     // Set last, so whoever waits for done finds info or error filled in.
                     operation->done = true;
                 });
    return operation;
}

std::shared_ptr<ReviewOperation> SandboxInAppReview::LaunchReviewFlow(const ReviewInfo& info) {
    auto operation = std::make_shared<ReviewOperation>();
    // A launch takes no notice of options.fail: the token alone decides, and it is compared now
    // because info is a reference.
    DeliverLater(options, [operation, shown = shown_, known = info.token == kSandboxReviewToken] {
        if (known) {
            ++*shown;
        } else {
            operation->error = "sandbox: unknown review information";
        }
        operation->done = true;
    });
    return operation;
}

}  // namespace engine
