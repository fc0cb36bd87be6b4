#pragma once

#include <cstdint>
#include <memory>

#include "core/pool/mono_pool.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "reward_views/fly/canvas_order_raise.h"

namespace engine {
class ScrollRect;
}

namespace game {

class CollapsibleScrollView;

// Flies piggy icons from the start button into the piggy bank's main-menu button when a run starts and
// the bank still fills. Placed on the button; the last one created plays. Its requests come on FlyKey of
// the rectangle action registry. The canvas is lifted to 900 from the first take-off until the last icon
// has landed. When the button is scrolled out of its list's view and the list is collapsed, the icons
// land on the list's toggle. Main thread only.
//
// Caller contract: when CanPlay, block input, Play, wait TotalFlyDuration of ActiveAnimator, unblock.
class PiggyBankEnergyFlyAnimator : public engine::Behaviour {
public:
    static constexpr int32_t FlyKey = 1001;
    static constexpr int kFlightSortingOrder = CanvasOrderRaise::kFlightSortingOrder;

    engine::ObjectLink<engine::RectTransform> flyIconTemplate;
    // Landing point; this object's rectangle when unset.
    engine::ObjectLink<engine::RectTransform> endRectTransform;
    // Raised during a flight; the nearest canvas above when unset.
    engine::ObjectLink<engine::Canvas> canvasParent;
    // Icons per flight; values below 1 count as 1.
    int flyCount = 1;
    // Seconds one icon flies.
    float flyDuration = 0.8f;
    // Upper bound of each icon's random start delay when two or more fly.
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

    // The last animator created and alive, or none.
    static const engine::Ref<PiggyBankEnergyFlyAnimator>& ActiveAnimator() { return activeAnimator_; }
    // An active, enabled animator with its icon template, and an unlocked, configured bank that is not
    // full (a full bank no longer fills).
    static bool CanPlay();
    // Binds FlyKey with start on the registry when start exists and CanPlay.
    static void Play(engine::RectTransform* start);
    float TotalFlyDuration() const { return flyCount < 2 ? flyDuration : flyDuration + randomDelay; }

    void OnFlyRequested(int32_t key, engine::RectTransform* start);
    void PlayAnim(engine::RectTransform* start);
    // endRectTransform, or the collapsed list's toggle while the landing point is out of view.
    engine::RectTransform* ResolveTarget() const;
    // The landing point's centre lies in the parent scroll view's viewport; true without one.
    bool IsEndVisible() const;
    void OnIconLanded(engine::RectTransform* icon);

    int iconsInFlight() const { return raise_.itemsInFlight(); }
    bool sortingRaised() const { return raise_.hasSavedSortingOrder(); }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

    PiggyBankEnergyFlyAnimator() = default;
    PiggyBankEnergyFlyAnimator(const PiggyBankEnergyFlyAnimator& other);

private:
    static inline engine::Ref<PiggyBankEnergyFlyAnimator> activeAnimator_;

    engine::Ref<engine::ScrollRect> parentScroll_;
    engine::Ref<CollapsibleScrollView> parentCollapsible_;
    std::unique_ptr<MonoPool<engine::RectTransform>> iconPool_;
    CanvasOrderRaise raise_;
};

}  // namespace game
