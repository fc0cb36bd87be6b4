#pragma once

#include <string>
#include <vector>

#include "config/sprite.h"
#include "core/multicast_delegate.h"
#include "data/records/key_type.h"
#include "engine/content/object_link.h"
#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/text/time_span.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "offers/chest_open_result.h"
#include "shop/chest_shop_service.h"
#include "ui/layers/layer_base.h"
#include "ui/layers/open_chest_popup_base.h"

namespace game {

// One chest offer of the shop (silver or gold): opens with a rewarded ad (the opens left, or the clock
// until they return), gems, every key held at once (keys replace gems), or the equipment tutorial's free
// silver chest, and shows the results in the chest popup. Every enabled offer is listed class-wide and all
// refresh together after an opening. Main thread only.
class ChestShop : public engine::Behaviour {
public:
    KeyType keyType = KeyType::Silver;
    engine::ObjectLink<engine::Button> adsButton;
    engine::ObjectLink<engine::Button> gemButton;
    engine::ObjectLink<engine::Button> keyButton;
    // When not set, the first child button named "Button_free" (inactive ones included).
    engine::ObjectLink<engine::Button> freeButton;
    engine::ObjectLink<engine::GameObject> cooldown;
    engine::ObjectLink<engine::Text> coolDownTxt;
    engine::ObjectLink<engine::Image> adsButtonImage;
    engine::ObjectLink<engine::GameObject> adsRemainGroup;
    engine::ObjectLink<engine::Text> adsRemainText;
    engine::ObjectLink<engine::Text> keyCountText;
    engine::ObjectLink<engine::Image> keyIcon;
    engine::ObjectLink<engine::Text> gemCostText;
    engine::ObjectLink<engine::Image> gemButtonImage;
    Sprite enoughGemSprite;
    Sprite insufficientGemSprite;
    engine::ObjectLink<engine::Image> gemTintImage;
    engine::Vector4 enoughGemColor{1, 1, 1, 1};
    engine::Vector4 insufficientGemColor{0.55f, 0.55f, 0.55f, 1};
    std::string invalidRewardFeedback = "Chest reward is unavailable.";

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("keyType", self.keyType);
        v.Member("adsButton", self.adsButton);
        v.Member("gemButton", self.gemButton);
        v.Member("keyButton", self.keyButton);
        v.Member("freeButton", self.freeButton);
        v.Member("cooldown", self.cooldown);
        v.Member("coolDownTxt", self.coolDownTxt);
        v.Member("adsButtonImage", self.adsButtonImage);
        v.Member("adsRemainGroup", self.adsRemainGroup);
        v.Member("adsRemainText", self.adsRemainText);
        v.Member("keyCountText", self.keyCountText);
        v.Member("keyIcon", self.keyIcon);
        v.Member("gemCostText", self.gemCostText);
        v.Member("gemButtonImage", self.gemButtonImage);
        v.Member("enoughGemSprite", self.enoughGemSprite);
        v.Member("insufficientGemSprite", self.insufficientGemSprite);
        v.Member("gemTintImage", self.gemTintImage);
        v.Member("enoughGemColor", self.enoughGemColor);
        v.Member("insufficientGemColor", self.insufficientGemColor);
        v.Member("invalidRewardFeedback", self.invalidRewardFeedback);
    }

    // Raised once per opened chest, by every offer.
    static inline MulticastDelegate<const ChestOpenResult&> OnChestOpened;
    // Raised once per successful opening with its payment and the number of chests, after OnChestOpened.
    static inline MulticastDelegate<KeyType, ChestPaymentMethod, int> OnBatchOpened;

    // Refreshes the enabled offers, the last enabled first.
    static void RefreshAll();
    // The free button of the last enabled silver offer whose free button is active; none without one.
    static engine::RectTransform* GetTutorialFreeTarget();
    // "{0:00}:{1:00}:{2:00}" of the span's seconds rounded up; hours above 99 take more digits.
    static std::string FormatCooldown(engine::TimeSpan span);

    void Refresh();
    void ApplyTutorialFreeState();
    // The four buttons' clicks.
    void OpenWithTutorialFree();
    void RequestAdOpen();
    void OpenWithGems();
    void OpenWithKey();
    // The rewarded ad's answers: a close before the reward ends the wait, so a later reward opens nothing.
    void OnAdRewarded();
    void OnAdClosed();
    void TryOpenAndPresent(ChestPaymentMethod method, int count);
    void ShowCommittedRewards(const std::vector<ChestOpenResult>& results);
    bool isOpening() const { return isOpening_; }
    bool isWaitingForAd() const { return isWaitingForAd_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    static std::vector<engine::Ref<ChestShop>>& ActiveShops();
    bool IsFreeOpenAvailable() const;
    void FindFreeButton();
    void BindClicks(bool bind);
    void ShowInvalidRewardFeedback() const;
    void OnChestPopupClosed(bool skipped);

    bool isOpening_ = false;
    bool isWaitingForAd_ = false;
    bool clicksBound_ = false;
    engine::Ref<LayerBase> parentLayer_;
    // The results in the chest popup, also those of its summary when skipped.
    ChestOpenResults shownResults_;
};

}  // namespace game
