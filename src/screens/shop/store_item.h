#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/iap_category.h"
#include "core/iap_product.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace game {

// A self-contained product row of the shop: its name, price and sale rate, and a buy button. While the
// weekend sale runs and its product has a discounted twin in the catalogue, the row shows and sells the twin
// with its sale tags. Shown again after any purchase, a language change and the store's report of the
// product. Main thread only.
class StoreItem : public engine::Behaviour {
public:
    IAPCategory category = IAPCategory::None;
    engine::ObjectLink<engine::Text> nameTxt;
    engine::ObjectLink<engine::Text> priceTxt;
    engine::ObjectLink<engine::Text> saleRateTxt;
    engine::ObjectLink<engine::Button> purchaseButton;
    // Shown only while the weekend sale replaces the product.
    std::vector<engine::ObjectLink<engine::GameObject>> saleTags;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("category", self.category);
        v.Member("nameTxt", self.nameTxt);
        v.Member("priceTxt", self.priceTxt);
        v.Member("saleRateTxt", self.saleRateTxt);
        v.Member("purchaseButton", self.purchaseButton);
        v.Member("saleTags", self.saleTags);
    }

    // The entry shown: the sale twin's during a weekend sale; none without a catalogue entry.
    std::optional<IAPProduct> ProductInfo;

    virtual void SetupData();
    // Buys ProductInfo (the twin's during a sale) with the placement "shop".
    virtual void OnPurchase();
    void OnPurchaseSuccess(IAPProduct product);
    void OnLanguageSelected(std::string language);
    void OnReceivePackInfoFromStore(std::string productId);
    // The localised text of the term.
    void SetName(const std::string& namePack);
    void SetPrice(const std::string& price);

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
};

}  // namespace game
