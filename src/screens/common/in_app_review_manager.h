#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"

namespace game {

// Asks the platform's review service for its "rate this app" sheet: requests a review flow, and when the
// store answers with review information, launches it; each step is polled once a frame. Errors end it
// quietly (logged). Holds nothing between requests. Main thread only.
class InAppReviewManager : public engine::Behaviour {
public:
    engine::Task<void> RequestReview();

    template <typename V, typename Self>
    static void Describe(V& /*v*/, Self& /*self*/) {}
};

}  // namespace game
