#pragma once

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/common/currency_bars/currency_bar_flights.h"
#include "ui/layers/layer_base.h"

namespace game {

// The gem bar: the gem balance ("N0"), and a gem icon flying from a granted reward to the bar for each
// gem reward bound on the flight channel (CurrencyBarFlights: the canvas at order 900 while they fly,
// the flights stopped when the bar is disabled or destroyed). Main thread only.
class UIGemLayer : public LayerBase {
public:
    static constexpr float kFlightSeconds = CurrencyBarFlights::kFlightSeconds;

    UIGemLayer() : UIGemLayer(LayerType::GemLayer) {}

    engine::ObjectLink<engine::Text> gemText;
    engine::ObjectLink<engine::Button> buyGemButton;
    engine::ObjectLink<engine::RectTransform> gemRewardTarget;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("gemText", self.gemText);
        v.Member("buyGemButton", self.buyGemButton);
        v.Member("gemRewardTarget", self.gemRewardTarget);
    }

    // Screens that fly gems themselves raise it while enabled and lower it when they let go; the menu's
    // gem bar flies nothing meanwhile.
    static inline int ExternalFlyOwnerCount = 0;

    using LayerBase::InitData;
    void InitData() override;
    void ShowLayerAsync() override;

    void UpdateGemText();
    // One icon per arrival, whatever the amount; nothing when a rule or a missing element forbids it.
    void PlayRewardFlyAnimation(int amount, engine::RectTransform* source);
    // Finds the canvas and the landing target and makes sure the pool has an icon.
    bool TryGetRewardFlyElements();
    // The first pooled icon that is not flying, or nullptr.
    engine::RectTransform* GetAvailableRewardFly() const;
    // A new hidden icon like the landing target's, under the bar; nullptr without a target sprite.
    engine::RectTransform* CreateRewardFly();
    // Puts the canvas order back one delay after the last landing, unless another flight came meanwhile.
    void RestoreCanvasSortingOrder();
    // Opens the shop when it is unlocked and not showing.
    void buyGemButton_OnClick();

    int flyPoolSize() const { return flights_.poolSize(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    explicit UIGemLayer(LayerType layerType) : LayerBase(layerType) {}

    // What keeps this bar from flying beyond the common rules.
    virtual bool IsFlightBlocked() const;
    // The duration reported to the reward popup.
    virtual float ReportedFlightSeconds() const { return kFlightSeconds; }
    // Whether the bar wires its own shop button.
    virtual bool WiresShopButton() const { return true; }

private:
    CurrencyBarFlights flights_{"GemRewardFly"};
};

}  // namespace game
