#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "challenges/challenge_view_logic.h"
#include "config/sprite.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/carnival/challenge_type.h"
#include "reward_views/ui_item_template.h"
#include "ui/layers/challenge_detail_popup_base.h"

namespace game {

// Where a challenge is played: its title and backgrounds, a selector of the rungs from one below the
// current rung to the highest unlocked, the first-clear bonus while the selected rung's is unclaimed, the
// rung's repeatable rewards, the attempts left, and one of: start the run (and blitz an already cleared
// rung), watch a rewarded ad for attempts while today's allowance lasts, or the out-of-attempts notice.
// One ad request at a time: while one is pending the ad button stays inert. Main thread only.
class UIPopupChallengeDetail : public ChallengeDetailPopupBase {
public:
    engine::ObjectLink<engine::Text> titleText;
    engine::ObjectLink<engine::Image> backgroundImage;
    engine::ObjectLink<engine::Image> titleBackgroundImage;
    engine::ObjectLink<engine::Text> difficultyText;
    std::string difficultyFormat = "{0}";
    engine::ObjectLink<engine::Button> previousDifficultyButton;
    engine::ObjectLink<engine::Button> nextDifficultyButton;
    engine::ObjectLink<UIItemTemplate> rewardItemTemplate;
    engine::ObjectLink<engine::Transform> rewardContainer;
    engine::ObjectLink<engine::Transform> bonusRewardContainer;
    std::vector<engine::ObjectLink<engine::Image>> ticketIcons;
    engine::ObjectLink<engine::Text> ticketsText;
    std::string ticketsFormat = "{0}/{1}";
    engine::ObjectLink<engine::Button> blitzButton;
    engine::ObjectLink<engine::Button> challengeButton;
    engine::ObjectLink<engine::Button> adAttemptButton;
    engine::ObjectLink<engine::GameObject> adOfferGroup;
    engine::ObjectLink<engine::GameObject> outOfAttemptsGroup;
    engine::ObjectLink<engine::Text> adViewsLeftText;
    std::string adViewsLeftFormat = "{0}";

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("titleText", self.titleText);
        v.Member("backgroundImage", self.backgroundImage);
        v.Member("titleBackgroundImage", self.titleBackgroundImage);
        v.Member("difficultyText", self.difficultyText);
        v.Member("difficultyFormat", self.difficultyFormat);
        v.Member("previousDifficultyButton", self.previousDifficultyButton);
        v.Member("nextDifficultyButton", self.nextDifficultyButton);
        v.Member("rewardItemTemplate", self.rewardItemTemplate);
        v.Member("rewardContainer", self.rewardContainer);
        v.Member("bonusRewardContainer", self.bonusRewardContainer);
        v.Member("ticketIcons", self.ticketIcons);
        v.Member("ticketsText", self.ticketsText);
        v.Member("ticketsFormat", self.ticketsFormat);
        v.Member("blitzButton", self.blitzButton);
        v.Member("challengeButton", self.challengeButton);
        v.Member("adAttemptButton", self.adAttemptButton);
        v.Member("adOfferGroup", self.adOfferGroup);
        v.Member("outOfAttemptsGroup", self.outOfAttemptsGroup);
        v.Member("adViewsLeftText", self.adViewsLeftText);
        v.Member("adViewsLeftFormat", self.adViewsLeftFormat);
    }

    // The rewarded-ad placement of a challenge type's attempts; empty for a type without one.
    static std::string AdPlacement(ChallengeType type);

    using ChallengeDetailPopupBase::InitData;
    // Binds a new view logic of the configuration's type and selects the current rung.
    void InitData(std::shared_ptr<const ChallengeConfigSO> config) override;
    virtual void Close();
    virtual void UpdateVisual();
    virtual void UpdateDifficultyVisual();
    virtual int32_t MinSelectableDifficulty() const;
    virtual int32_t MaxSelectableDifficulty() const;
    virtual void UpdateRewardVisual();
    virtual void UpdateTicketVisual();
    virtual void SetBackground(const Sprite& sprite);
    virtual void SetBackgroundTitle(const Sprite& sprite);
    // Clamps to the selectable rungs; a change redraws the selector, the rewards and the buttons.
    virtual void SelectDifficulty(int32_t difficulty);
    virtual void OnPreviousDifficultyClicked();
    virtual void OnNextDifficultyClicked();
    virtual void OnBlitzClicked();
    virtual void OnChallengeClicked();
    virtual void TryStartRun(bool isBlitz);
    // The action buttons for the attempts and ads left.
    void UpdateBlitzVisual();
    // Asks for one rewarded ad for attempts; ignored while one is pending or when none is offered.
    void OnAdsAttemptClicked();

    int32_t SelectedDifficulty() const { return selectedDifficulty_; }
    bool IsAdPending() const { return adPending_; }
    ChallengeViewLogicBase* viewLogic() const { return viewLogic_.value.get(); }
    const std::vector<engine::Ref<UIItemTemplate>>& rewardItems() const { return rewardItems_; }
    const std::vector<engine::Ref<UIItemTemplate>>& bonusItems() const { return bonusItems_; }

    void Awake() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    // A copied popup starts without a view logic of its own.
    struct ViewLogicSlot {
        ViewLogicSlot() = default;
        ViewLogicSlot(const ViewLogicSlot&) {}
        ViewLogicSlot& operator=(const ViewLogicSlot&) { return *this; }
        std::unique_ptr<ChallengeViewLogicBase> value;
    };

    void OnProgressChanged(ChallengeType type);
    void OnAttemptAdRewarded();
    void OnAttemptAdClosed();

    std::vector<engine::Ref<UIItemTemplate>> rewardItems_;
    RewardList rewardBuffer_;
    std::vector<engine::Ref<UIItemTemplate>> bonusItems_;
    RewardList bonusBuffer_;
    ViewLogicSlot viewLogic_;
    bool adPending_ = false;
    int32_t selectedDifficulty_ = 1;
};

}  // namespace game
