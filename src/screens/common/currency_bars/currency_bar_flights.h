#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "reward_views/fly/canvas_order_raise.h"

namespace game {

class LayerBase;

// The icons a bar flies from granted rewards onto its landing target: copies of the target's sprite,
// pooled under the bar and reused once landed. While icons fly the bar's canvas sits at order 900, until
// one second after the last landing. The flights are bound to the bar: Stop (the bar is disabled or
// destroyed) ends them, hides the icons and puts the order back, and a destroyed bar's flights end without
// landing. Each bar holds its own. Main thread only.
class CurrencyBarFlights {
public:
    static constexpr float kFlightSeconds = 0.8f;
    static constexpr float kFlightStartScale = 1.2f;
    static constexpr float kFlightEndScale = 0.7f;
    static constexpr float kRestoreSortingDelaySeconds = 1.0f;

    // iconName: the name of the pooled icons' nodes.
    explicit CurrencyBarFlights(std::string iconName) : iconName_(std::move(iconName)) {}
    // Flights onto several targets of one canvas share its raise, so the order saved is the canvas's own.
    CurrencyBarFlights(std::string iconName, std::shared_ptr<CanvasOrderRaise> raise)
        : iconName_(std::move(iconName)), raise_(std::move(raise)) {}
    // Names the icons made from now on.
    void SetIconName(std::string iconName) { iconName_ = std::move(iconName); }

    // Finds the bar's canvas and the landing target (taken on first use) and makes sure the pool has an
    // icon.
    bool TryGetElements(LayerBase& bar, engine::RectTransform* target);
    // The first pooled icon that is not flying, or nullptr.
    engine::RectTransform* GetAvailable() const;
    // A new hidden icon like the landing target's, under the bar; nullptr without a target sprite.
    engine::RectTransform* Create(LayerBase& bar, const engine::RectTransform* target);
    // After TryGetElements: the landing target is active in the hierarchy.
    bool TargetShown() const;
    // A free pooled icon, else a new one; nullptr when none can be made.
    engine::RectTransform* TakeIcon(LayerBase& bar);
    // After TryGetElements: flies the icon from source onto the target; onLanded runs after its landing.
    void Launch(LayerBase& bar, engine::RectTransform* icon, const engine::RectTransform& source,
                std::function<void()> onLanded);
    // Puts the canvas order back one delay after the last landing, unless another flight came meanwhile.
    void RestoreSortingLater(LayerBase& bar);
    // The bar stops flying: every flight ends, the icons hide and the order goes back now.
    void Stop();
    // A copied bar starts with no flights, pool or elements of its own.
    void Forget();

    int poolSize() const { return static_cast<int>(pool_.size()); }
    // The icons in the air (a landed icon is hidden before its landing callback runs).
    int flyingCount() const;

private:
    std::string iconName_;
    engine::Ref<engine::Canvas> barCanvas_;
    engine::Ref<engine::RectTransform> flyTarget_;
    std::vector<engine::Ref<engine::RectTransform>> pool_;
    std::vector<engine::Tween> flights_;
    std::shared_ptr<CanvasOrderRaise> raise_ = std::make_shared<CanvasOrderRaise>();
};

}  // namespace game
