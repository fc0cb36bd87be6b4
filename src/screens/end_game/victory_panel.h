#pragma once

#include <optional>
#include <vector>

#include "core/multicast_delegate.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screens/end_game/bonus_slide_panel.h"
#include "ui/layers/ui_full_screen_blocker.h"

namespace game {

// The old end screen's panel of a won run: the stage's gold with a bonus picked by the slider, paid by
// the free claim (once per account), by a rewarded video, or plainly after an interstitial; each claim ends
// with the next run. Waits run on unscaled time. Main thread only.
class VictoryPanel : public engine::Behaviour {
public:
    static constexpr const char* kVideoPlacement = "ad_reward_endgame";
    static constexpr const char* kInterstitialType = "ad_inter";
    // The reason the next run is asked for.
    static constexpr const char* kNextRunReason = "next";
    // The input blocker's key while a claim plays.
    static constexpr int kInputLockKey = 1120;

    VictoryPanel() = default;
    // A copy starts with no claim, no listener and no input lock.
    VictoryPanel(const VictoryPanel& other)
        : engine::Behaviour(other),
          freeButton(other.freeButton),
          continueButton(other.continueButton),
          claimButton(other.claimButton),
          claimTxts(other.claimTxts),
          continueTxt(other.continueTxt),
          titleText(other.titleText),
          bonusSlidePanel(other.bonusSlidePanel),
          freeClaimDelay(other.freeClaimDelay),
          videoClaimDelay(other.videoClaimDelay),
          continueDelay(other.continueDelay) {}

    engine::ObjectLink<engine::Button> freeButton;
    engine::ObjectLink<engine::Button> continueButton;
    engine::ObjectLink<engine::Button> claimButton;
    // The texts showing the bonus gold.
    std::vector<engine::ObjectLink<engine::Text>> claimTxts;
    engine::ObjectLink<engine::Text> continueTxt;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<BonusSlidePanel> bonusSlidePanel;
    float freeClaimDelay = 1.3f;
    float videoClaimDelay = 1.3f;
    float continueDelay = 1.5f;
    // Raised on any claim.
    MulticastDelegate<> OnClaimReward;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("freeButton", self.freeButton);
        v.Member("continueButton", self.continueButton);
        v.Member("claimButton", self.claimButton);
        v.Member("claimTxts", self.claimTxts);
        v.Member("continueTxt", self.continueTxt);
        v.Member("titleText", self.titleText);
        v.Member("bonusSlidePanel", self.bonusSlidePanel);
    }

    // The panel is shown for a won stage whose gold reward was goldReward (below 1 counts as 10).
    void Show(int goldReward);
    void OnFreeButtonClick();
    void OnClaimButtonClick();
    void OnContinueButtonClick();
    // Asks the run orchestration for the next run; the buttons come back either way.
    void StartNextRun();

    // The bonus paid on top of the stage's gold: roundEven(bonus × gold) − gold, bonus 1 without a range.
    static int BonusGold(float bonusValue, int goldReward);
    int goldReward() const { return goldReward_; }
    int shownStage() const { return shownStage_; }
    int shownStageProgress() const { return shownProgress_; }
    bool IsClaiming() const { return isClaiming_; }

    void OnCloned(const engine::CloneMap& clones) override;

private:
    void BindButtons();
    void ShowButtons(bool shown);
    void ShowBonus(const BonusRangeItem& range);
    // Takes the range under the arrow and stops the slider.
    void TakeRange();
    int ChosenBonusGold() const;
    void PayBonus();
    void FlyGold(engine::Button* from);
    engine::Task<> StartNextRunAfter(float seconds, bool withInterstitial);

    bool isClaiming_ = false;
    bool videoRewarded_ = false;
    int session_ = 0;
    int shownStage_ = 0;
    int shownProgress_ = 0;
    int goldReward_ = 10;
    std::optional<BonusRangeItem> chosenRange_;
    std::optional<UIFullScreenBlocker::ScopedLock> inputLock_;
};

}  // namespace game
