#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

// What the store hands back for one review flow; launching the flow needs it.
struct ReviewInfo {
    std::string token;
};

// A request to the review service, polled each frame until done. A failed one carries its error.
struct ReviewOperation {
    bool done = false;
    std::string error;
};

struct ReviewRequestOperation : ReviewOperation {
    // Set when the request succeeded and the store will show a review.
    std::optional<ReviewInfo> info;
};

// The platform's in-app review: the store's own "rate this app" sheet, shown over the game. The store
// decides whether it actually shows; the game only asks. Main thread.
class InAppReviewService {
public:
    virtual ~InAppReviewService() = default;
    virtual std::shared_ptr<ReviewRequestOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace engine
