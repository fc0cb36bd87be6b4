#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/economy/daily_rewards.h"
#include "data/economy_types.h"
#include "data/records/offer_records.h"
#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "engine/text/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/daily_gift/ui_daily_gift_item.h"
#include "ui/layers/layer_base.h"

namespace game {

// The seven-day gift: the week's day cells, the claim and the doubled (rewarded ad) claim while the gift
// is due, else a countdown to the next one. The gift's whole logic runs here, on the save's record, which
// the popup creates on its first opening. A claim turns claimable off and hides both buttons before it
// grants, so a second tap, a tap under the reward popup or a late ad reward grants nothing more; the day,
// its stamp and the rewards are written in the grant's one save. Every reference is optional. Main thread.
class UIPopupDailyGift : public LayerBase {
public:
    static constexpr const char* kReadyText = "Ready!";
    static constexpr const char* kAdPlacement = "day_gift_x2";

    UIPopupDailyGift() : LayerBase(LayerType::PopupDailyGift) {}

    std::vector<engine::ObjectLink<UIDailyGiftItem>> dailyGiftItemList;
    engine::ObjectLink<engine::Text> cooldownText;
    engine::ObjectLink<engine::Button> claimButton;
    engine::ObjectLink<engine::Button> adsX2RewardButton;
    engine::ObjectLink<engine::GameObject> comebackButton;
    // Set by the game's set-up; the configuration holder's when unset.
    std::shared_ptr<DailyGiftConfigSO> dailyGiftConfig;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("dailyGiftItemList", self.dailyGiftItemList);
        v.Member("cooldownText", self.cooldownText);
        v.Member("claimButton", self.claimButton);
        v.Member("adsX2RewardButton", self.adsX2RewardButton);
        v.Member("comebackButton", self.comebackButton);
    }

    // Creates the save's record when missing, then the day advance, the cells and the claim status.
    void InitData() override;
    // The base show, then InitData.
    void ShowLayerAsync() override;
    void CheckAndUpdateDayProcess();
    void SetupDailyGiftItems();
    void UpdateClaimStatus();
    bool CanClaimToday() const;
    engine::DateTime GetNextClaimTime() const;
    engine::Task<> StartCountdown(engine::DateTime nextTime, engine::CancellationToken cancellationToken);
    void OnClaimButtonClicked();
    void OnAdsX2ButtonClicked();
    // The doubled claim; ignored (and logged) once the gift is no longer claimable.
    void OnAdsX2Rewarded();
    // Grants the current day's rewards times the multiplier when the day is open and due.
    void ProcessClaim(int multiplier);
    void OnClaimComplete(const RewardClaimOutcome& outcome);

    bool claimable() const { return claimable_; }
    void OnCountdownText(const std::string& text);
    void OnCountdownComplete();

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // The player's record; none without a save.
    static DailyGiftSaveData* Record();
    DailyGiftConfigSO* Config() const;
    bool IsFullyShown() const;
    void SetClaimButtonsShown(bool shown);
    void CancelCountdown();
    void WireButtons(bool wire);

    bool claimable_ = false;
    std::shared_ptr<engine::CancellationTokenSource> countdownCancellation_;
};

}  // namespace game
