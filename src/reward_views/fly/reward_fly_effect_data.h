#pragma once

#include <cstdint>
#include <memory>

#include "core/pool/mono_pool.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "reward_views/fly/canvas_order_raise.h"

namespace game {

// One row of the single-item fly effect: what flies for a reward type, and where to. A copy takes the
// configuration only; the run-time state starts afresh.
struct RewardFlyEffectData {
    RewardFlyEffectData() = default;
    RewardFlyEffectData(const RewardFlyEffectData& other)
        : RewardType(other.RewardType),
          canvasParent(other.canvasParent),
          prefab(other.prefab),
          endRectTransform(other.endRectTransform),
          duration(other.duration),
          scaleStart(other.scaleStart),
          scaleEnd(other.scaleEnd) {}
    RewardFlyEffectData& operator=(const RewardFlyEffectData&) = delete;
    RewardFlyEffectData(RewardFlyEffectData&&) = default;

    int32_t RewardType = 0;
    // Raised over the screens during the flight; optional.
    engine::Ref<engine::Canvas> canvasParent;
    engine::Ref<engine::RectTransform> prefab;
    // Where the item lands; it must be active in the scene.
    engine::Ref<engine::RectTransform> endRectTransform;
    float duration = 0.8f;
    float scaleStart = 1.2f;
    float scaleEnd = 0.7f;

    // Run time: the last flight's source point, and the pool of flying items (made on the first flight).
    engine::Vector2 _startPos{0.0f};
    std::unique_ptr<MonoPool<engine::RectTransform>> _objectPool;
    // Shared with the pending restores, which may outlive a change of the table.
    std::shared_ptr<CanvasOrderRaise> _canvasRaise = std::make_shared<CanvasOrderRaise>();
};

}  // namespace game
