#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/pool/mono_pool.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "reward_views/fly/canvas_order_raise.h"

namespace game {

// The growth fund's burst of gem icons to the gem counter, placed at the counter. A fund grant with gems
// opens the gem fly scope before its reward popup and closes it when the popup closes; while the scope is
// on, the gem bar's own flight stands down and this animator flies the popup's gem rewards (channel 8).
// Its own requests come on FlyKey. The canvas is lifted to 900 from the first take-off until the last
// icon of every running burst has landed. Main thread only.
class GrowthFundGemFlyAnimator : public engine::Behaviour {
public:
    static constexpr int32_t FlyKey = 1002;
    static constexpr int kFlightSortingOrder = CanvasOrderRaise::kFlightSortingOrder;

    engine::ObjectLink<engine::RectTransform> flyIconTemplate;
    // Landing point; this object's rectangle when unset.
    engine::ObjectLink<engine::RectTransform> endRectTransform;
    // Raised during a flight; the nearest canvas above when unset.
    engine::ObjectLink<engine::Canvas> canvasParent;
    // Icons per burst; below 2 one icon flies, without delay.
    int flyCount = 5;
    float flyDuration = 0.8f;
    // Upper bound of each icon's random start delay.
    float randomDelay = 0.15f;
    float scaleStart = 1.2f;
    float scaleEnd = 0.7f;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("flyIconTemplate", self.flyIconTemplate);
        v.Member("endRectTransform", self.endRectTransform);
        v.Member("canvasParent", self.canvasParent);
        v.Member("flyCount", self.flyCount);
        v.Member("flyDuration", self.flyDuration);
        v.Member("randomDelay", self.randomDelay);
        v.Member("scaleStart", self.scaleStart);
        v.Member("scaleEnd", self.scaleEnd);
    }

    // The animator alive in the scene, or none.
    static const engine::Ref<GrowthFundGemFlyAnimator>& ActiveAnimator() { return activeAnimator_; }
    // The scope is on and an animator can play.
    static bool IsGemFlyScopeActive() { return gemFlyScope_ && CanPlay(); }
    // An animator exists, is active and enabled, and has its icon template.
    static bool CanPlay();
    // Switches the scope on when an animator can play; answers whether it can.
    static bool BeginGemFlyScope();
    static void EndGemFlyScope() { gemFlyScope_ = false; }
    // Flies a burst from start and runs landed once all icons in flight have landed; without a start or an
    // animator that can play, landed runs at once.
    static void Play(engine::RectTransform* start, std::function<void()> landed);

    void OnFlyRequested(int32_t key, engine::RectTransform* start);
    // The reward popup's gem flight: taken over while the scope is on, ignored otherwise.
    void OnRewardGemFlyRequested(int32_t key, engine::RectTransform* start);
    void PlayAnim(engine::RectTransform* start);
    void OnIconLanded(engine::RectTransform* icon);
    // Runs and forgets the landed callbacks.
    void FlushLanded();

    int iconsInFlight() const { return raise_.itemsInFlight(); }
    bool sortingRaised() const { return raise_.hasSavedSortingOrder(); }
    // The icon clones made so far.
    int iconPoolSize() const { return iconPool_ ? static_cast<int>(iconPool_->Holder().size()) : 0; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

    GrowthFundGemFlyAnimator() = default;
    GrowthFundGemFlyAnimator(const GrowthFundGemFlyAnimator& other);

private:
    void Land();

    static inline bool gemFlyScope_ = false;
    static inline engine::Ref<GrowthFundGemFlyAnimator> activeAnimator_;

    std::unique_ptr<MonoPool<engine::RectTransform>> iconPool_;
    CanvasOrderRaise raise_;
    std::vector<std::function<void()>> landedCallbacks_;
};

}  // namespace game
