/*
 * Runs a store review as a coroutine with two waits, first for the review information and then for
 * the launched flow, and ends early when the service or an operation is missing.
 */
#include "screens/common/in_app_review_manager.h"

#include <memory>

#include "engine/platform/log.h"
#include "engine/services/outside_services.h"
#include "engine/tasks/frame_waits.h"

namespace game {

engine::Task<void> InAppReviewManager::RequestReview() {
    const std::shared_ptr<engine::InAppReviewService> service = engine::OutsideServices::Review();
    if (!service) co_return;
    const std::shared_ptr<engine::ReviewRequestOperation> request = service->RequestReviewFlow();
    if (!request) co_return;
    while (!request->done) co_await engine::NextFrame();
    // A request may finish without an error and still carry no info, which the launch below
    // dereferences, so both are checked.
    if (!request->error.empty() || !request->info) {
        engine::Log::Warning("The store gave no review flow: {}", request->error);
        co_return;
    }
    const std::shared_ptr<engine::ReviewOperation> launch = service->LaunchReviewFlow(*request->info);
    if (!launch) co_return;
    while (!launch->done) co_await engine::NextFrame();
    if (!launch->error.empty()) engine::Log::Warning("The store's review flow failed: {}", launch->error);
}

}  // namespace game
