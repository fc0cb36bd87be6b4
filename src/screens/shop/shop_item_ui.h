#pragma once

#include <string>

#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

// The texts, sale tag and buy button of one logic row of the shop (ShopItemLogic). Each setter does
// nothing when its part is missing. Main thread only.
class ShopItemUI : public engine::Behaviour {
public:
    // The reward text found by name when rewardValueTxt is not set.
    static constexpr const char* kRewardValueName = "GemValue";

    engine::ObjectLink<engine::Text> nameTxt;
    engine::ObjectLink<engine::Text> priceTxt;
    engine::ObjectLink<engine::Text> rewardValueTxt;
    engine::ObjectLink<engine::Text> saleRateTxt;
    engine::ObjectLink<engine::Button> purchaseButton;
    engine::ObjectLink<engine::GameObject> saleTag;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("nameTxt", self.nameTxt);
        v.Member("priceTxt", self.priceTxt);
        v.Member("rewardValueTxt", self.rewardValueTxt);
        v.Member("saleRateTxt", self.saleRateTxt);
        v.Member("purchaseButton", self.purchaseButton);
        v.Member("saleTag", self.saleTag);
    }

    engine::Button* PurchaseButton() const { return purchaseButton.Get(); }

    // The localised text of the term.
    void SetName(const std::string& value);
    void SetPrice(const std::string& value);
    void SetRewardValue(const std::string& value);
    void SetSaleRate(const std::string& value);
    void SetSaleTagActive(bool active);
    void SetPurchaseInteractable(bool interactable);
    // Without rewardValueTxt: the first text of the row, inactive objects too, named "GemValue".
    void ResolveRewardValueText();

    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
