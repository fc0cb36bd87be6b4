#pragma once

#include <memory>

#include "core/pool/mono_pool.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "reward_views/fly/canvas_order_raise.h"
#include "ui/layers/layer_base.h"

namespace game {

// Flies a heart from an energy reward's icon (bound on the reward flight channel under the Energy reward
// type) to the energy bar, with the bar's canvas raised to order 900 until one second after the last
// landing. One flight at a time: a new one replaces the running one. Main thread only.
class HeartFlyAnimator : public engine::Behaviour {
public:
    static constexpr int kEnergyFlightKey = 7;  // RewardType::Energy
    static constexpr float kReportedFlightSeconds = 0.7f;
    static constexpr float kRestoreSortingDelaySeconds = 1.0f;

    // Screens that fly energy to a bar of their own raise it while they own such a target and lower it
    // when they let go; no flight starts here meanwhile.
    static inline int ExternalFlyOwnerCount = 0;

    engine::ObjectLink<engine::Canvas> canvasParent;
    engine::ObjectLink<engine::RectTransform> heartTemplate;
    engine::ObjectLink<engine::RectTransform> startRectTransform;
    engine::ObjectLink<engine::RectTransform> endRectTransform;
    float duration = 0.8f;
    float scaleStart = 1.2f;
    float scaleEnd = 0.7f;
    engine::ObjectLink<LayerBase> heartLayer;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("canvasParent", self.canvasParent);
        v.Member("heartTemplate", self.heartTemplate);
        v.Member("startRectTransform", self.startRectTransform);
        v.Member("endRectTransform", self.endRectTransform);
        v.Member("duration", self.duration);
        v.Member("scaleStart", self.scaleStart);
        v.Member("scaleEnd", self.scaleEnd);
        v.Member("heartLayer", self.heartLayer);
    }

    // A flight from that rectangle, unless another screen owns the energy flights or the canvas is hidden.
    void SetStartRect(int key, engine::RectTransform* start);
    // Flies from startRectTransform to endRectTransform (nothing when either, the template or the canvas
    // is missing or hidden).
    void PlayAnim();
    // The bar showed: its canvas's order now is the one to put back.
    void OnShowLayer();

    bool IsFlying() const { return flight_.IsActive(); }
    int flightVersion() const { return version_; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void StopFlight();

    // Shared by a copy until its OnCloned drops it.
    std::shared_ptr<MonoPool<engine::RectTransform>> pool_;
    std::shared_ptr<CanvasOrderRaise> raise_ = std::make_shared<CanvasOrderRaise>();
    int version_ = 0;
    engine::Tween flight_;
};

}  // namespace game
