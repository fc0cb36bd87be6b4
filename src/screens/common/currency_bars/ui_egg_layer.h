#pragma once

#include "screens/common/currency_bars/ui_pet_currency_layer.h"

namespace game {

// The egg bar of the pet screens; eggs fly on the Egg channel.
class UIEggLayer : public UIPetCurrencyLayer {
public:
    UIEggLayer() : UIPetCurrencyLayer(LayerType::EggLayer) {}

protected:
    int ReadBalance() const override;
    RewardType CurrencyRewardType() const override { return RewardType::Egg; }
    Sprite CurrencyIcon() const override;
    void Subscribe(const engine::Action& listener) override;
    void Unsubscribe(const engine::Action& listener) override;
};

}  // namespace game
