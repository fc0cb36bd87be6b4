#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
}

namespace game {

// One item's trip from a source to a landing place, in screen points of the rectangles' pivots.
struct FlyItemPath {
    engine::Vector2 from{0.0f};
    engine::Vector2 to{0.0f};
    float scaleStart = 1.2f;
    float scaleEnd = 0.7f;
    float duration = 0.8f;
    // Before it moves; the item waits at the source at scaleStart.
    float delay = 0.0f;
};

// Puts the item at the source and flies it there with an in-out cubic ease on scaled time, moving it in a
// straight line and scaling it uniformly; on arrival it is deactivated and onLanded runs. The flight is
// bound to owner: once owner is destroyed it ends without landing and nothing runs. Empty for no item.
engine::Tween StartItemFlight(engine::RectTransform* item, const FlyItemPath& path,
                              const engine::Object* owner, std::function<void()> onLanded);

// As StartItemFlight, in world positions from `from` towards the target's position at each step (fallbackEnd
// once the target is gone), so a landing place that moves meanwhile is still met; the path gives the scales,
// duration and delay (its screen points are not used).
engine::Tween StartTrackingItemFlight(engine::RectTransform* item, engine::Vector3 from,
                                      engine::Ref<engine::RectTransform> target, engine::Vector3 fallbackEnd,
                                      const FlyItemPath& path, const engine::Object* owner,
                                      std::function<void()> onLanded);

}  // namespace game
