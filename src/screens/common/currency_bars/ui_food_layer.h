#pragma once

#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "screens/common/currency_bars/ui_pet_currency_layer.h"

namespace game {

// The pet food bar; food flies on the Food channel and its button opens the shop's food tab.
class UIFoodLayer : public UIPetCurrencyLayer {
public:
    UIFoodLayer() : UIPetCurrencyLayer(LayerType::FoodLayer) {}

    engine::ObjectLink<engine::Button> buyFoodButton;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        UIPetCurrencyLayer::Describe(v, self);
        v.Member("buyFoodButton", self.buyFoodButton);
    }

    // Opens the shop's food tab when the shop and the pets are unlocked and the shop is not showing.
    void buyFoodButton_OnClick();

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

protected:
    int ReadBalance() const override;
    RewardType CurrencyRewardType() const override { return RewardType::Food; }
    Sprite CurrencyIcon() const override;
    void Subscribe(const engine::Action& listener) override;
    void Unsubscribe(const engine::Action& listener) override;
};

}  // namespace game
