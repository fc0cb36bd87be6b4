#include "enemies/enemy_pool_prewarm.h"

#include "engine/tasks/frame_waits.h"

namespace game {

// Enemy templates are still named assets without scene objects, so no instance can be pooled yet; the
// prewarm takes its frame and honours cancellation like the full one.
engine::Task<void> EnemyPoolPrewarm::PrewarmAsync(std::shared_ptr<StageConfigSO> stage,
                                                  engine::CancellationToken token) {
    if (!stage) co_return;
    co_await engine::NextFrame(token);
    token.ThrowIfCancellationRequested();
}

}  // namespace game
