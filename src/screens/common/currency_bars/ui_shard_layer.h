#pragma once

#include "screens/common/currency_bars/ui_pet_currency_layer.h"
#include "ui/layers/pet_bindable_layer.h"

namespace game {

// The shard bar of one pet: its shards (0 without a record of it) beside its shard icon (none without a
// definition); no flights.
class UIShardLayer : public UIPetCurrencyLayer, public PetBindableLayer {
public:
    UIShardLayer() : UIPetCurrencyLayer(LayerType::ShardLayer) {}

    // Shows that pet's shards from now on.
    void Bind(int petId) override;
    int petId() const { return petId_; }

protected:
    int ReadBalance() const override;
    RewardType CurrencyRewardType() const override { return RewardType::None; }
    Sprite CurrencyIcon() const override;
    void Subscribe(const engine::Action& listener) override;
    void Unsubscribe(const engine::Action& listener) override;

private:
    int petId_ = 0;
};

}  // namespace game
