/*
 * Drives one item to its landing place with a tween that runs a bare progress value from 0 to 1,
 * and each step turns that value into a position and a scale. StartItemFlight works between two
 * screen points fixed at the start, while StartTrackingItemFlight works in world positions and
 * reads the target again at each step. Both pose the item before the tween is built, so it already
 * sits at the source during the delay.
 */
#include "reward_views/fly/fly_item_flight.h"

#include <algorithm>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweener.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"

namespace game {

namespace {

// Expects t from 0 to 1. With the default scales 1.2 and 0.7, t = 0.5 puts the item halfway along
// at scale 1.2 - 0.5 * 0.5 = 0.95.
void Pose(engine::RectTransform& item, const FlyItemPath& path, float t) {
    engine::RectTransformUtility::SetPivotScreenPosition(item, path.from + (path.to - path.from) * t);
    item.transform()->SetLocalScale(engine::Vector3{path.scaleStart + (path.scaleEnd - path.scaleStart) * t});
}

}  // namespace

engine::Tween StartItemFlight(engine::RectTransform* item, const FlyItemPath& path,
                              const engine::Object* owner, std::function<void()> onLanded) {
    if (!engine::IsAlive(item)) return {};
    Pose(*item, path, 0);
    const engine::Ref<engine::RectTransform> flying(item);
    return engine::Tweener::To([] { return 0.0f; },
                               [flying, path](float value) {
                                   if (flying) Pose(*flying, path, std::clamp(value, 0.0f, 1.0f));
                               },
                               1.0f, path.duration)
        .SetEase(engine::Ease::InOutCubic)
        .SetDelay(path.delay)
        .SetLink(owner)
        .OnComplete([flying, landed = std::move(onLanded)] {
            if (flying) flying->gameObject()->SetActive(false);
            // Does not depend on the item still existing, so a caller that counts landings also
            // gets this one.
            if (landed) landed();
        });
}

engine::Tween StartTrackingItemFlight(engine::RectTransform* item, engine::Vector3 from,
                                      engine::Ref<engine::RectTransform> target, engine::Vector3 fallbackEnd,
                                      const FlyItemPath& path, const engine::Object* owner,
                                      std::function<void()> onLanded) {
    if (!engine::IsAlive(item)) return {};
    item->transform()->SetPosition(from);
    item->transform()->SetLocalScale(engine::Vector3{path.scaleStart});
    const engine::Ref<engine::RectTransform> flying(item);
    return engine::Tweener::To(
               [] { return 0.0f; },
               [flying, target, from, fallbackEnd, path](float value) {
                   if (!flying) return;
                   const float t = std::clamp(value, 0.0f, 1.0f);
                   // Only the end of the line moves: if the target shifts by 10 units, the item
                   // shifts by 5 at t = 0.5 and by the full 10 at t = 1.
                   const engine::Vector3 to = target ? target->transform()->position() : fallbackEnd;
                   flying->transform()->SetPosition(from + (to - from) * t);
                   flying->transform()->SetLocalScale(
                       engine::Vector3{path.scaleStart + (path.scaleEnd - path.scaleStart) * t});
               },
               1.0f, path.duration)
        .SetEase(engine::Ease::InOutCubic)
        .SetDelay(path.delay)
        .SetLink(owner)
        .OnComplete([flying, landed = std::move(onLanded)] {
            if (flying) flying->gameObject()->SetActive(false);
            if (landed) landed();
        });
}

}  // namespace game
