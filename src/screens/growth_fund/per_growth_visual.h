#pragma once

#include "config/sprite.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "offers/growth_fund/growth_fund_stage_model.h"
#include "screens/growth_fund/ui_item_growth_fund.h"
#include "ui/tooltip/tooltip_direction.h"

namespace game {

class RewardItemSO;

// One reward row of the fund stage screen: its number, the first reward of each track, the milestone
// marker and lock, the red dots and the claim and buy buttons. The service decides; the row only asks
// and shows. While enabled it follows the fund's purchases and claims. Main thread only.
class PerGrowthVisual : public engine::Behaviour {
public:
    engine::ObjectLink<engine::Button> buttonClaimFree;
    engine::ObjectLink<engine::Button> buttonClaimPurchase;
    engine::ObjectLink<engine::Button> buttonPurchaseGrowth;
    engine::ObjectLink<engine::Text> textName;
    engine::ObjectLink<engine::Text> textStage;
    engine::ObjectLink<engine::Text> textCondition;
    engine::ObjectLink<UIItemGrowthFund> itemRewardFree;
    engine::ObjectLink<UIItemGrowthFund> itemRewardPurchase;
    TooltipDirection claimTooltipDirection = TooltipDirection::Down;
    engine::ObjectLink<engine::GameObject> notifyFree;
    engine::ObjectLink<engine::GameObject> notifyPurchase;
    engine::ObjectLink<engine::Image> imageProgress;
    Sprite spriteProgressLocked;
    Sprite spriteProgressReached;
    engine::ObjectLink<engine::GameObject> objectStageLocked;

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("buttonClaimFree", self.buttonClaimFree);
        v.Member("buttonClaimPurchase", self.buttonClaimPurchase);
        v.Member("buttonPurchaseGrowth", self.buttonPurchaseGrowth);
        v.Member("textName", self.textName);
        v.Member("textStage", self.textStage);
        v.Member("textCondition", self.textCondition);
        v.Member("itemRewardFree", self.itemRewardFree);
        v.Member("itemRewardPurchase", self.itemRewardPurchase);
        v.Member("claimTooltipDirection", self.claimTooltipDirection);
        v.Member("notifyFree", self.notifyFree);
        v.Member("notifyPurchase", self.notifyPurchase);
        v.Member("imageProgress", self.imageProgress);
        v.Member("spriteProgressLocked", self.spriteProgressLocked);
        v.Member("spriteProgressReached", self.spriteProgressReached);
        v.Member("objectStageLocked", self.objectStageLocked);
    }

    // The term of the row's title.
    static constexpr const char* NameTerm = "ui_fund_stage";

    const PerGrowthFundStageModel& row() const { return row_; }
    // The configuration holder's reward catalogue, or none.
    static const RewardItemSO* rewardItemSO();

    void SetData(const PerGrowthFundStageModel& row);
    void UpdateVisualStatic();
    // The claim states, dots, locks and buy button; nothing for the empty row.
    void UpdateVisualDynamic();
    void RefreshLocalizedTexts();
    // The track's first reward in the cell (the cell hidden without one).
    void SetupRewardItem(UIItemGrowthFund* item, const RewardList& rewards, bool isPurchase);
    void RegisButton();
    // Claims the side when it can; otherwise shows that side's reward tooltip.
    void ClaimFree();
    void ClaimPurchase();
    void PurchaseGrowth();
    void ShowRewardTooltip(const RewardList& rewards, engine::Button* button, UIItemGrowthFund* item);

    void Start() override { RegisButton(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& clones) override;

private:
    void BindButtons(bool bind);

    PerGrowthFundStageModel row_{};
    bool buttonsBound_ = false;
};

}  // namespace game
