#pragma once

#include <optional>

#include "config/sprite.h"
#include "core/reward_item.h"
#include "engine/content/object_link.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/common/gold_icon_tiers.h"
#include "ui/layers/popup_reward_layer_data.h"

namespace game {

// One item view of the reward popup: a reward's icon and its amount ("N0" in the current culture), or a
// display-only icon and amount. Gold takes the icon of its amount's tier in the table of the popup's
// RewardItemType; the tier tables are content. Every reference is optional. Main thread only.
class UIRewardItem : public engine::Behaviour {
public:
    // What the view shows; None for a display-only view.
    RewardType ThisItemType = RewardType::None;
    engine::ObjectLink<engine::Image> iconImg;
    engine::ObjectLink<engine::Text> quantityText;
    // The gold tiers of RewardItemType Other, BundlePack and GoldPack.
    GoldIconTiers goldDefaultTiers{.FirstTier = 1, .Thresholds = {100, 500}};
    GoldIconTiers goldBundlePackTiers{.FirstTier = 1, .Thresholds = {1000, 3500, 7000, 12000, 20000}};
    GoldIconTiers goldPackTiers{.FirstTier = 0, .Thresholds = {600, 2000, 4000, 10000, 25000, 60000}};

    template <typename V, typename Self>
    static void Describe(V& v, Self& self) {
        v.Member("iconImg", self.iconImg);
        v.Member("quantityText", self.quantityText);
        v.Member("goldDefaultTiers", self.goldDefaultTiers);
        v.Member("goldBundlePackTiers", self.goldBundlePackTiers);
        v.Member("goldPackTiers", self.goldPackTiers);
    }

    // Shows a copy of the reward: the override icon when given, else GetIcon.
    void SetupData(const RewardItem& reward, RewardItemType itemType, const Sprite& iconOverride = {});
    // Shows an icon and an amount that stand for no reward.
    void SetupDisplayData(const Sprite& icon, float amount);
    // Shows what source shows (its reward with the icon it shows now, or its display data); no graphic
    // below this view catches touches afterwards.
    void SetupDataFrom(const UIRewardItem& source);

    // The reward's icon from the reward icons, the equipment or the hero database of the configuration
    // holder; none when any of them lacks it.
    Sprite GetIcon(const RewardItem& reward) const;
    // Gold tiers by amount: RewardItemType Other, BundlePack and GoldPack.
    int GetGoldDefault(int amount) const { return goldDefaultTiers.TierOf(amount); }
    int GetGoldBundlePackId(int amount) const { return goldBundlePackTiers.TierOf(amount); }
    int GetGoldPackId(int amount) const { return goldPackTiers.TierOf(amount); }

    engine::Image* RewardIcon() const { return iconImg.Get(); }
    // The reward shown; none for a display-only view.
    const std::optional<RewardItem>& shownReward() const { return shownReward_; }
    engine::RectTransform* rectTransform() const;

    void OnCloned(const engine::CloneMap& clones) override;

private:
    // The tier of a gold amount in the table of rewardItemType_.
    int GoldTierOf(int amount) const;
    void Show(const Sprite& icon, const std::string& amountText);

    RewardItemType rewardItemType_ = RewardItemType::Other;
    std::optional<RewardItem> shownReward_;
    Sprite displayIcon_;
    float displayAmount_ = 0;
};

}  // namespace game
