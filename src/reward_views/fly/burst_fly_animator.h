#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/pool/mono_pool.h"
#include "core/reward_type.h"
#include "engine/object.h"
#include "engine/platform/math.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "reward_views/fly/canvas_order_raise.h"
#include "ui/layers/layer_base.h"

namespace game {

// A burst of items flying from a reward to its counter (gold coins, diamonds, rubies): `count` copies of
// the template take off together, each after its own random wait, with the counter's canvas raised over
// the screens until one second after the last landing. It listens on the reward flight channel under its
// reward type and changes no balance. Every flight is bound to the animator: disabling or destroying it
// ends its flights without a landing and puts the canvas back. Main thread only.
class BurstFlyAnimator : public engine::Behaviour {
public:
    // Counter's canvas; required.
    engine::Ref<engine::Canvas> canvasParent;
    // One flying item; required.
    engine::Ref<engine::RectTransform> prefab;
    // The current burst's source; set by each request.
    engine::Ref<engine::RectTransform> startRectTransform;
    // Landing place; required.
    engine::Ref<engine::RectTransform> endRectTransform;
    // Items per burst; below 1 counts as 1.
    int count = 10;
    float duration = 0.8f;
    // Upper bound of each item's start delay.
    float randomDelay = 0.2f;
    float scaleStart = 1.2f;
    float scaleEnd = 0.7f;
    // The screen that shows the counter.
    engine::Ref<LayerBase> layer;

    // One burst from startRectTransform; nothing when the source, canvas, landing place or template is
    // missing or the canvas is not active and enabled.
    void PlayAnim();
    // The channel handler.
    virtual void SetStartRect(int32_t key, engine::RectTransform* source) = 0;
    // The layer showed: its canvas's order is the one to put back.
    void OnShowLayer();
    void RestoreSortingOrderDelayed(float delay);

    const CanvasOrderRaise& sortingOrderRaise() const { return *raise_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    BurstFlyAnimator() = default;
    BurstFlyAnimator(const BurstFlyAnimator& other);

    virtual RewardType FlightKey() const = 0;
    // The landing place of the next burst.
    virtual engine::RectTransform* LandingPlace() const { return endRectTransform.Get(); }
    // After the checks of a burst, before its items launch.
    virtual void OnBurstStarting() {}
    virtual void OnItemLanded() {}

    bool CanvasIsLive() const { return canvasParent && canvasParent->isActiveAndEnabled(); }
    bool CanFly() const;

private:
    void KillFlights();

    std::unique_ptr<MonoPool<engine::RectTransform>> itemPool_;
    std::shared_ptr<CanvasOrderRaise> raise_ = std::make_shared<CanvasOrderRaise>();
    std::vector<engine::Tween> flights_;
};

}  // namespace game
