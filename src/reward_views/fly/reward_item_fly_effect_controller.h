#pragma once

#include <functional>
#include <map>

#include "core/action_sealed.h"
#include "core/reward_type.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace game {

// The fly-in of a bought booster: its icon pops up where it was bought, flies to its place and shrinks
// away, on an overlay canvas of its own raised to 1000 and shown only while a flight runs. Only
// SampleBooster flies. Flights overlap safely: the canvas's order is saved by the first, and the last to
// end puts it back, hides the canvas and the icon. Every flight is bound to the controller: once it is
// destroyed, no step of a flight touches anything. Main thread only.
class RewardItemFlyEffectController : public engine::Behaviour {
public:
    static constexpr int kFlightSortingOrder = 1000;

    RewardItemFlyEffectController() = default;
    RewardItemFlyEffectController(const RewardItemFlyEffectController& other);

    engine::Ref<engine::Canvas> ParrentCanvas;
    engine::Ref<engine::CanvasGroup> ParrentCanvasGroup;
    // Where the inventory flight lands unless an override is set.
    engine::Ref<engine::RectTransform> HomeTabPosition;
    // The flying icon, shared by every flight.
    engine::Ref<engine::RectTransform> SampleBoosterTransform;
    // Where the buy-more flight lands.
    engine::Ref<engine::RectTransform> SampleBoosterPosition;
    float scaleUpFactor = 1.2f;
    float scaleDuration = 0.15f;
    float moveDuration = 0.5f;
    float scaleDownDuration = 0.2f;

    // Shared by every controller and cleared when one is destroyed. One override per type: a second
    // one for a type already set is refused.
    static void SetTargetPosition(RewardType type, engine::RectTransform* node);
    static void RegisterStartTask(RewardType type, const engine::Delegate<>& action);
    static void RegisterEndTask(RewardType type, const engine::Delegate<>& action);

    // Fire-and-forget flights from a screen point (x, y of start).
    void PlayAddItemToInventoryAnimation(RewardType type, engine::Vector3 start);
    void PlayAddItemToDesiredPositionAnimation(RewardType type, engine::Vector3 start,
                                               std::function<void()> onComplete);

    int flightsRunning() const { return flightsRunning_; }

    void Awake() override;
    void OnDestroy() override;

private:
    enum class Destination { Inventory, DesiredPosition };

    engine::Task<> RunFlight(Destination destination, RewardType type, engine::Vector2 start,
                             std::function<void()> onComplete);
    void BeginFlight();
    void EndFlight();

    int flightsRunning_ = 0;
    int savedSortingOrder_ = 0;

    static inline std::map<RewardType, engine::Ref<engine::RectTransform>> targetOverrides_;
    static inline std::map<RewardType, ActionSealed<>> startTasks_;
    static inline std::map<RewardType, ActionSealed<>> endTasks_;
    static void ClearRegistries();
    static inline const engine::StaticResetRegistration resetAtBoot_{"RewardItemFlyEffectController",
                                                                     &ClearRegistries};
};

}  // namespace game
