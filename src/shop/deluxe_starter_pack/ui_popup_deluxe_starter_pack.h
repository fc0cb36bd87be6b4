#pragma once

#include <string>
#include <vector>

#include "config/rewards/reward_item_so.h"
#include "engine/content/object_link.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"
#include "shop/deluxe_starter_pack/deluxe_starter_pack_day_view.h"
#include "ui/layers/layer_base.h"

namespace game {

// The deluxe starter pack's popup: before purchase it sells the pack (price, discount, a video preview);
// afterwards it is the day-by-day claim calendar, one tile a day, with the chosen day's claim button or
// its note and countdown. It follows the service's changes in place; a purchase or claim moves the view
// back to the automatic day, so a stale choice is never shown as claimable. Main thread only.
class UIPopupDeluxeStarterPack : public LayerBase {
public:
    static constexpr const char* kBuyPlacement = "deluxe_starter_pack";
    static constexpr const char* kBuyButtonName = "ButtonBuy";
    static constexpr const char* kCostTextName = "txtCost";
    static constexpr const char* kPreviewButtonName = "button_preview";
    static constexpr const char* kPreviewObjectName = "Preview";
    static constexpr const char* kPurchaseForDaysTerm = "purchase_for_days";
    static constexpr int64_t kDaySeconds = 86400;

    UIPopupDeluxeStarterPack() : LayerBase(LayerType::PopupDeluxeStarterPack) {}

    // Found by the child names above when not set.
    engine::ObjectLink<engine::Button> buyButton;
    engine::ObjectLink<engine::Text> costText;
    engine::ObjectLink<engine::Text> discountPercentText;
    engine::ObjectLink<engine::Button> previewButton;
    engine::ObjectLink<engine::GameObject> previewObject;
    // The first video player under previewObject when not set.
    engine::ObjectLink<engine::VideoPlayer> previewVideo;
    std::vector<engine::ObjectLink<engine::Button>> previewCloseButtons;
    // Tile i (from 0) shows day i+1.
    std::vector<engine::ObjectLink<DeluxeStarterPackDayView>> dayViews;
    engine::ObjectLink<engine::Button> claimButton;
    engine::ObjectLink<engine::GameObject> comeBackTomorrowObject;
    engine::ObjectLink<engine::GameObject> claimedObject;
    engine::ObjectLink<engine::Text> nextDayTimeText;
    // Wraps the countdown as its one argument; may be empty.
    std::string nextDayTimeTerm;
    // Whole days left; "{0}d" when empty or without a translation.
    std::string daysLeftTerm = "deluxe_days_left";
    engine::ObjectLink<engine::Text> purchaseDayText;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("buyButton", self.buyButton);
        v.Member("costText", self.costText);
        v.Member("discountPercentText", self.discountPercentText);
        v.Member("previewButton", self.previewButton);
        v.Member("previewObject", self.previewObject);
        v.Member("previewVideo", self.previewVideo);
        v.Member("previewCloseButtons", self.previewCloseButtons);
        v.Member("dayViews", self.dayViews);
        v.Member("claimButton", self.claimButton);
        v.Member("comeBackTomorrowObject", self.comeBackTomorrowObject);
        v.Member("claimedObject", self.claimedObject);
        v.Member("nextDayTimeText", self.nextDayTimeText);
        v.Member("nextDayTimeTerm", self.nextDayTimeTerm);
        v.Member("daysLeftTerm", self.daysLeftTerm);
        v.Member("purchaseDayText", self.purchaseDayText);
    }

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;
    void InitData() override;

    // Every opening starts on the automatic day.
    void OnShown();
    void OnLanguageChanged(std::string language);
    void SelectDay(int day);
    void Refresh();
    // The chosen day when it is in the schedule, else the first claimable day, else the day after the
    // current one (at least 1, at most the schedule's last).
    int ResolveSelectedDay() const;
    void RefreshPrice();
    void RefreshDays(bool purchased, int shownDay);
    void RefreshNextDayTime();
    void Buy();
    void ClaimSelected();
    void OpenPreview();
    void ClosePreview();
    // Clears the texture to transparent black through the active render target, which is then restored,
    // so no stale picture shows before the first new one.
    static void ClearVideoTexture(engine::RenderTexture* texture);
    // None without the configuration holder.
    static const RewardItemSO* rewardItemSO();

    int chosenDay() const { return chosenDay_; }
    int shownDay() const { return shownDay_; }

private:
    void FillMissingReferences();
    void SetListeners(bool add);

    int chosenDay_ = 0;
    bool seenPurchased_ = false;
    int seenClaimedCount_ = -1;
    int shownDay_ = 0;
};

}  // namespace game
