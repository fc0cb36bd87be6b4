#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/rewards/reward_item_so.h"
#include "core/iap_category.h"
#include "core/iap_product.h"
#include "engine/content/object_link.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "reward_views/ui_item_template.h"
#include "shop/offers/purchase_complete_registration.h"
#include "ui/layers/layer_base.h"

namespace game {

// The stage offer of the stage the player stands on: its background, title and text with the stage
// number, discount, rewards and price, and the buy button. It follows the product of the current stage
// and closes its group once that product's purchase completed. It records nothing itself: the purchase
// is recorded by StageOfferRules whichever way it arrives. Main thread.
class UIPopupStageOfferMainMenu : public LayerBase {
public:
    static constexpr const char* kTitleTerm = "com.brackwell.ostiv.stage.pack.1";
    static constexpr const char* kDetailTerm = "ui_popup_stage_offer_detail";
    static constexpr const char* kBuyPlacement = "shop";

    UIPopupStageOfferMainMenu() : LayerBase(LayerType::PopupStageOfferMainMenu) {}

    engine::ObjectLink<engine::Button> buyButton;
    engine::ObjectLink<engine::Text> costText;
    engine::ObjectLink<engine::Image> _imageBackground;
    engine::ObjectLink<engine::Image> imageBG;
    std::vector<engine::ObjectLink<engine::Text>> titleTexts;
    engine::ObjectLink<engine::Text> detailText;
    engine::ObjectLink<engine::Text> discountPercentText;
    engine::ObjectLink<engine::RectTransform> rewardHolder;
    engine::ObjectLink<UIItemTemplate> rewardTemplate;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("buyButton", self.buyButton);
        v.Member("costText", self.costText);
        v.Member("_imageBackground", self._imageBackground);
        v.Member("imageBG", self.imageBG);
        v.Member("titleTexts", self.titleTexts);
        v.Member("detailText", self.detailText);
        v.Member("discountPercentText", self.discountPercentText);
        v.Member("rewardHolder", self.rewardHolder);
        v.Member("rewardTemplate", self.rewardTemplate);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;
    void InitData() override;
    void ShowLayerAsync() override;

    static IAPCategory StageOfferCategory();
    // None without a configuration holder.
    static const RewardItemSO* rewardItemSO();
    // The configured background of the stage; none without configuration.
    static std::optional<std::string> LoadStageBackground(int32_t stage);

    void RefreshProductData();
    void RegisterPurchaseCompleteAction();
    void ChangeVisual();
    void BuyStageOffer();
    // Closes the popup's group when it is the group on top; a completion while another popup covers it
    // closes nothing.
    void CloseAfterRemoveAdsPurchase();
    void RefreshBackgrounds(int32_t stage);
    void RefreshDiscount(const std::optional<IAPProduct>& product);
    void RefreshRewards(const std::optional<IAPProduct>& product);
    void OnLanguageChanged(std::string language);

    const std::string& currentProductId() const { return currentProductId_; }
    const std::string& registeredProductId() const { return purchaseComplete_.registeredProductId(); }

private:
    engine::Action CloseAction();

    std::vector<engine::Ref<UIItemTemplate>> rewardPool_;
    std::string currentProductId_;
    PurchaseCompleteRegistration purchaseComplete_;
};

}  // namespace game
