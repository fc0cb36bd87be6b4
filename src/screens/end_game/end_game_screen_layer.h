#pragma once

#include <optional>

#include "core/multicast_delegate.h"
#include "engine/content/object_link.h"
#include "engine/tasks/task.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "progression/end_game/end_game_reward_plan.h"
#include "reward_views/ui_item_template.h"
#include "ui/layers/layer_base.h"

namespace game {

// What the stand-alone win and lose screens share: the two listed plans, the plain claim and the claim
// doubled by a rewarded video, the grant and the wait before the screen's own return to the main menu.
// Every claim step is guarded, so a failing one is logged and the claim still reaches the return; the wait
// runs on unscaled time. Main thread only.
class EndGameScreenLayer : public LayerBase {
public:
    EndGameScreenLayer(LayerType layerType, bool isLoss) : LayerBase(layerType), isLoss_(isLoss) {}

    engine::ObjectLink<engine::RectTransform> collectNormal;
    engine::ObjectLink<engine::RectTransform> collectReward;
    engine::ObjectLink<engine::Button> continueButton;
    engine::ObjectLink<engine::Button> adsX2RewardButton;
    engine::ObjectLink<engine::RectTransform> normalCollectedItemsContainer;
    engine::ObjectLink<engine::RectTransform> x2CollectedItemsContainer;
    engine::ObjectLink<UIItemTemplate> itemCollectedEndGamePrefab;
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Text> continueButtonText;
    engine::ObjectLink<engine::Text> x2ButtonText;
    float returnToMenuDelay = 1.1f;
    // Raised after every claim of this screen.
    MulticastDelegate<> OnClaimReward;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("collectNormal", self.collectNormal);
        v.Member("collectReward", self.collectReward);
        v.Member("continueButton", self.continueButton);
        v.Member("adsX2RewardButton", self.adsX2RewardButton);
        v.Member("normalCollectedItemsContainer", self.normalCollectedItemsContainer);
        v.Member("x2CollectedItemsContainer", self.x2CollectedItemsContainer);
        v.Member("itemCollectedEndGamePrefab", self.itemCollectedEndGamePrefab);
        v.Member("titleText", self.titleText);
        v.Member("continueButtonText", self.continueButtonText);
        v.Member("x2ButtonText", self.x2ButtonText);
        v.Member("returnToMenuDelay", self.returnToMenuDelay);
    }

    // Puts the run at its end, lets the screen prepare, lists both plans and sets the buttons up.
    void InitData() override;
    void ShowCollectedItems();
    void SetupButtonState();
    void SetButtonsInteractable(bool interactable);
    void OnNormalClaimButtonClick();
    void OnX2ClaimButtonClick();
    engine::Task<> ClaimAndReturnToMenu(float claimMultiplier);
    // The run orchestration's reward multiplier, 1 without it.
    static float GetRunRewardMultiplier();

    void OnCloned(const engine::CloneMap& clones) override;

    bool IsLoss() const { return isLoss_; }
    bool IsClaiming() const { return isClaiming_; }
    int claimSession() const { return claimSession_; }
    const EndGameRewardPlanPtr& PlanX1() const { return planX1_; }
    const EndGameRewardPlanPtr& PlanX2() const { return planX2_; }

protected:
    // The term of the screen's title.
    virtual const char* TitleTerm() const = 0;
    // What the screen reads or shows before its plans are listed; false leaves the screen as it was.
    virtual bool PrepareOpening() = 0;
    // A video press while claiming or without videos left.
    virtual void OnVideoPressRefused() { SetupButtonState(); }
    // The grant's stage advance, when the screen's outcome has one.
    virtual void AdvanceToNextStage() {}
    virtual void ReturnToMenuAfterClaim() = 0;

    // What the grant reports as the stage; none leaves it out.
    std::optional<int> stageId_;
    std::optional<int> stageNumber_;

private:
    void BindButtons();
    void RefreshTexts();

    const bool isLoss_;
    bool isClaiming_ = false;
    int claimSession_ = 0;
    EndGameRewardPlanPtr planX1_;
    EndGameRewardPlanPtr planX2_;
};

}  // namespace game
