#include "run/mobile_gameplay_prewarm.h"

#include "engine/tasks/frame_waits.h"

namespace game {

// The run's drops and effects have no scene templates yet, so there is nothing to instantiate; the
// prewarm still takes its frame and honours cancellation like the full one.
engine::Task<void> MobileGameplayPrewarm::PrewarmAsync(std::shared_ptr<StageConfigSO> stage,
                                                       PlayerControl* /*player*/,
                                                       engine::CancellationToken token) {
    if (!stage) co_return;
    co_await engine::NextFrame(token);
    token.ThrowIfCancellationRequested();
}

}  // namespace game
