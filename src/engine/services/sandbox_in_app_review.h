#pragma once

#include <memory>

#include "engine/services/in_app_review_service.h"
#include "engine/services/sandbox_options.h"

namespace engine {

// Local review sheet: a request is answered after a few frames with review information, or refused with
// options.fail; a launch "shows" the sheet. Both are counted.
class SandboxInAppReview final : public InAppReviewService {
public:
    SandboxOptions options;

    std::shared_ptr<ReviewRequestOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info) override;

    int Requests() const { return *requests_; }
    int Refused() const { return *refused_; }
    // Review sheets shown (launched with the information a request gave).
    int Shown() const { return *shown_; }

private:
    std::shared_ptr<int> requests_ = std::make_shared<int>(0);
    std::shared_ptr<int> refused_ = std::make_shared<int>(0);
    std::shared_ptr<int> shown_ = std::make_shared<int>(0);
};

}  // namespace engine
